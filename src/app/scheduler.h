// Time of the game: every timer of every screen is an entry here. A tick
// runs only between handler chains; tests drive it on virtual time, the
// front end from a real clock. No core code reads the wall clock.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace balvorin {

class Timer;

class Scheduler {
public:
    using Ms = std::int64_t;

    Ms now() const { return now_; }

    void add(Timer* timer) { timers_.push_back(timer); }
    std::uint64_t nextSequence() { return ++sequence_; }

    // Runs the pending one-shot steps, one after the other, each after the
    // chain before it has returned: done before any click is handled, so a
    // click never lands in the middle of a chain. A step that leaves itself
    // on runs at most once per call.
    void runSteps();

    // Moves the clock to `t` and gives every timer due by then one tick, in
    // the order they fell due; ticks missed meanwhile are not made up.
    void advanceTo(Ms t);

    // Earliest moment a timer is due, if any is on.
    std::optional<Ms> nextDue() const;

    bool stepPending() const;

    // The modal quit question stops every timer while it is open: the
    // clock still moves on, but nothing ticks, and on resume every timer's
    // next tick moves on by as long as the pause lasted.
    void pause();
    void resume();
    bool paused() const { return pausedAt_.has_value(); }

private:
    Timer* earliest(bool stepsOnly, Ms limit, const std::vector<Timer*>& skip) const;
    void fire(Timer* timer);

    std::vector<Timer*> timers_;
    Ms now_ = 0;
    std::uint64_t sequence_ = 0;
    std::optional<Ms> pausedAt_;
};

}  // namespace balvorin

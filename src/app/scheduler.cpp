#include "app/scheduler.h"

#include <algorithm>

#include "app/fields.h"

namespace balvorin {

Timer* Scheduler::earliest(bool stepsOnly, Ms limit, const std::vector<Timer*>& skip) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->on_ || t->due_ > limit || (stepsOnly && !t->step_)) continue;
        if (std::find(skip.begin(), skip.end(), t) != skip.end()) continue;
        if (best == nullptr || t->due_ < best->due_ ||
            (t->due_ == best->due_ && t->sequence_ < best->sequence_))
            best = t;
    }
    return best;
}

void Scheduler::fire(Timer* timer) {
    timer->arm();  // the next tick comes one interval after this one
    timer->tick();
}

void Scheduler::runSteps() {
    if (paused()) return;
    std::vector<Timer*> leftOn;  // steps that ran and stayed on: once per call
    while (Timer* t = earliest(true, INT64_MAX, leftOn)) {
        now_ = std::max(now_, t->due_);
        fire(t);
        if (t->on_) leftOn.push_back(t);
    }
}

void Scheduler::advanceTo(Ms t) {
    now_ = std::max(now_, t);
    if (paused()) return;
    // Each timer due by now ticks once: a tick arms its timer an interval
    // later, so it, like one armed meanwhile, waits for the next call.
    while (Timer* timer = earliest(false, now_, {})) fire(timer);
}

std::optional<Scheduler::Ms> Scheduler::nextDue() const {
    std::optional<Ms> due;
    if (paused()) return due;
    for (const Timer* t : timers_)
        if (t->on_ && (!due || t->due_ < *due)) due = t->due_;
    return due;
}

bool Scheduler::stepPending() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const Timer* t) { return t->on_ && t->step_; });
}

void Scheduler::pause() {
    if (!paused()) pausedAt_ = now_;
}

void Scheduler::resume() {
    if (!paused()) return;
    const Ms lasted = now_ - *pausedAt_;
    pausedAt_.reset();
    for (Timer* t : timers_)
        if (t->on_) t->due_ += lasted;
}

}  // namespace balvorin

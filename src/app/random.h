// The one random generator of the game. Draws are uniform in [0, 1); a
// reseed mixes the clock into the current state, so the sequence never
// restarts and loops that redraw until two draws differ always end.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace balvorin {

class Random {
public:
    using Clock = std::function<double()>;  // seconds since midnight

    Random(std::uint64_t seed, Clock clock);

    double next();
    void reseed();
    // Int(draw × n) + k.
    int draw(double n, int k);

    void setSeed(std::uint64_t seed) { state_ = seed; }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Where reseeds ("reseed") and draws ("draw 0.25") are reported, for a replay's trace.
    void setTrace(std::function<void(const std::string&)> sink) { trace_ = std::move(sink); }

    // For tests that follow a handler draw by draw: the given numbers are
    // drawn first, in order; reseeds and draws are counted.
    void feed(std::vector<double> numbers) { fed_.assign(numbers.begin(), numbers.end()); }
    std::uint64_t draws() const { return draws_; }
    std::uint64_t reseeds() const { return reseeds_; }

private:
    std::uint64_t state_;
    Clock clock_;
    std::deque<double> fed_;
    std::function<void(const std::string&)> trace_;
    std::uint64_t draws_ = 0;
    std::uint64_t reseeds_ = 0;
};

// Seconds since local midnight, the clock of a real game.
double timeOfDay();

}  // namespace balvorin

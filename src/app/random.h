// The one random generator of the game. Draws are uniform in [0, 1); a
// reseed mixes the clock into the current state, so the sequence never
// restarts and loops that redraw until two draws differ always end.
#pragma once

#include <cstdint>
#include <functional>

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

private:
    std::uint64_t state_;
    Clock clock_;
};

// Seconds since local midnight, the clock of a real game.
double timeOfDay();

}  // namespace balvorin

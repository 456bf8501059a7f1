#include "app/random.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace balvorin {
namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A draw as the trace shows it: 15 significant digits, a small one in
// exponent form ("5.47037859872646e-05"). The trace is read by tools, not
// by the game, and replays compare it byte for byte.
std::string traced(double drawn) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, drawn, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

}  // namespace

Random::Random(std::uint64_t seed, Clock clock) : state_(seed), clock_(std::move(clock)) {}

double Random::next() {
    ++draws_;
    double drawn;
    if (!fed_.empty()) {
        drawn = fed_.front();
        fed_.pop_front();
    } else {
        state_ += 0x9E3779B97F4A7C15ull;
        drawn = static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
    }
    if (trace_) trace_("draw " + traced(drawn));
    return drawn;
}

void Random::reseed() {
    ++reseeds_;
    if (trace_) trace_("reseed");
    state_ = mix(state_ ^ mix(std::bit_cast<std::uint64_t>(clock_())));
}

int Random::draw(double n, int k) {
    return static_cast<int>(std::floor(next() * n)) + k;
}

double timeOfDay() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double micros =
        static_cast<double>(duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
}

}  // namespace balvorin

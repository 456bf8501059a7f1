// A small seeded generator: the game folder must come out byte for byte the
// same on every build, so nothing here depends on the standard library's
// distributions, which differ between implementations.
#pragma once

#include <cstdint>
#include <string_view>

namespace balvorin::gamefolder {

class Random {
public:
    explicit Random(std::string_view seed) : state_(hash(seed)) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in [0, bound).
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

    // A number in [low, high).
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
    }

private:
    static std::uint64_t hash(std::string_view text) {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (const char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001B3ull;
        }
        return h;
    }

    std::uint64_t state_;
};

}  // namespace balvorin::gamefolder

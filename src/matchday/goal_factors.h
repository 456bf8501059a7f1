// The goal factors of the other fixtures: for every qualification
// matchday, group and fixture slot, the factors k of the four goal terms
// Int(Rnd × k) of that slot (two at half time, two in the second half), or
// a mark that the slot holds the user's own result or no fixture at all.
#pragma once

#include <array>
#include <cstdint>

namespace balvorin::matchday {

struct GoalFactors {
    enum class Kind : std::uint8_t { Drawn, User, NoFixture };
    Kind kind = Kind::Drawn;
    std::array<double, 4> k{};  // half-time terms 1 and 2, second-half terms 1 and 2

    static constexpr GoalFactors drawn(double a, double b, double c, double d) {
        return {Kind::Drawn, {a, b, c, d}};
    }
    static constexpr GoalFactors user() { return {Kind::User, {}}; }
    static constexpr GoalFactors none() { return {Kind::NoFixture, {}}; }
};

// Matchday 1 to 14, group index 0 ('a') to 7 ('h'), slot 1 to 6; anything
// outside is a failure.
const GoalFactors& goalFactors(int matchday, int group, int slot);

}  // namespace balvorin::matchday

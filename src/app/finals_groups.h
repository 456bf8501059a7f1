// The eight finals groups of four: their letters, headings, host cities
// and venues, and the one fixture pattern of the three group matchdays.
// The results screen's fixture lines, the crediting of points, the user's
// fixture on the hub and the row that receives the user's own result all
// derive from the pattern held here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/group_size.h"
#include "app/venues.h"

namespace balvorin::finals_groups {

inline constexpr int kGroups = 8;
inline constexpr int kTeams = 4;  // draw positions (and master slots) 1 … 4
inline constexpr int kMatchdays = 3;

// The heading of the finals tables screen while it still shows the draw:
// the mark that the next visit of its main button is the first.
inline constexpr std::string_view kDrawHeading = "Rozlosování do skupin MS";

inline constexpr std::array<char, kGroups> kLetters = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};

// Every group's letter and size, in the order a to h.
inline constexpr std::array<GroupSize, kGroups> kSizes = [] {
    std::array<GroupSize, kGroups> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {kLetters[i], kTeams};
    return out;
}();

struct FinalsGroup {
    char letter;
    std::string_view heading;  // the hub's group table heading, the key of the user's group
    std::string_view city;     // under the group on the tables screen
    std::string_view venue;    // the venue of every group match of the user's team
};

inline constexpr std::array<FinalsGroup, kGroups> kGroupTable = {{
    {'a', "Tabulka skupiny A", "Frankfurt", venue::Frankfurt},
    {'b', "Tabulka skupiny B", "Hamburg", venue::Hamburg},
    {'c', "Tabulka skupiny C", "Hannover", venue::Hannover},
    {'d', "Tabulka skupiny D", "K'Lautern", venue::Kaiserslautern},
    {'e', "Tabulka skupiny E", "Nürnberg", venue::Nurnberg},
    {'f', "Tabulka skupiny F", "Köln", venue::Koln},
    {'g', "Tabulka skupiny G", "Leipzig", venue::Leipzig},
    {'h', "Tabulka skupiny H", "Stuttgart", venue::Stuttgart},
}};

// The group whose heading the text is exactly; none for any other text.
constexpr const FinalsGroup* groupByHeading(std::string_view heading) {
    for (const FinalsGroup& group : kGroupTable)
        if (group.heading == heading) return &group;
    return nullptr;
}

// One fixture by draw positions, the home side first.
struct Fixture {
    int home;
    int away;
};

// Matchday d (1 … 3), fixture m (1, 2): fixture m stands on the results
// screen in slots 2m-1 (home) and 2m (away). Every pair of a group meets
// once; draw position 4 is never at home.
inline constexpr std::array<std::array<Fixture, 2>, kMatchdays> kPattern = {{
    {{{3, 1}, {2, 4}}},
    {{{1, 4}, {2, 3}}},
    {{{1, 2}, {3, 4}}},
}};

constexpr const Fixture& fixture(int matchday, int m) {
    return kPattern.at(static_cast<std::size_t>(matchday - 1)).at(static_cast<std::size_t>(m - 1));
}

// The draw position that stands in results slot n (1 … 4) on a matchday.
constexpr int positionInSlot(int matchday, int slot) {
    const Fixture& f = fixture(matchday, (slot + 1) / 2);
    return slot % 2 == 1 ? f.home : f.away;
}

// The fixture (1 or 2) of a matchday that holds a draw position.
constexpr int fixtureOf(int matchday, int position) {
    for (int m = 1; m <= 2; ++m) {
        const Fixture& f = fixture(matchday, m);
        if (f.home == position || f.away == position) return m;
    }
    return 0;
}

}  // namespace balvorin::finals_groups

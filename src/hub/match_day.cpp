/*
 * Holds the steps both hubs run before a match. Each step writes straight into the fields it is
 * given, so the caller decides which hub and line-up are changed.
 */
#include "hub/match_day.h"

#include <array>
#include <string>

#include "app/decimal.h"
#include "app/random.h"
#include "app/teams.h"
#include "app/textfile.h"
#include "screens/lineup.h"

namespace balvorin::hub {

void replaceRunningScore(Label& score, const Family<Label>& names, const Family<Label>& points,
                         std::span<const int> placeBonus, const TextField& scored,
                         const TextField& conceded) {
    // Only the first placeBonus.size() rows are searched: the qualification hub passes seven
    // bonuses and the finals hub four. For example, 10 points, 8 goals scored and 3 conceded in
    // second place of seven give 15000 + 2400 − 1200 + 500 = 16700.
    for (int k = 1; k <= static_cast<int>(placeBonus.size()); ++k) {
        if (names[k].caption() != kUserTeam) continue;
        score.setNumber(points[k].number() * 1500 + scored.number() * 300 - conceded.number() * 400 +
                        placeBonus[static_cast<std::size_t>(k - 1)]);
        return;
    }
}

void loadSquad(LineupScreen& lineup) {
    TextFile file(lineup.game(), "data/roster.blv");
    std::array<std::string, 64> lines;
    for (std::string& line : lines) line = file.readLine();
    auto value = [&](int row, int line) { return lines[static_cast<std::size_t>(4 * (row - 1) + line - 1)]; };
    for (int r = 1; r <= 16; ++r) lineup.pos[r].setCaption(value(r, 4));
    for (int r = 1; r <= 16; ++r) lineup.name[r].setCaption(value(r, 1));
    for (int r = 1; r <= 16; ++r) lineup.us[r].setCaption(value(r, 2));
    for (int r = 1; r <= 16; ++r) lineup.os[r].setCaption(value(r, 3));
}

void drawForm(LineupScreen& lineup, Random& random) {
    for (int k = 1; k <= 16; ++k) {
        random.reseed();
        lineup.f[k].setNumber(whole(lineup.f[k].number()) + whole(random.next() * 5));
    }
    for (int k = 1; k <= 16; ++k)
        if (lineup.f[k].number() < 0) lineup.f[k].setCaption("0");
}

void drawRandomForm(LineupScreen& lineup, Random& random) {
    random.reseed();
    lineup.randform.setNumber(whole(random.next() * 55) + 1);
}

}  // namespace balvorin::hub

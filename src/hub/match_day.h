// What both hubs' play days do alike before a match of the user's team:
// the running score, the squad from its file, the form draw and the
// opponent's random form.
#pragma once

#include <span>

#include "app/screen.h"

namespace balvorin {
class LineupScreen;
class Random;
}  // namespace balvorin

namespace balvorin::hub {

// Replaces the running score: points × 1500 + goals scored × 300 − goals
// conceded × 400 + the bonus of the user's position in the hub's table.
// Left alone when the user's team is not in the table.
void replaceRunningScore(Label& score, const Family<Label>& names, const Family<Label>& points,
                         std::span<const int> placeBonus, const TextField& scored, const TextField& conceded);

// Every match day starts with the squad in file order: all 64 lines are
// read before the first row changes.
void loadSquad(LineupScreen& lineup);

// Each row gains 0 to 4; a value still negative after all sixteen draws
// becomes 0.
void drawForm(LineupScreen& lineup, Random& random);

// The opponent's form for the match, 1 to 55.
void drawRandomForm(LineupScreen& lineup, Random& random);

}  // namespace balvorin::hub

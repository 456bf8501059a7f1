// The qualification standings. "Pokračovat" on the results screen runs the
// standings stage of matchday 1 and starts a chain of one-shot timers whose
// ticks run the stages of matchdays 2 to 14, one step a tick. Each stage
// credits only when the matchday counter holds its matchday and the
// results are not being looked at again; it then rebuilds the display
// table of the groups it credited.
#pragma once

#include <array>
#include <span>

#include "app/game.h"

namespace balvorin::standings {

// The matchday or two whose stage each step of the chain runs: step 0 in
// the click, step k in the tick of stage timer k (1 to 11); 0 is none.
inline constexpr std::array<std::array<int, 2>, 12> kStageMatchdays = {{
    {1, 0},
    {2, 0},
    {3, 0},
    {4, 7},
    {5, 0},
    {6, 0},
    {8, 0},
    {9, 0},
    {10, 0},
    {11, 14},
    {12, 0},
    {13, 0},
}};

// "Pokračovat" on the results screen.
void creditFirstMatchdayAndShowTables(Game& game);
// The tick of stage timer k, 1 to 11: the stage of its step, then the next timer.
void runStageStep(Game& game, int k);
// The tick of the last stage timer: the chain ends.
void endStageChain(Game& game);

// Copies the given groups ('a' … 'h') from the master table to the display
// table and sorts each by points, teams level on points in master order.
void rebuildDisplayTable(Game& game, std::span<const char> groups);

}  // namespace balvorin::standings

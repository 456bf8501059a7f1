// The standings: the results screens' way on to the tables. Both
// competitions run the one stage routine of standings/stage.h, each with
// its own table of groups, fixture pattern, chain and fields.
//
// The qualification: "Pokračovat" on the results screen runs the
// standings stage of matchday 1 and starts a chain of one-shot timers whose
// ticks run the stages of matchdays 2 to 14, one step a tick. Each stage
// credits only when the matchday counter holds its matchday and the
// results are not being looked at again; it then rebuilds the display
// table of the groups it credited.
#pragma once

#include <array>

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

// The finals: "Pokračovat" on the finals results screen runs the standings
// of group matchday 1 and starts the chain whose two step timers run those
// of matchdays 2 and 3; the last ends on the finals tables screen. Only the
// stage of the matchday just played credits, and none while the results
// are only being looked at.
void finalsStandingsMatchday1(Game& game);
void finalsStandingsMatchday2(Game& game);
void finalsStandingsMatchday3(Game& game);

// "Zápasy" on the finals tables screen: the last results, only to look at.
void viewFinalsResults(Game& game);

}  // namespace balvorin::standings

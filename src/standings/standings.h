// The standings: the results screens' way on to the tables.
#pragma once

#include "app/game.h"

namespace balvorin::standings {

// "Pokračovat" on the results screen.
void showStandings(Game& game);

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

// The qualification standings: the results screen's way on to the tables.
#pragma once

#include "app/game.h"

namespace balvorin::standings {

// "Pokračovat" on the results screen.
void showStandings(Game& game);

}  // namespace balvorin::standings

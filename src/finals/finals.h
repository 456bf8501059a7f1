// The finals from the tables screen on: the dispatcher that prepares the
// user's next finals match and opens the finals hub.
#pragma once

#include "app/game.h"

namespace balvorin::finals {

// The main button of the finals tables screen. "Zpět..." leads back to the
// bracket; any other caption prepares the user's next match (a group
// matchday, the round of 16, or the tie of the knock-out stage under way)
// with its flags, and opens the finals hub.
void prepareNextFinalsMatch(Game& game);

}  // namespace balvorin::finals

// Matchday fixtures and the results of the other fixtures: what follows
// the final whistle of a match of the user's team.
#pragma once

#include "app/game.h"

namespace balvorin::matchday {

// `msmatch.kolo`: after a finals match, the bracket of the knock-out stage
// under way, or the results screen of the group matchday with every
// group's fixtures, whose results it then draws.
void dispatchFinalsMatchday(Game& game);

// `msmatch.Text1`: the results of a finals group matchday, with the user's
// own result over its fixture.
void drawFinalsResults(Game& game);

}  // namespace balvorin::matchday

// The matchday: what follows the final whistle of a match of the user's
// team. The after-match button books the result and raises the matchday
// counter, whose write runs the whole matchday at once: the fixtures of
// every group onto the results screen, then the results of the other
// fixtures.
#pragma once

#include "app/game.h"

namespace balvorin::matchday {

// "Pokračovat" after the final whistle: `match.Label13` (qualification
// matches and play-off legs) and `msmatch.Label13` (finals).
void afterQualificationMatch(Game& game);
void afterFinalsMatch(Game& game);

// `match.kolo`: hands the matchday to the fixture list of its half of the group.
void routeMatchday(Game& game);

// `match.kolo1` (matchdays 1 to 6) and `match.kolo2` (7 to 14): the
// fixtures of every group onto the results screen, then the results.
void listFixturesOfFirstHalf(Game& game);
void listFixturesOfSecondHalf(Game& game);

// `match.Text1`, `match.Text2`, `match.Text3`: the results of matchdays
// 1 to 6, 7 to 12 and 13 to 14. Each runs on every matchday (each starts
// the next) and draws only on its own.
void drawResultsOfMatchdays1To6(Game& game);
void drawResultsOfMatchdays7To12(Game& game);
void drawResultsOfMatchdays13And14(Game& game);

// `msmatch.kolo`: after a finals match, the bracket of the knock-out stage
// under way, or the results screen of the group matchday with every
// group's fixtures, whose results it then draws.
void dispatchFinalsMatchday(Game& game);

// `msmatch.Text1`: the results of a finals group matchday, with the user's
// own result over its fixture.
void drawFinalsResults(Game& game);

}  // namespace balvorin::matchday

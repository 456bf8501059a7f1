// The finals from the tables screen on: the dispatcher that prepares the
// user's next finals match and opens the finals hub, the knock-out rounds on
// the two bracket screens, the final evaluation and the victory screen.
#pragma once

#include "app/game.h"

namespace balvorin::finals {

// "Pokračovat" on either bracket screen: one step of the knock-out stage
// counter `medal.kolo` (a whole round played, or the finals tables opened
// on the way to the user's next match), then the counter raised by one.
void nextKnockoutStep(Game& game, Screen& bracket);
// "Konečné tabulky" on either bracket screen: the finals tables, only to
// look, with the way back to the bracket.
void viewFinalsTables(Game& game, Screen& bracket);

// "Vyhodnocení" after the final: the final score and the medallists' flags
// on the victory screen, which opens with its lights running.
void evaluateFinals(Game& game);

// The victory screen: one step of its lights, and "Konec Hry", which saves
// the final score and ends the game.
void stepVictoryLights(Game& game);
void endGameWithVictoryScore(Game& game);

// The main button of the finals tables screen. "Zpět..." leads back to the
// bracket; any other caption prepares the user's next match (a group
// matchday, the round of 16, or the tie of the knock-out stage under way)
// with its flags, and opens the finals hub.
void prepareNextFinalsMatch(Game& game);

}  // namespace balvorin::finals

// The play-off and the finals draw: the two stages of the play-off ties of
// the group runners-up, the play-off screen's buttons, the score file at
// the end of a game, and the field of 32 finalists drawn into eight groups.
#pragma once

#include "app/game.h"

namespace balvorin::playoff {

// `match.kolo3`: the play-off stage counter. At 1 the first legs are over,
// at any other value the return legs; each stage draws the legs the user's
// team does not play, decides the ties after the return legs and states
// the verdict with the running score.
void playoffStage(Game& game);

// The play-off screen's buttons: "Hrát odvety", "Konečné tabulky",
// "Konec hry" and "Mistrovství světa".
void playReturnLegs(Game& game);
void showFinalTables(Game& game);
void endGameWithScore(Game& game);
void openFinals(Game& game);

// The two halves of "Mistrovství světa": the 32 finalists into the four
// draw pots, then the eight finals groups drawn from them.
void fillFinalsField(Game& game);
void drawFinalsGroups(Game& game);

}  // namespace balvorin::playoff

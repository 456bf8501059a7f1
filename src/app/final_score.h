// The end of a game through either end-of-game button ("Konec hry" on the
// play-off screen, "Konec Hry" on the victory screen): both save their score
// caption the same way, so the file never depends on which button wrote it.
#pragma once

#include "app/fields.h"
#include "app/game.h"

namespace balvorin {

// Reads the caption of `score` as a number, rounds it to the nearest whole
// number, a half to the even one, writes it to the score file in the game
// folder and ends the game. A caption that is no number, or a score outside
// the file's 32 bits, is a failure naming the field; the old score file then
// stays as it was.
[[noreturn]] void saveScoreAndEnd(Game& game, const Label& score);

}  // namespace balvorin

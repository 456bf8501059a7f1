// The hubs: the start screen's way in, the buttons of the qualification and
// finals hubs, the calendar that puts each matchday on the hub, the play
// days that prepare a match of the user's team, and the tables screen's way
// back to the hub at the end of a matchday.
#pragma once

#include "app/game.h"

namespace balvorin::hub {

// The start screen's picture button.
void openQualificationHub(Game& game);

// The qualification hub: "Hrací den", "Tabulky" (and "Všechny
// tabulky..."), "Poslední zápasy", the blinking frame, and `main.round`.
void qualificationPlayDay(Game& game);
void showTables(Game& game);
void showLastResults(Game& game);
void blinkFrame(Game& game);
void calendarStep(Game& game);

// The finals hub: "Hrací den", its pre-match loader `ms.pokracovani`,
// "Tabulky" (and "Všechny tabulky...") and "Poslední zápasy".
void finalsPlayDay(Game& game);
void loadFinalsMatchDay(Game& game);
void showFinalsTables(Game& game);
void showFinalsResults(Game& game);

// The tables screen: "Zápasy" back to the results, and the exit that ends
// a matchday (and, after the last one, the group).
void backToResults(Game& game);
void closeMatchday(Game& game);

}  // namespace balvorin::hub

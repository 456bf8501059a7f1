#include "standings/tables_screen.h"

#include "app/game.h"
#include "hub/main_hub.h"

namespace balvorin {

TablesScreen::TablesScreen(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-qualification", .gameCursor = false}) {
    Label8.onClick([this] { Label8_Click(); });
}

// Back to the hub. Closing a matchday on the way (the next fixture, the
// group table) comes with the standings themselves.
void TablesScreen::Label8_Click() {
    game().get<MainHub>().show();
    hide();
}

}  // namespace balvorin

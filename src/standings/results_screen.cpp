#include "standings/results_screen.h"

#include "app/game.h"
#include "standings/tables_screen.h"

namespace balvorin {

ResultsScreen::ResultsScreen(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-qualification"}) {
    Label13.onClick([this] { Label13_Click(); });
}

// On to the standings. Crediting the matchday's points comes with the
// standings themselves.
void ResultsScreen::Label13_Click() {
    game().get<TablesScreen>().show();
    hide();
}

}  // namespace balvorin

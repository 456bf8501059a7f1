#include "screens/results.h"
#include "screens/tables.h"
#include "standings/standings.h"

namespace balvorin::standings {

// On to the standings. Crediting the matchday's points comes with the
// standings themselves.
void showStandings(Game& game) {
    game.get<TablesScreen>().show();
    game.get<ResultsScreen>().hide();
}

}  // namespace balvorin::standings

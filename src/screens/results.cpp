#include "screens/results.h"

namespace balvorin {

ResultsScreen::ResultsScreen(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-qualification"}) {}

}  // namespace balvorin

// The results screen of a finals group matchday.
#pragma once

#include "app/screen.h"

namespace balvorin {

class FinalsResultsScreen : public Screen {
public:
    static constexpr std::string_view kName = "matches";
    explicit FinalsResultsScreen(Game& game)
        : Screen(game, std::string(kName), {.background = "design:bg-finals", .stage = colour::FinalsBlue}) {}
};

}  // namespace balvorin

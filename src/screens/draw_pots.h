// The draw pots `msteams`, never shown: the 32 finalists in four pots of
// eight, from which the finals groups are drawn.
#pragma once

#include "app/screen.h"

namespace balvorin {

class DrawPots : public Screen {
public:
    static constexpr std::string_view kName = "msteams";
    explicit DrawPots(Game& game) : Screen(game, std::string(kName), {.store = true}) {}
};

}  // namespace balvorin

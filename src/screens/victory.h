// The victory screen: the medallists, the final score and the lights that
// run round its frame until the player ends the game.
#pragma once

#include "app/screen.h"

namespace balvorin {

class VictoryScreen : public Screen {
public:
    static constexpr std::string_view kName = "victory";
    explicit VictoryScreen(Game& game)
        : Screen(game, std::string(kName),
                 {.background = "design:bg-knockout",
                  .stage = colour::VictoryGrey,
                  .title = "BLVR - Mistrovství světa"}) {}
};

}  // namespace balvorin

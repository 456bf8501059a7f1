// The play-off screen: the ties of the group runners-up and the verdict.
#pragma once

#include "app/screen.h"

namespace balvorin {

class PlayoffScreen : public Screen {
public:
    static constexpr std::string_view kName = "baraze";
    explicit PlayoffScreen(Game& game)
        : Screen(game, std::string(kName), {.background = "design:bg-qualification"}) {}
};

}  // namespace balvorin

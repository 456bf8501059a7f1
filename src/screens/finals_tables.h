// The finals standings screen: the draw, then the eight groups by points.
#pragma once

#include "app/screen.h"

namespace balvorin {

class FinalsTablesScreen : public Screen {
public:
    static constexpr std::string_view kName = "mstables";
    explicit FinalsTablesScreen(Game& game)
        : Screen(game, std::string(kName), {.background = "design:bg-finals", .stage = colour::FinalsBlue}) {}

    TextField max{*this, "max", "0"};
};

}  // namespace balvorin

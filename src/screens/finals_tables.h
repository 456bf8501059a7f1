// The finals standings screen: the draw, then the eight groups by points.
#pragma once

#include "app/design.h"
#include "app/screen.h"

namespace balvorin {

class FinalsTablesScreen : public Screen {
public:
    static constexpr std::string_view kName = "mstables";
    explicit FinalsTablesScreen(Game& game)
        : Screen(game, std::string(kName), {.background = "design:bg-finals", .stage = colour::FinalsBlue}) {}

    TextField max{*this, "max", "0"};
    Label Label8{*this, "Label8", design::plate("Hlavní menu", pixels(416, 459, 113, 25))};
};

}  // namespace balvorin

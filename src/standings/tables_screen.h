// The qualification standings screen: the eight groups sorted by points.
#pragma once

#include "app/screen.h"

namespace balvorin {

class TablesScreen : public Screen {
public:
    static constexpr std::string_view kName = "tables";
    explicit TablesScreen(Game& game);

    Label datex{*this, "datex", {.caption = "Tabulky po I. kole", .at = pixels(20, 16, 300, 18), .colour = colour::Yellow}};
    Label Label8{*this, "Label8", {.caption = "Hlavní menu", .at = pixels(522, 462, 118, 22), .align = Align::Center, .backdrop = true}};
    TextField max{*this, "max", "0"};

    void Label8_Click();
};

}  // namespace balvorin

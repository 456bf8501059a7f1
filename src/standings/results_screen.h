// The results screen of a qualification matchday.
#pragma once

#include "app/screen.h"

namespace balvorin {

// The results screen of a qualification matchday, registered as "allmatches". Its constructor
// binds Label13's click to Label13_Click. The date and htt fields start with fixed text.
class ResultsScreen : public Screen {
public:
    static constexpr std::string_view kName = "allmatches";
    explicit ResultsScreen(Game& game);

    Label date{*this, "date", {.caption = "I. kolo - 4. září 2004", .at = pixels(20, 16, 300, 18), .colour = colour::Yellow}};
    Label Label13{*this, "Label13", {.caption = "Pokračovat", .at = pixels(522, 462, 118, 22), .align = Align::Center, .backdrop = true}};
    TextField htt{*this, "htt", "0"};

    // Shows the tables screen first, then hides this one.
    void Label13_Click();
};

}  // namespace balvorin

// The results screen of a qualification matchday.
#pragma once

#include "app/design.h"
#include "app/screen.h"

namespace balvorin {

class ResultsScreen : public Screen {
public:
    static constexpr std::string_view kName = "allmatches";
    explicit ResultsScreen(Game& game);

    Label date{*this, "date", design::value("I. kolo - 4. září 2004", pixels(20, 16, 300, 18))};
    Label Label13{*this, "Label13", design::plate("Pokračovat", pixels(522, 462, 118, 22))};
    TextField htt{*this, "htt", "0"};
};

}  // namespace balvorin

// The finals results screen `matches`: the fixtures of the last group
// matchday in all eight groups, with full-time and half-time goals.
#pragma once

#include "app/design.h"
#include "screens/group_screens.h"

namespace balvorin {

// Fixture slot n (1 … 4) of group g: fixture m is slot 2m-1 (home)
// against slot 2m (away). matches.t_<g>_<n>, ht_<g>_<n>, ft_<g>_<n>.
class FinalsResultsScreen : public FixtureBoardScreen {
public:
    static constexpr std::string_view kName = "matches";
    explicit FinalsResultsScreen(Game& game);

    Label datex{*this,
                "datex",
                {.caption = "I. kolo - 12./13. června 2006",
                 .at = pixels(214, 465, 220, 16),
                 .colour = colour::Yellow,
                 .align = Align::Center,
                 .points = 7.5,
                 .backdrop = true}};
    Label Label13{*this, "Label13", design::plate("Pokračovat", pixels(60, 459, 118, 25))};
    Label Label8{*this, "Label8", design::plate("Hlavní menu", pixels(472, 459, 118, 25), false)};

    // The step timers of the standings after a matchday.
    Timer Tablestimer1{*this, "Tablestimer1", 1, false};
    Timer tablestimer2{*this, "tablestimer2", 1, false};
};

}  // namespace balvorin

// The results screen of a qualification matchday: the three fixtures of
// each of the eight groups with their full-time and half-time goals, and
// the twelve step timers of the standings that follow.
#pragma once

#include "app/design.h"
#include "screens/group_screens.h"

namespace balvorin {

// Fixture slot n (1 to 6) of group g ('a' … 'h'): team name, half-time
// and full-time goals. Row m of a group is slot 2m-1 (home) v slot 2m.
class ResultsScreen : public FixtureBoardScreen {
public:
    static constexpr std::string_view kName = "allmatches";
    explicit ResultsScreen(Game& game);

    static constexpr int kSlots = 6;
    static constexpr int kStageTimers = 12;

    Label Label13{*this, "Label13", design::plate("Pokračovat", pixels(120, 467, 113, 25))};
    Label date{*this,
               "date",
               {.caption = "I. kolo - 4. září 2004",
                .at = pixels(240, 472, 169, 17),
                .colour = colour::Yellow,
                .align = Align::Center,
                .backdrop = true}};
    // Never enabled: the way back to the hub leads through the standings.
    Label Label8{*this, "Label8", design::plate("Hlavní menu", pixels(416, 467, 113, 25), false)};
    TextField htt{*this, "htt", "0"};  // "0": the calendar has not yet advanced past this matchday

    // The stage chain: Tablestimer1, tablestimer2 … tablestimer12.
    Family<Timer> stageTimer;
};

}  // namespace balvorin

// The qualification hub: the user's next fixture, the group table, the
// running score and the buttons of a matchday.
#pragma once

#include <memory>
#include <vector>

#include "app/screen.h"
#include "app/venues.h"
#include "hub/hub_layout.h"

namespace balvorin {

// The calendar, the play day, the blinking frame and the tables screen's exit all fetch this
// screen with game.get<MainHub>() and edit its public fields directly.
class MainHub : public Screen {
public:
    static constexpr std::string_view kName = "main";
    explicit MainHub(Game& game);

    Label Label13{*this, "Label13", {.caption = "Všechny tabulky...", .at = hub::at::TablesAll, .align = Align::Center, .backdrop = true}};
    Label Label9{*this, "Label9", {.caption = "Konec hry", .at = hub::at::Button(0), .align = Align::Center, .backdrop = true}};
    Label Label11{*this, "Label11", {.caption = "Tabulky", .at = hub::at::Button(1), .align = Align::Center, .backdrop = true}};
    Label Label12{*this, "Label12", {.caption = "Poslední zápasy", .at = hub::at::Button(3), .align = Align::Center, .backdrop = true}};
    Label Label10{*this, "Label10", {.caption = "Hrací den", .at = hub::at::Button(4), .align = Align::Center, .backdrop = true}};

    // calendarStep acts only on rounds 2 to 14. closeMatchday advances the round at most once per
    // matchday, and only while the results screen's htt is 0.
    TextField round{*this, "round", "1"};
    // The play day sets this to 0. The first press of the tables screen's exit sets it back to 1
    // and closes the matchday; later presses only return to this screen.
    TextField htt{*this, "htt", "1"};
    TextField s1{*this, "s1", "0"};
    TextField s2{*this, "s2", "0"};

    // The play day treats 0 as the first day. calendarStep adds 1 per round, and the end of the
    // group sets it to 14.
    Label matches{*this, "matches", {.caption = "0", .at = hub::at::Played, .colour = colour::Yellow, .align = Align::Right}};
    Label skore{*this, "skore", {.caption = "0-0", .at = hub::at::Skore}};
    Label score{*this, "score", {.caption = "0", .at = hub::at::Score, .colour = colour::Yellow}};
    Label home{*this, "home", {.caption = "Finsko", .at = hub::at::Home, .colour = colour::Yellow}};
    Label away{*this, "away", {.caption = "Česká republika", .at = hub::at::Away, .colour = colour::Yellow}};
    // The place and date match kCalendar's first row, since calendarStep never writes round 1.
    Label place{*this, "place", {.caption = std::string(venue::Helsinki), .at = hub::at::Place, .colour = colour::Yellow}};
    Label date{*this, "date", {.caption = "4. září 2004", .at = hub::at::Date, .colour = colour::Yellow, .align = Align::Center}};
    Picture flag1{*this, "flag1", {.picture = "images/fin.blv", .at = hub::at::Flag1}};
    Picture flag2{*this, "flag2", {.picture = "images/cze.blv", .at = hub::at::Flag2}};

    // closeMatchday copies these rows from group a on the tables screen. After the group ends,
    // positions 1 and 2 turn yellow and green.
    Family<Label> tn;   // tn1 … tn7: group a by table position
    Family<Label> pts;  // pts1 … pts7
    // blinkFrame shows one lane and hides the other, deciding by the first line of each. If
    // neither first line is visible, it does nothing.
    Family<Line> lane_a;  // lane1a … lane13a, yellow
    Family<Line> lane_b;  // lane1b … lane13b, white

    Timer Timer1{*this, "Timer1", 100, true};

    void Label10_Click();
    void Label11_Click();
    void Label13_Click();
    void Label12_Click();
    void Label9_Click();
    void Timer1_Timer();

private:
    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin

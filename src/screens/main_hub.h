// The qualification hub: the user's next fixture, the group table, the
// running score and the buttons of a matchday.
#pragma once

#include <memory>
#include <vector>

#include "app/captions.h"
#include "app/design.h"
#include "app/screen.h"
#include "app/venues.h"
#include "screens/hub_layout.h"

namespace balvorin {

class MainHub : public Screen {
public:
    static constexpr std::string_view kName = "main";
    explicit MainHub(Game& game);

private:
    // First, so that the hub's fields lie above its boxes.
    std::vector<std::unique_ptr<Field>> decor_;

public:
    Label Label13{*this, "Label13", design::plate("Všechny tabulky...", hub::at::TablesAll)};
    Label Label9{*this, "Label9", design::plate("Konec hry", hub::at::Button(0))};
    Label Label11{*this, "Label11", design::plate("Tabulky", hub::at::Button(1))};
    Label Label12{*this, "Label12", design::plate("Poslední zápasy", hub::at::Button(3))};
    Label Label10{*this, "Label10", design::plate(std::string(caption::PlayDay), hub::at::Button(4))};

    TextField round{*this, "round", "1"};
    TextField htt{*this, "htt", "1"};
    TextField s1{*this, "s1", "0"};
    TextField s2{*this, "s2", "0"};

    Label matches{*this, "matches", design::value("0", hub::at::Played, Align::Right)};
    Label skore{*this, "skore", design::caption("0-0", hub::at::Skore)};
    Label score{*this, "score", design::value("0", hub::at::Score)};
    Label home{*this, "home", design::value("Finsko", hub::at::Home)};
    Label away{*this, "away", design::value("Česká republika", hub::at::Away)};
    Label place{*this, "place", design::value(std::string(venue::Helsinki), hub::at::Place)};
    Label date{*this, "date", design::value("4. září 2004", hub::at::Date, Align::Center)};
    Picture flag1{*this, "flag1", {.picture = "images/fin.blv", .at = hub::at::Flag1}};
    Picture flag2{*this, "flag2", {.picture = "images/cze.blv", .at = hub::at::Flag2}};

    Family<Label> tn;     // tn1 … tn7: group a by table position
    Family<Label> pts;    // pts1 … pts7
    Family<Line> lane_a;  // lane1a … lane13a, yellow
    Family<Line> lane_b;  // lane1b … lane13b, white

    Timer Timer1{*this, "Timer1", 100, true};
};

}  // namespace balvorin

// The finals hub: the same layout as the qualification hub, in the finals'
// blue, with a four-team group table and no blinking frame.
#pragma once

#include <memory>
#include <vector>

#include "app/captions.h"
#include "app/design.h"
#include "app/screen.h"
#include "app/venues.h"
#include "screens/hub_layout.h"

namespace balvorin {

class FinalsHub : public Screen {
public:
    static constexpr std::string_view kName = "ms";
    explicit FinalsHub(Game& game);

private:
    // First, so that the hub's fields lie above its boxes.
    std::vector<std::unique_ptr<Field>> decor_;

public:
    Label Label6{*this, "Label6", design::plate("Všechny tabulky...", hub::at::TablesAll)};
    Label Label9{*this, "Label9", design::plate("Konec hry", hub::at::Button(0))};
    Label Label11{*this, "Label11", design::plate("Tabulky", hub::at::Button(1))};
    Label Label12{*this, "Label12", design::plate("Poslední zápasy", hub::at::Button(3))};
    Label Label10{*this, "Label10", design::plate(std::string(caption::PlayDay), hub::at::Button(4))};

    TextField round{*this, "round", "0"};
    TextField htt{*this, "htt", "1"};
    TextField pokracovani{*this, "pokracovani", "0"};
    TextField s1{*this, "s1", "0"};
    TextField s2{*this, "s2", "0"};

    Label xmatches{*this, "xmatches", design::value("-1", hub::at::Played, Align::Right)};
    Label skore{*this, "skore", design::caption("0-0", hub::at::Skore)};
    Label score{*this, "score", design::value("0", hub::at::Score)};
    Label home{*this, "home", design::value("Finsko", hub::at::Home)};
    Label away{*this, "away", design::value("Česká republika", hub::at::Away)};
    Label place{*this, "place", design::value(std::string(venue::Helsinki), hub::at::Place)};
    Label datex{*this, "datex", design::value("13. června 2006", hub::at::Date, Align::Center)};
    Label skupina{*this, "skupina", design::value("Tabulka skupiny D", hub::at::GroupHeading)};
    Picture flag1{*this, "flag1", {.picture = "images/fin.blv", .at = hub::at::Flag1}};
    Picture flag2{*this, "flag2", {.picture = "images/cze.blv", .at = hub::at::Flag2}};

    Family<Label> tn;   // tn1 … tn4
    Family<Label> pts;  // pts1 … pts4
};

}  // namespace balvorin

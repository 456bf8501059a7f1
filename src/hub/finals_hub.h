// The finals hub: the same layout as the qualification hub, in the finals'
// blue, with a four-team group table and no blinking frame.
#pragma once

#include <memory>
#include <vector>

#include "app/screen.h"
#include "hub/hub_layout.h"

namespace balvorin {

// The finals play day and its loader reach this screen with game.get<FinalsHub>() and read and
// write its public fields directly.
class FinalsHub : public Screen {
public:
    static constexpr std::string_view kName = "ms";
    explicit FinalsHub(Game& game);

    Label Label6{*this, "Label6", {.caption = "Všechny tabulky...", .at = hub::at::TablesAll, .align = Align::Center, .backdrop = true}};
    Label Label9{*this, "Label9", {.caption = "Konec hry", .at = hub::at::Button(0), .align = Align::Center, .backdrop = true}};
    Label Label11{*this, "Label11", {.caption = "Tabulky", .at = hub::at::Button(1), .align = Align::Center, .backdrop = true}};
    Label Label12{*this, "Label12", {.caption = "Poslední zápasy", .at = hub::at::Button(3), .align = Align::Center, .backdrop = true}};
    Label Label10{*this, "Label10", {.caption = "Hrací den", .at = hub::at::Button(4), .align = Align::Center, .backdrop = true}};

    TextField round{*this, "round", "0"};
    // finalsPlayDay sets this to 0 whenever a matchday starts.
    TextField htt{*this, "htt", "1"};
    // finalsPlayDay ends by advancing this field. The constructor runs pokracovani_Change on every
    // change, so the advance carries on to the next step.
    TextField pokracovani{*this, "pokracovani", "0"};
    // s1 and s2 go to replaceRunningScore as goals scored and goals conceded.
    TextField s1{*this, "s1", "0"};
    TextField s2{*this, "s2", "0"};

    // finalsPlayDay treats 0 here as the first day and skips the running score on it. The caption
    // starts at -1.
    Label xmatches{*this, "xmatches", {.caption = "-1", .at = hub::at::Played, .colour = colour::Yellow, .align = Align::Right}};
    Label skore{*this, "skore", {.caption = "0-0", .at = hub::at::Skore}};
    Label score{*this, "score", {.caption = "0", .at = hub::at::Score, .colour = colour::Yellow}};
    // The home and away captions pick the line-up flags by stem and, through setSide, each side's
    // quality. If home is the no-team marker while Label10 shows the knockout caption, the play
    // day opens the bracket instead.
    Label home{*this, "home", {.caption = "Finsko", .at = hub::at::Home, .colour = colour::Yellow}};
    Label away{*this, "away", {.caption = "Česká republika", .at = hub::at::Away, .colour = colour::Yellow}};
    Label place{*this, "place", {.caption = "Olympijský Stadion (Helsinki)", .at = hub::at::Place, .colour = colour::Yellow}};
    Label datex{*this, "datex", {.caption = "13. června 2006", .at = hub::at::Date, .colour = colour::Yellow, .align = Align::Center}};
    Label skupina{*this, "skupina", {.caption = "Tabulka skupiny D", .at = hub::at::GroupHeading, .colour = colour::Yellow}};
    Picture flag1{*this, "flag1", {.picture = "images/fin.blv", .at = hub::at::Flag1}};
    Picture flag2{*this, "flag2", {.picture = "images/cze.blv", .at = hub::at::Flag2}};

    // Both are built in the constructor, and replaceRunningScore searches their four rows for the
    // user's team.
    Family<Label> tn;   // tn1 … tn4
    Family<Label> pts;  // pts1 … pts4

    void Label10_Click();
    void pokracovani_Change();
    void Label11_Click();
    void Label6_Click();
    void Label12_Click();
    void Label9_Click();

private:
    // This owns the fields made by buildHubDecor, so they live as long as the screen.
    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin

// The finals tables screen `mstables`: right after the draw the eight drawn
// groups, from the first visit on the eight group tables by points, each
// under its host city, in the finals' navy.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/design.h"
#include "app/finals_groups.h"
#include "app/screen.h"

namespace balvorin {

class FinalsTablesScreen : public Screen {
public:
    static constexpr std::string_view kName = "mstables";
    explicit FinalsTablesScreen(Game& game);

    // Team name and points at position n (1 … 4) of group g ('a' … 'h'):
    // mstables.t_<g>_<n>, mstables.b_<g>_<n>. The points stay hidden until
    // the first visit after the draw.
    Label& t(char group, int n) const;
    Label& b(char group, int n) const;

    Label datex{*this,
                "datex",
                {.caption = std::string(finals_groups::kDrawHeading),
                 .at = pixels(224, 464, 200, 17),
                 .colour = colour::Yellow,
                 .align = Align::Center,
                 .backdrop = true}};
    Label Label13{*this, "Label13", design::plate("Zápasy", pixels(96, 459, 113, 25), false)};
    Label Label8{*this, "Label8", design::plate("Hlavní menu", pixels(440, 459, 113, 25))};

    TextField Text1{*this, "Text1", "Text1"};  // exchange scratch of the sort
    TextField Text2{*this, "Text2", "Text2"};
    Family<TextField> tn;              // tn1 … tn4: the user's group in draw order
    TextField max{*this, "max", "0"};  // "1": the results are only being looked at again

private:
    std::array<Family<Label>, 8> names_;
    std::array<Family<Label>, 8> points_;
    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin

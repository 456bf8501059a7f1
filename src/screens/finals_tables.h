// The finals tables screen `mstables`: right after the draw the eight drawn
// groups, from the first visit on the eight group tables by points, each
// under its host city, in the finals' navy.
#pragma once

#include "app/design.h"
#include "screens/group_screens.h"

namespace balvorin {

// Team name and points at position n (1 … 4) of group g ('a' … 'h'):
// mstables.t_<g>_<n>, mstables.b_<g>_<n>. The points stay hidden until
// the first visit after the draw.
class FinalsTablesScreen : public GroupTablesScreen {
public:
    static constexpr std::string_view kName = "mstables";
    explicit FinalsTablesScreen(Game& game);

    Family<TextField> tn;  // tn1 … tn4: the user's group in draw order
};

}  // namespace balvorin

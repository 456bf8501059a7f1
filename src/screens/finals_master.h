// The finals master table `mst`, never shown: the eight finals groups of
// four in draw order, with the points each team has earned.
#pragma once

#include "screens/group_screens.h"

namespace balvorin {

// Team name and points of master slot n (1 … 4, the draw position) of
// group g ('a' … 'h'): mst.t_<g>_<n>, mst.b_<g>_<n>.
class FinalsMasterTable : public GroupStoreScreen {
public:
    static constexpr std::string_view kName = "mst";
    explicit FinalsMasterTable(Game& game);
};

}  // namespace balvorin

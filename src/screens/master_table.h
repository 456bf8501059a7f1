// The master table `t`, never shown: the eight qualification groups in
// their fixed master order, with the points each team has earned. Only the
// standings stages write the points; the names never change.
#pragma once

#include "screens/group_screens.h"

namespace balvorin {

// Team name and points of master slot n of group g ('a' … 'h'):
// t.t_<g>_<n>, t.b_<g>_<n>.
class MasterTable : public GroupStoreScreen {
public:
    static constexpr std::string_view kName = "t";
    explicit MasterTable(Game& game);
};

}  // namespace balvorin

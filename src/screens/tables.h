// The qualification standings screen: the eight groups by points, position
// 1 at the top, teams level on points in master order.
#pragma once

#include "app/design.h"
#include "screens/group_screens.h"

namespace balvorin {

// Team name and points at position n of group g ('a' … 'h'):
// tables.t_<g>_<n>, tables.b_<g>_<n>.
class TablesScreen : public GroupTablesScreen {
public:
    static constexpr std::string_view kName = "tables";
    explicit TablesScreen(Game& game);
};

}  // namespace balvorin

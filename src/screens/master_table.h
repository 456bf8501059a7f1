// The master table `t`, never shown: the eight qualification groups in
// their fixed master order, with the points each team has earned. Only the
// standings stages write the points; the names never change.
#pragma once

#include <array>

#include "app/screen.h"

namespace balvorin {

class MasterTable : public Screen {
public:
    static constexpr std::string_view kName = "t";
    explicit MasterTable(Game& game);

    // Team name and points of master slot n of group g ('a' … 'h'):
    // t.t_<g>_<n>, t.b_<g>_<n>.
    Label& t(char group, int n) const;
    Label& b(char group, int n) const;

private:
    std::array<Family<Label>, 8> names_;
    std::array<Family<Label>, 8> points_;
};

}  // namespace balvorin

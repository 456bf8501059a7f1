// The finals master table `mst`, never shown: the eight finals groups of
// four in draw order, with the points each team has earned.
#pragma once

#include <array>

#include "app/screen.h"

namespace balvorin {

class FinalsMasterTable : public Screen {
public:
    static constexpr std::string_view kName = "mst";
    explicit FinalsMasterTable(Game& game);

    // Team name and points of master slot n (1 … 4, the draw position) of
    // group g ('a' … 'h'): mst.t_<g>_<n>, mst.b_<g>_<n>.
    Label& t(char group, int n) const;
    Label& b(char group, int n) const;

private:
    std::array<Family<Label>, 8> names_;
    std::array<Family<Label>, 8> points_;
};

}  // namespace balvorin

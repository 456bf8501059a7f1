// The finals master table `mst`, never shown: the eight finals groups of
// four in draw order, with the points each team has earned.
#pragma once

#include "app/screen.h"

namespace balvorin {

class FinalsMasterTable : public Screen {
public:
    static constexpr std::string_view kName = "mst";
    explicit FinalsMasterTable(Game& game) : Screen(game, std::string(kName), {.store = true}) {}
};

}  // namespace balvorin

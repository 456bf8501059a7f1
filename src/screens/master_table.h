// The master table `t`, never shown: the eight qualification groups in
// their fixed master order, with the points each team has earned.
#pragma once

#include "app/screen.h"

namespace balvorin {

class MasterTable : public Screen {
public:
    static constexpr std::string_view kName = "t";
    explicit MasterTable(Game& game) : Screen(game, std::string(kName), {.store = true}) {}
};

}  // namespace balvorin

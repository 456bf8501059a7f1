#include "screens/finals_master.h"

#include <string>

#include "app/finals_groups.h"

namespace balvorin {
// The names are placeholders until the first visit after the draw.
FinalsMasterTable::FinalsMasterTable(Game& game)
    : GroupStoreScreen(game, std::string(kName), finals_groups::kSizes,
                       [](char, int) { return std::string("Andorra"); }) {}

}  // namespace balvorin

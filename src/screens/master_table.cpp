/*
 * Seeds master slot n of each group with entry n-1 of that group's team list, so slot 1 takes the
 * first team.
 */
#include "screens/master_table.h"

#include <string>

#include "app/groups.h"

namespace balvorin {
MasterTable::MasterTable(Game& game)
    : GroupStoreScreen(game, std::string(kName), groups::kSizes, [](char group, int n) {
          return std::string(groups::find(group)->teams[static_cast<std::size_t>(n - 1)]);
      }) {}

}  // namespace balvorin

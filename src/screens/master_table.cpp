#include "screens/master_table.h"

#include <array>
#include <string>

#include "app/groups.h"

namespace balvorin {
namespace {

const std::array<GroupSize, 8> kSizes = [] {
    std::array<GroupSize, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {kQualificationGroups[i].letter, kQualificationGroups[i].size()};
    return out;
}();

}  // namespace

MasterTable::MasterTable(Game& game)
    : GroupStoreScreen(game, std::string(kName), kSizes, [](char group, int n) {
          return std::string(groups::find(group)->teams[static_cast<std::size_t>(n - 1)]);
      }) {}

}  // namespace balvorin

#include "screens/finals_master.h"

#include <array>
#include <string>

#include "app/finals_groups.h"

namespace balvorin {
namespace {

constexpr std::array<GroupSize, finals_groups::kGroups> kSizes = [] {
    std::array<GroupSize, finals_groups::kGroups> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {finals_groups::kLetters[i], finals_groups::kTeams};
    return out;
}();

}  // namespace

// The names are placeholders until the first visit after the draw.
FinalsMasterTable::FinalsMasterTable(Game& game)
    : GroupStoreScreen(game, std::string(kName), kSizes, [](char, int) { return std::string("Andorra"); }) {}

}  // namespace balvorin

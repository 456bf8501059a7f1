#include "screens/finals_master.h"

#include <string>

#include "app/failure.h"
#include "app/finals_groups.h"

namespace balvorin {
namespace {

std::size_t groupIndex(char group) {
    if (group < 'a' || group > 'h') throw GameFailure(std::string("Skupina ") + group + " neexistuje.");
    return static_cast<std::size_t>(group - 'a');
}

}  // namespace

FinalsMasterTable::FinalsMasterTable(Game& game) : Screen(game, std::string(kName), {.store = true}) {
    for (char letter : finals_groups::kLetters) {
        const std::size_t g = groupIndex(letter);
        const std::string suffix = std::string(1, letter) + "_";
        names_[g].build(1, finals_groups::kTeams, [&](int n) {
            return std::make_unique<Label>(*this, "t_" + suffix + std::to_string(n),
                                           LabelDesign{.caption = "Andorra"});
        });
        points_[g].build(1, finals_groups::kTeams, [&](int n) {
            return std::make_unique<Label>(*this, "b_" + suffix + std::to_string(n),
                                           LabelDesign{.caption = "0"});
        });
    }
}

Label& FinalsMasterTable::t(char group, int n) const {
    return names_[groupIndex(group)][n];
}
Label& FinalsMasterTable::b(char group, int n) const {
    return points_[groupIndex(group)][n];
}

}  // namespace balvorin

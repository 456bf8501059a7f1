#include "screens/master_table.h"

#include <string>

#include "app/failure.h"
#include "app/groups.h"

namespace balvorin {
namespace {

std::size_t groupIndex(char group) {
    if (group < 'a' || group > 'h') throw GameFailure(std::string("Skupina ") + group + " neexistuje.");
    return static_cast<std::size_t>(group - 'a');
}

}  // namespace

MasterTable::MasterTable(Game& game) : Screen(game, std::string(kName), {.store = true}) {
    for (const QualificationGroup& group : kQualificationGroups) {
        const std::size_t g = groupIndex(group.letter);
        const std::string suffix = std::string(1, group.letter) + "_";
        names_[g].build(1, group.size(), [&](int n) {
            return std::make_unique<Label>(*this, "t_" + suffix + std::to_string(n),
                                           LabelDesign{.caption = std::string(group.teams[n - 1])});
        });
        points_[g].build(1, group.size(), [&](int n) {
            return std::make_unique<Label>(*this, "b_" + suffix + std::to_string(n),
                                           LabelDesign{.caption = "0"});
        });
    }
}

Label& MasterTable::t(char group, int n) const {
    return names_[groupIndex(group)][n];
}
Label& MasterTable::b(char group, int n) const {
    return points_[groupIndex(group)][n];
}

}  // namespace balvorin

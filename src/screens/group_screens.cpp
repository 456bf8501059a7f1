/*
 * Builds the label families that the group screens share and names each label <stem>_<g>_<n> under
 * its group's index. The store screen, the tables screens and the results screens call the shared
 * builder once per group and column, so the order of those calls is the order in which the labels
 * are created. Groups are addressed by letter everywhere and turned into an index only here.
 */
#include "screens/group_screens.h"

#include "app/failure.h"

namespace balvorin {

// Maps 'a' to 0 and 'h' to 7. Any letter outside that range throws a GameFailure whose Czech
// message names the letter, so no letter indexes past the eight families.
std::size_t groupIndex(char group) {
    if (group < 'a' || group > 'h') throw GameFailure(std::string("Skupina ") + group + " neexistuje.");
    return static_cast<std::size_t>(group - 'a');
}

void GroupLabels::build(Screen& screen, std::string_view stem, char group, int size,
                        const std::function<LabelDesign(int n)>& design) {
    // Example: stem "t" and group 'c' give the prefix "t_c_", so slot 2 becomes the label "t_c_2".
    const std::string prefix = std::string(stem) + "_" + group + "_";
    // The design callback receives the same n that ends the label's name.
    families_[groupIndex(group)].build(1, size, [&](int n) {
        return std::make_unique<Label>(screen, prefix + std::to_string(n), design(n));
    });
}

GroupStoreScreen::GroupStoreScreen(Game& game, std::string name, std::span<const GroupSize> groups,
                                   const std::function<std::string(char group, int n)>& nameOf)
    : Screen(game, std::move(name), {.store = true}) {
    // For each group the names are built before the points, so its t_ labels come before its b_
    // labels. Each point starts at "0", and each name caption comes from nameOf.
    for (const GroupSize& g : groups) {
        names_.build(*this, "t", g.letter, g.size,
                     [&](int n) { return LabelDesign{.caption = nameOf(g.letter, n)}; });
        points_.build(*this, "b", g.letter, g.size, [](int) { return LabelDesign{.caption = "0"}; });
    }
}

GroupTablesScreen::GroupTablesScreen(Game& game, std::string name, TablesDesign design)
    : Screen(game, std::move(name), std::move(design.screen)),
      datex(*this, "datex", std::move(design.heading)),
      Label13(*this, "Label13", std::move(design.matches)),
      Label8(*this, "Label8", std::move(design.mainMenu)) {}

void GroupTablesScreen::addGroup(const GroupBlock& block) {
    // The frame and heading go into decor_ before the group's labels are made, so they are created
    // first.
    addDecor(std::make_unique<Shape>(*this, block.frameName, block.frame));
    addDecor(std::make_unique<Label>(*this, block.headingName, block.heading));
    names_.build(*this, "t", block.group.letter, block.group.size, block.name);
    points_.build(*this, "b", block.group.letter, block.group.size, block.points);
}

void FixtureBoardScreen::addSlots(GroupSize group, const SlotDesigns& designs) {
    // Full-time goals are built before half-time goals, though the half-time family is declared
    // first.
    names_.build(*this, "t", group.letter, group.size, designs.name);
    fullTime_.build(*this, "ft", group.letter, group.size, designs.fullTime);
    halfTime_.build(*this, "ht", group.letter, group.size, designs.halfTime);
}

}  // namespace balvorin

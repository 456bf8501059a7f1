#include "screens/tables.h"

#include "app/failure.h"
#include "app/groups.h"

namespace balvorin {
namespace {

constexpr int kColumns[4] = {24, 184, 344, 504};
// Group headings: Label15 for group a, Label1 … Label7 for b … h.
constexpr const char* kHeadingNames[8] = {"Label15", "Label1", "Label2", "Label3",
                                          "Label4",  "Label5", "Label6", "Label7"};

std::size_t groupIndex(char group) {
    if (group < 'a' || group > 'h') throw GameFailure(std::string("Skupina ") + group + " neexistuje.");
    return static_cast<std::size_t>(group - 'a');
}

}  // namespace

TablesScreen::TablesScreen(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-qualification", .gameCursor = false}) {
    int decor = 0;
    auto add = [&](auto field) { decor_.push_back(std::move(field)); };
    add(std::make_unique<Picture>(
        *this, "Image1",
        PictureDesign{.picture = "design:tables-corner-left", .at = pixels(0, 0, 270, 112)}));
    add(std::make_unique<Picture>(
        *this, "Image2",
        PictureDesign{.picture = "design:tables-corner-right", .at = pixels(368, 0, 270, 150)}));
    for (const QualificationGroup& group : kQualificationGroups) {
        const std::size_t g = groupIndex(group.letter);
        const int x = kColumns[g % 4];
        const int top = g < 4 ? 0 : 160;  // groups e to h stand a block lower
        add(std::make_unique<Shape>(
            *this, "frame" + std::to_string(++decor),
            ShapeDesign{.at = pixels(x - 16, 152 + top, 153, 137), .border = colour::White}));
        std::string heading = "Skupina ";
        heading += static_cast<char>(group.letter - 'a' + 'A');
        add(std::make_unique<Label>(*this, kHeadingNames[g],
                                    LabelDesign{.caption = heading,
                                                .at = pixels(x, 144 + top, 113, 17),
                                                .align = Align::Center,
                                                .backdrop = true}));
        const std::string suffix = std::string(1, group.letter) + "_";
        names_[g].build(1, static_cast<int>(group.teams.size()), [&](int n) {
            return std::make_unique<Label>(*this, "t_" + suffix + std::to_string(n),
                                           LabelDesign{.caption = std::string(group.teams[n - 1]),
                                                       .at = pixels(x, 168 + top + 16 * (n - 1), 118, 13)});
        });
        points_[g].build(1, static_cast<int>(group.teams.size()), [&](int n) {
            return std::make_unique<Label>(
                *this, "b_" + suffix + std::to_string(n),
                LabelDesign{.caption = "0",
                            .at = pixels(x + 120, 168 + top + 16 * (n - 1), 20, 13),
                            .align = Align::Center});
        });
    }
}

Label& TablesScreen::t(char group, int n) const {
    return names_[groupIndex(group)][n];
}
Label& TablesScreen::b(char group, int n) const {
    return points_[groupIndex(group)][n];
}

}  // namespace balvorin

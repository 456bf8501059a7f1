#include "screens/finals_tables.h"

#include <string>

#include "app/failure.h"
#include "app/finals_groups.h"

namespace balvorin {
namespace {

constexpr int kColumns[4] = {28, 186, 344, 502};

std::size_t groupIndex(char group) {
    if (group < 'a' || group > 'h') throw GameFailure(std::string("Skupina ") + group + " neexistuje.");
    return static_cast<std::size_t>(group - 'a');
}

}  // namespace

FinalsTablesScreen::FinalsTablesScreen(Game& game)
    : Screen(game, std::string(kName),
             {.background = "design:bg-finals",
              .stage = colour::FinalsBlue,
              .gameCursor = false,
              .title = "BLVR - Mistrovství světa"}) {
    auto add = [&](auto field) { decor_.push_back(std::move(field)); };
    add(std::make_unique<Picture>(
        *this, "Image1", PictureDesign{.picture = "design:title-finals", .at = pixels(8, 4, 205, 113)}));
    add(std::make_unique<Picture>(
        *this, "Image2", PictureDesign{.picture = "design:banner-finals", .at = pixels(430, 30, 200, 60)}));
    for (const auto& group : finals_groups::kGroupTable) {
        const std::size_t g = groupIndex(group.letter);
        const int x = kColumns[g % 4];
        const int top = g < 4 ? 140 : 300;  // groups e to h stand a block lower
        const std::string suffix = std::string(1, group.letter);
        add(std::make_unique<Shape>(
            *this, "frame_" + suffix,
            ShapeDesign{.at = pixels(x - 12, top + 8, 146, 128), .border = colour::White}));
        const std::string heading = std::string("Skupina ") + static_cast<char>(group.letter - 'a' + 'A');
        add(std::make_unique<Label>(*this, "skupina_" + suffix,
                                    LabelDesign{.caption = heading,
                                                .at = pixels(x + 4, top, 113, 17),
                                                .align = Align::Center,
                                                .backdrop = true}));
        names_[g].build(1, finals_groups::kTeams, [&](int n) {
            return std::make_unique<Label>(*this, "t_" + suffix + "_" + std::to_string(n),
                                           LabelDesign{.caption = heading.substr(8) + std::to_string(n),
                                                       .at = pixels(x, top + 26 + 18 * (n - 1), 100, 14)});
        });
        points_[g].build(1, finals_groups::kTeams, [&](int n) {
            return std::make_unique<Label>(*this, "b_" + suffix + "_" + std::to_string(n),
                                           LabelDesign{.caption = "0",
                                                       .at = pixels(x + 102, top + 26 + 18 * (n - 1), 24, 14),
                                                       .align = Align::Center,
                                                       .visible = false});
        });
        add(std::make_unique<Label>(*this, "mesto_" + suffix,
                                    LabelDesign{.caption = std::string(group.city),
                                                .at = pixels(x, top + 104, 122, 14),
                                                .align = Align::Center}));
    }
    tn.build(1, finals_groups::kTeams,
             [&](int n) { return std::make_unique<TextField>(*this, "tn" + std::to_string(n), "0"); });
}

Label& FinalsTablesScreen::t(char group, int n) const {
    return names_[groupIndex(group)][n];
}
Label& FinalsTablesScreen::b(char group, int n) const {
    return points_[groupIndex(group)][n];
}

}  // namespace balvorin

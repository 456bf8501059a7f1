/*
 * Builds the finals tables screen. It hands the base screen's look, the draw heading and the two
 * button designs to GroupTablesScreen, then adds the title and banner pictures. Each group gets a
 * frame, a heading, name and hidden points labels, and a host city caption, set in a four-by-two
 * grid. Last come the tn text fields, one per team slot, each starting at "0".
 */
#include "screens/finals_tables.h"

#include <string>

#include "app/captions.h"
#include "app/finals_groups.h"

namespace balvorin {
namespace {

// The left edges of the four group columns, in pixels.
constexpr int kColumns[4] = {28, 186, 344, 502};

}  // namespace

FinalsTablesScreen::FinalsTablesScreen(Game& game)
    : GroupTablesScreen(
          game, std::string(kName),
          {.screen = {.background = "design:bg-finals",
                      .stage = colour::FinalsBlue,
                      .title = "BLVR - Mistrovství světa"},
           .heading = {.caption = std::string(finals_groups::kDrawHeading),
                       .at = pixels(224, 464, 200, 17),
                       .colour = colour::Yellow,
                       .align = Align::Center,
                       .backdrop = true},
           .matches = design::plate("Zápasy", pixels(96, 459, 113, 25), false),
           .mainMenu = design::plate(std::string(caption::MainMenu), pixels(440, 459, 113, 25))}) {
    addDecor(std::make_unique<Picture>(
        *this, "Image1", PictureDesign{.picture = "design:title-finals", .at = pixels(8, 4, 205, 113)}));
    addDecor(std::make_unique<Picture>(
        *this, "Image2", PictureDesign{.picture = "design:banner-finals", .at = pixels(430, 30, 200, 60)}));
    for (const auto& group : finals_groups::kGroupTable) {
        const std::size_t g = groupIndex(group.letter);
        // Columns repeat every four groups and rows switch at index 4, so g = 6 gives x = 344 and
        // top = 300.
        const int x = kColumns[g % 4];
        const int top = g < 4 ? 140 : 300;  // groups e to h stand a block lower
        const std::string suffix = std::string(1, group.letter);
        const std::string heading = std::string("Skupina ") + static_cast<char>(group.letter - 'a' + 'A');
        // Built apart from the block: GCC 12 at -O3 falsely warns that the
        // heading's caption may be uninitialised when it is built in place.
        LabelDesign headingDesign{
            .caption = heading, .at = pixels(x + 4, top, 113, 17), .align = Align::Center, .backdrop = true};
        addGroup({.group = {group.letter, finals_groups::kTeams},
                  .frameName = "frame_" + suffix,
                  .frame = {.at = pixels(x - 12, top + 8, 146, 128), .border = colour::White},
                  .headingName = "skupina_" + suffix,
                  .heading = headingDesign,
                  .name =
                      [&](int n) {
                          // "Skupina " is eight characters, so substr(8) leaves just the group
                          // letter; slot 3 of group B reads "B3". Rows are 18 pixels apart.
                          return LabelDesign{.caption = heading.substr(8) + std::to_string(n),
                                             .at = pixels(x, top + 26 + 18 * (n - 1), 100, 14)};
                      },
                  .points =
                      [&](int n) {
                          // Each points label starts at "0" and hidden.
                          return LabelDesign{.caption = "0",
                                             .at = pixels(x + 102, top + 26 + 18 * (n - 1), 24, 14),
                                             .align = Align::Center,
                                             .visible = false};
                      }});
        // The city caption sits at top + 104, below the fourth row, which starts at top + 80.
        addDecor(std::make_unique<Label>(*this, "mesto_" + suffix,
                                         LabelDesign{.caption = std::string(group.city),
                                                     .at = pixels(x, top + 104, 122, 14),
                                                     .align = Align::Center}));
    }
    // One text field per team slot, tn1 to tn<kTeams>, each holding "0".
    tn.build(1, finals_groups::kTeams,
             [&](int n) { return std::make_unique<TextField>(*this, "tn" + std::to_string(n), "0"); });
}

}  // namespace balvorin

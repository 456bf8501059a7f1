#include "screens/tables.h"

#include "app/captions.h"
#include "app/groups.h"

namespace balvorin {
namespace {

constexpr int kColumns[4] = {24, 184, 344, 504};
// Group headings: Label15 for group a, Label1 … Label7 for b … h.
constexpr const char* kHeadingNames[8] = {"Label15", "Label1", "Label2", "Label3",
                                          "Label4",  "Label5", "Label6", "Label7"};

}  // namespace

TablesScreen::TablesScreen(Game& game)
    : GroupTablesScreen(
          game, std::string(kName),
          {.screen = {.background = "design:bg-qualification", .gameCursor = false},
           .heading = {.caption = "Tabulky po I. kole",
                       .at = pixels(240, 464, 169, 17),
                       .colour = colour::Yellow,
                       .align = Align::Center,
                       .backdrop = true},
           .matches = design::plate("Zápasy", pixels(120, 459, 113, 25)),
           .mainMenu = design::plate(std::string(caption::MainMenu), pixels(416, 459, 113, 25))}) {
    addDecor(std::make_unique<Picture>(
        *this, "Image1",
        PictureDesign{.picture = "design:tables-corner-left", .at = pixels(0, 0, 270, 112)}));
    addDecor(std::make_unique<Picture>(
        *this, "Image2",
        PictureDesign{.picture = "design:tables-corner-right", .at = pixels(368, 0, 270, 150)}));
    int frame = 0;
    for (const QualificationGroup& group : kQualificationGroups) {
        const std::size_t g = groupIndex(group.letter);
        const int x = kColumns[g % 4];
        const int top = g < 4 ? 0 : 160;  // groups e to h stand a block lower
        std::string heading = "Skupina ";
        heading += static_cast<char>(group.letter - 'a' + 'A');
        // Built apart from the block: GCC 12 at -O3 falsely warns that the
        // heading's caption may be uninitialised when it is built in place.
        LabelDesign headingDesign{.caption = heading,
                                  .at = pixels(x, 144 + top, 113, 17),
                                  .align = Align::Center,
                                  .backdrop = true};
        addGroup({.group = {group.letter, group.size()},
                  .frameName = "frame" + std::to_string(++frame),
                  .frame = {.at = pixels(x - 16, 152 + top, 153, 137), .border = colour::White},
                  .headingName = kHeadingNames[g],
                  .heading = headingDesign,
                  .name =
                      [&](int n) {
                          return LabelDesign{.caption = std::string(group.teams[n - 1]),
                                             .at = pixels(x, 168 + top + 16 * (n - 1), 118, 13)};
                      },
                  // The points read as a caption sized to its text: they start 120 pixels right of the name.
                  .points =
                      [&](int n) {
                          return LabelDesign{.caption = "0",
                                             .at = pixels(x + 120, 168 + top + 16 * (n - 1), 20, 13)};
                      }});
    }
}

}  // namespace balvorin

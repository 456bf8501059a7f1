/*
 * Lays out the qualification results board as two columns of four group blocks. Each block has a
 * heading and three fixture rows of team names, full-time goals and half-time goals. The twelve
 * stage timers are built first. The dashes, brackets and headings go through addDecor. The
 * per-slot labels go through addSlots, keyed by the group letter and kSlots.
 */
#include "screens/results.h"

#include <string>

#include "app/groups.h"

namespace balvorin {
namespace {

// Two columns of four groups, a to d at the left, e to h at the right,
// laid out as the finals results screen lays out its own.
constexpr int kColumnX[2] = {12, 332};
constexpr int kBlockTop = 20;
constexpr int kBlockPitch = 108;
constexpr int kLineTop = 22;  // first fixture line below the group heading
constexpr int kLinePitch = 18;
constexpr int kLineHeight = 13;

LabelDesign text(std::string caption, int x, int y, int w, Align align, Rgb colour = colour::White) {
    return {
        .caption = std::move(caption), .at = pixels(x, y, w, kLineHeight), .colour = colour, .align = align};
}

}  // namespace

ResultsScreen::ResultsScreen(Game& game)
    : FixtureBoardScreen(game, std::string(kName), {.background = "design:bg-qualification"}) {
    stageTimer.build(1, kStageTimers, [this](int k) {
        // Only the first timer's name is capitalised: "Tablestimer1", then "tablestimer2" …
        // "tablestimer12".
        return std::make_unique<Timer>(*this, (k == 1 ? "Tablestimer" : "tablestimer") + std::to_string(k), 1,
                                       false);
    });
    int decor = 0;
    auto add = [&](LabelDesign design) {
        addDecor(std::make_unique<Label>(*this, "sep" + std::to_string(++decor), std::move(design)));
    };
    for (const QualificationGroup& group : kQualificationGroups) {
        const std::size_t g = groupIndex(group.letter);
        // g / 4 picks the column and g % 4 the block within it. For example, index 5 gives column
        // 332 and top 20 + 108 = 128.
        const int x = kColumnX[g / 4];
        const int y = kBlockTop + kBlockPitch * static_cast<int>(g % 4);
        std::string heading = "Skupina ";
        // Shifts the lower-case letter to upper case, so 'c' gives "Skupina C".
        heading += static_cast<char>(group.letter - 'a' + 'A');
        add({.caption = heading, .at = pixels(x + 96, y, 113, 17), .align = Align::Center, .backdrop = true});
        // kSlots / 2 gives three fixture rows per group, each 18 pixels below the last, starting
        // 22 below the heading.
        for (int m = 1; m <= kSlots / 2; ++m) {
            const int ly = y + kLineTop + kLinePitch * (m - 1);
            add(text("-", x + 112, ly, 8, Align::Center));
            add(text("-", x + 248, ly, 6, Align::Center, colour::Yellow));
            add(text("(       )", x + 268, ly, 38, Align::Center));
            add(text("-", x + 284, ly, 6, Align::Center));
        }
        // Slots 2m-1 and 2m share row m, the same rows as the static dashes and brackets above.
        auto lineY = [&](int n) { return y + kLineTop + kLinePitch * ((n - 1) / 2); };
        auto home = [](int n) { return n % 2 == 1; };
        addSlots({group.letter, kSlots}, {.name =
                                              [&](int n) {
                                                  // The home name fills x to x+110 right-aligned,
                                                  // ending just before the dash at x+112. The away
                                                  // name starts at x+122.
                                                  return text("Andorra", home(n) ? x : x + 122, lineY(n), 110,
                                                              home(n) ? Align::Right : Align::Left);
                                              },
                                          .fullTime =
                                              [&](int n) {
                                                  // Full-time goals are yellow like their dash at
                                                  // x+248. The home goal ends there at x+248 and the
                                                  // away goal starts at x+254.
                                                  return text("0", home(n) ? x + 232 : x + 254, lineY(n), 16,
                                                              home(n) ? Align::Right : Align::Left,
                                                              colour::Yellow);
                                              },
                                          .halfTime =
                                              [&](int n) {
                                                  // Half-time goals sit inside the bracket caption at
                                                  // x+268 to x+306, on either side of the dash at
                                                  // x+284. The home goal spans x+272 to x+283 and the
                                                  // away goal x+290 to x+301.
                                                  return text("0", home(n) ? x + 272 : x + 290, lineY(n), 12,
                                                              home(n) ? Align::Right : Align::Left);
                                              }});
    }
}

}  // namespace balvorin

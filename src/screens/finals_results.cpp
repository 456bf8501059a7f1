/*
 * Builds the results screen of the eight finals groups. For each group it adds a frame, a
 * "Skupina" heading and four team slots making two fixture lines; each line also gets its dashes
 * and half-time brackets. Every position is an offset from a column edge plus a group top, so
 * groups with indices 0 to 3 stack on the left and 4 to 7 on the right, 82 pixels apart.
 */
#include "screens/finals_results.h"

#include <string>

#include "app/finals_groups.h"

namespace balvorin {
namespace {

// One fixture line, left to right, in pixels from the column's left edge.
namespace line {
// A home name is right-aligned in 0 to 112 and ends just before the dash at 113.
constexpr int Home = 0, HomeWidth = 112;
constexpr int Dash = 113;
constexpr int Away = 122, AwayWidth = 112;
// Full-time goals: home at 234 and 14 wide, ending at 248, then the dash at 250 and the away goals
// at 258.
constexpr int FullHome = 234, FullDash = 250, FullAway = 258;
// The half-time goals stand inside the brackets, the dash on their centre.
constexpr int Brackets = 276, BracketsWidth = 40, HalfHome = 283, HalfDash = 293, HalfAway = 299;
constexpr int Height = 14;
}  // namespace line

// The left edge of each of the two group columns, in pixels.
constexpr int kColumns[2] = {10, 332};
// A group's top is kTop + 82 × (g % 4); for example, g = 3 gives 126 + 246 = 372.
constexpr int kTop = 126, kGroupStep = 82;

}  // namespace

FinalsResultsScreen::FinalsResultsScreen(Game& game)
    : FixtureBoardScreen(game, std::string(kName),
                         {.background = "design:bg-finals",
                          .stage = colour::FinalsBlue,
                          .title = "BLVR - Mistrovství světa"}) {
    // A small helper for plain decor labels, centred unless another alignment is passed.
    auto add = [&](std::string name, std::string text, Rect at, Align align = Align::Center) {
        addDecor(std::make_unique<Label>(*this, std::move(name),
                                         LabelDesign{.caption = std::move(text), .at = at, .align = align}));
    };
    addDecor(std::make_unique<Picture>(
        *this, "Image1", PictureDesign{.picture = "design:title-finals", .at = pixels(8, 4, 205, 113)}));
    for (char letter : finals_groups::kLetters) {
        const std::size_t g = groupIndex(letter);
        // For example, g = 5 gives x = 332 and top = 126 + 82 = 208.
        const int x = kColumns[g / 4];  // groups a to d at the left, e to h at the right
        const int top = kTop + kGroupStep * static_cast<int>(g % 4);
        const std::string suffix = std::string(1, letter) + "_";
        // The frame starts 4 pixels left of the column and 8 below the heading top, so the
        // heading's backdrop overlaps its top edge.
        addDecor(std::make_unique<Shape>(
            *this, "frame_" + std::string(1, letter),
            ShapeDesign{.at = pixels(x - 4, top + 8, 318, 62), .border = colour::White}));
        // letter - 'a' + 'A' turns the lowercase group letter into uppercase, so 'c' gives
        // "Skupina C".
        addDecor(std::make_unique<Label>(
            *this, "skupina_" + std::string(1, letter),
            LabelDesign{.caption = std::string("Skupina ") + static_cast<char>(letter - 'a' + 'A'),
                        .at = pixels(x + 100, top, 113, 17),
                        .align = Align::Center,
                        .backdrop = true}));
        // Slots 1 and 2 are at top + 26 and slots 3 and 4 at top + 46.
        auto rowTop = [&](int n) { return top + 26 + 20 * ((n - 1) / 2); };
        // An odd slot is the home side of its fixture.
        auto home = [](int n) { return n % 2 == 1; };
        addSlots({letter, finals_groups::kTeams},
                 {.name =
                      [&](int n) {
                          // A home name is right-aligned against the dash; an away name is
                          // left-aligned from 122.
                          return LabelDesign{
                              .caption = "Andorra",
                              .at = pixels(x + (home(n) ? line::Home : line::Away), rowTop(n),
                                           home(n) ? line::HomeWidth : line::AwayWidth, line::Height),
                              .align = home(n) ? Align::Right : Align::Left};
                      },
                  .fullTime =
                      [&](int n) {
                          return LabelDesign{.caption = "0",
                                             .at = pixels(x + (home(n) ? line::FullHome : line::FullAway),
                                                          rowTop(n), 14, line::Height),
                                             .align = home(n) ? Align::Right : Align::Left};
                      },
                  .halfTime =
                      [&](int n) {
                          // Half-time goals sit inside the brackets: home at 283, 10 wide, ending
                          // at 293 where the dash starts, and away at 299.
                          return LabelDesign{.caption = "0",
                                             .at = pixels(x + (home(n) ? line::HalfHome : line::HalfAway),
                                                          rowTop(n), 10, line::Height),
                                             .align = home(n) ? Align::Right : Align::Left};
                      }});
        // Fixture m shares the row of slots 2m - 1 and 2m, so rowTop(2m) places its dashes on that
        // line.
        for (int m = 1; m <= 2; ++m) {
            const std::string id = suffix + std::to_string(m);
            const int y = rowTop(2 * m);
            add("dash_" + id, "-", pixels(x + line::Dash, y, 8, line::Height));
            add("ftdash_" + id, "-", pixels(x + line::FullDash, y, 8, line::Height));
            add("brackets_" + id, "(       )",
                pixels(x + line::Brackets, y, line::BracketsWidth, line::Height));
            add("htdash_" + id, "-", pixels(x + line::HalfDash, y, 6, line::Height));
        }
    }
}

}  // namespace balvorin

/*
 * Lays out the play-off screen in pixel coordinates: a first-leg block and a return-leg block of
 * four tie rows each, then a column of twelve qualifiers. Within a block the name, full-time and
 * half-time families share one row per tie, with odd slots as the home side on the left and even
 * slots as the away side on the right. Dashes, brackets, headings, rules and the qualifier box are
 * held in decor_ rather than in any family. Only the families and the named header fields are
 * reachable from outside.
 */
#include "screens/playoff.h"

#include <string>

namespace balvorin {
namespace {

// Columns of a leg row: home name (right-aligned towards the dashes), the
// dashes, away name, full-time goals parted by dashes too, and the
// half-time goals in brackets.
constexpr int kHomeX = 8, kNameW = 132, kDashX = 142, kDashW = 24, kAwayX = 168;
// The full-time columns abut the separator: the home goal spans 300 to 315, the dash spans 317 to
// 332 and the away goal starts at 334.
constexpr int kFtHomeX = 300, kFtSepX = 317, kFtSepW = 16, kFtAwayX = 334, kGoalW = 16;
// Both half-time goals fall inside the bracket caption, which spans 360 to 399: the home goal
// spans 362 to 372 and the away goal 380 to 390.
constexpr int kBracketX = 360, kBracketW = 40, kHtHomeX = 362, kHtAwayX = 380, kHtW = 11;
constexpr int kRowH = 18;
// With 18-pixel rows, the first block's last row ends at 58 + 3·18 + 14 = 126, well above the
// return block at 196.
constexpr int kFirstLegTop = 58, kReturnLegTop = 196;
// Qualifier rows are 24 pixels apart and their labels are 22 high, which leaves a 2-pixel gap
// between rows.
constexpr int kQualifierX = 470, kQualifierTop = 52, kQualifierH = 24;

// Per leg row: the named dashes between the names and the named bracket
// round the half-time goals.
constexpr const char* kFirstLegDashes[4] = {"labelx", "Label7", "Label16", "Label24"};
// The return-leg dash and bracket names differ from the first-leg ones, so the two blocks' static
// captions do not share a field name.
constexpr const char* kReturnLegDashes[4] = {"label", "lbad", "sdfasad", "sdfdsf"};
constexpr const char* kFirstLegBrackets[4] = {"Label34", "Label8", "Label17", "Label25"};
constexpr const char* kReturnLegBrackets[4] = {"Label36", "Label37", "Label38", "Label39"};

}  // namespace

PlayoffScreen::PlayoffScreen(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-qualification"}) {
    // Fields passed to add are owned by decor_ for the screen's lifetime.
    auto add = [&](auto field) { decor_.push_back(std::move(field)); };
    auto label = [&](std::string name, LabelDesign d) {
        add(std::make_unique<Label>(*this, std::move(name), d));
    };

    // One block of four leg rows: names, goals and their static captions.
    auto legs = [&](const std::string& prefix, Family<Label>& names, Family<Label>& half, Family<Label>& full,
                    int top, const char* const* dashes, const char* const* brackets) {
        // Slots 2k-1 and 2k share row k. For example, slots 3 and 4 both sit at top + 18.
        auto y = [&](int n) { return top + kRowH * ((n - 1) / 2); };
        names.build(1, 8, [&](int n) {
            // The home name is right-aligned so that it ends against the dashes at 142. The away
            // name starts at 168.
            const bool home = n % 2 == 1;
            return std::make_unique<Label>(
                *this, prefix + "t" + std::to_string(n),
                design::caption("Andorra", pixels(home ? kHomeX : kAwayX, y(n), kNameW, 14),
                                home ? Align::Right : Align::Left));
        });
        full.build(1, 8, [&](int n) {
            const bool home = n % 2 == 1;
            return std::make_unique<Label>(
                *this, prefix + "ft" + std::to_string(n),
                design::caption("0", pixels(home ? kFtHomeX : kFtAwayX, y(n), kGoalW, 14),
                                home ? Align::Right : Align::Left));
        });
        half.build(1, 8, [&](int n) {
            const bool home = n % 2 == 1;
            return std::make_unique<Label>(
                *this, prefix + "ht" + std::to_string(n),
                design::caption("0", pixels(home ? kHtHomeX : kHtAwayX, y(n), kHtW, 14),
                                home ? Align::Right : Align::Left));
        });
        // Adds the static captions of each of the four rows. The goal separator takes its name
        // from the prefix, so return row 2 gets "ogoalsep2".
        for (int k = 0; k < 4; ++k) {
            const int row = top + kRowH * k;
            label(dashes[k], design::caption("---", pixels(kDashX, row, kDashW, 14), Align::Center));
            label(brackets[k],
                  design::caption("(       )", pixels(kBracketX, row, kBracketW, 14), Align::Left));
            label(prefix + "goalsep" + std::to_string(k + 1),
                  design::caption("---", pixels(kFtSepX, row, kFtSepW, 14), Align::Center));
        }
    };

    // Each block heading sits 26 pixels above the block's first row.
    label("Label15", design::plate(" Baráže", pixels(8, kFirstLegTop - 26, 120, 18)));
    // The empty prefix makes the first-leg fields t1 … t8, ft1 … ft8 and ht1 … ht8.
    legs("", t, ht, ft, kFirstLegTop, kFirstLegDashes, kFirstLegBrackets);
    label("Label11", design::plate(" Odvety", pixels(8, kReturnLegTop - 26, 120, 18)));
    // The "o" prefix makes the return-leg fields ot1 … ot8, oft1 … oft8 and oht1 … oht8.
    legs("o", ot, oht, oft, kReturnLegTop, kReturnLegDashes, kReturnLegBrackets);

    label("Label2", design::plate("Postupující týmy", pixels(kQualifierX, kQualifierTop - 28, 164, 18)));
    // Qualifier n sits at 52 + 24(n-1), so p12 sits at 316.
    p.build(1, 12, [&](int n) {
        return std::make_unique<Label>(
            *this, "p" + std::to_string(n),
            LabelDesign{
                .caption = "???",
                .at = pixels(kQualifierX, kQualifierTop + kQualifierH * (n - 1), 170, kQualifierH - 2),
                .points = 14.25});
    });

    // Decoration no code touches: rules under the two blocks, and the
    // qualifiers' column boxed.
    for (int top : {kFirstLegTop, kReturnLegTop})
        add(std::make_unique<Line>(
            *this, "rule" + std::to_string(top),
            LineDesign{
                .x1 = px(8), .y1 = px(top + 4 * kRowH + 4), .x2 = px(430), .y2 = px(top + 4 * kRowH + 4)}));
    // The box starts 8 pixels left of and 6 above the column. Its height of 12·24 + 12 = 300 spans
    // 46 to 346, which encloses the last row ending at 338.
    add(std::make_unique<Shape>(
        *this, "Shape1",
        ShapeDesign{.at = pixels(kQualifierX - 8, kQualifierTop - 6, 180, 12 * kQualifierH + 12),
                    .border = colour::White}));
}

}  // namespace balvorin

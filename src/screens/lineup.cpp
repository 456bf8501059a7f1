/*
 * Lays out the line-up screen for both stages: sixteen rows of position, name, two numbers and
 * form, pick buttons beside the rows, team frames and a balance bar over its track. The
 * constructor builds the decor list first through buildDecor, then the row families and the
 * buttons. The stage picks the colours, the logo, the track's left end and whether the home-side
 * fields move down. Row and column places are in twips; the rest are given in pixels through
 * pixels and px.
 */
#include "screens/lineup.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"

namespace balvorin {
namespace {

// Local copies of the class's counts: 11 starters, 5 bench rows, 16 rows in all.
constexpr int kStarters = LineupScreen::kStarters, kBench = LineupScreen::kBench;
constexpr int kRows = LineupScreen::kRows;

// Design captions of the position column, one per row. Row r takes entry r - 1, so rows 12 to 16
// read GK, CB, CM, AM, CF.
constexpr std::array<std::string_view, kRows> kDesignPositions = {
    "GK", "RB", "CB", "LB", "RM", "DM", "AM", "AM", "LM", "CF", "CF", "GK", "CB", "CM", "AM", "CF"};

// Rows stand 360 apart; the bench is set apart from the eleven by a gap.
constexpr int rowTop(int r) {
    // Row 1 starts at 600 and row 11 at 600 + 3600 = 4200. Row 12 starts at 4680 rather than 4560,
    // which leaves room for the white separator at 4530.
    return r <= kStarters ? 600 + 360 * (r - 1) : 4680 + 360 * (r - 12);
}
// Rows are 240 high on a 360 step, so the separators at rowTop + 285 fall in the 120-twip gap; row
// 1 ends at 840 and its separator is at 885.
constexpr int kRowHeight = 240;

// The columns of the rows, left and width, in twips.
constexpr int kPosLeft = 4500, kPosWidth = 480;
// The name column ends at 7200, 30 short of the first number column.
constexpr int kNameLeft = 5010, kNameWidth = 2190;
// The three number columns are 390 wide on a 450 step, leaving 60 between them.
constexpr int kUsLeft = 7230, kOsLeft = 7680, kFormLeft = 8130, kNumberWidth = 390;
// Each pick button is 270 square and starts 45 above its row's top: out1 spans 555 to 825 beside
// row 1's 600 to 840.
constexpr int kButtonLeft = 8640, kButtonSize = 270;
constexpr int kRuleLeft = 4440, kRuleRight = 9030;  // separators across the rows

// The finals frames carry a white border, while the qualification frames have none.
struct Palette {
    Rgb frameFill;
    std::optional<Rgb> frameBorder;
    Rgb benchFill;
    Rgb rule;  // the faint separators between rows
};

// Any stage other than Finals gets the qualification's greens.
Palette paletteOf(LineupScreen::Stage stage) {
    if (stage == LineupScreen::Stage::Finals)
        return {.frameFill = {8, 22, 84},
                .frameBorder = colour::White,
                .benchFill = {20, 40, 112},
                .rule = {58, 82, 150}};
    return {.frameFill = {6, 52, 22},
            .frameBorder = std::nullopt,
            .benchFill = {16, 72, 34},
            .rule = {44, 104, 60}};
}

// Captions, frames, lines and the logo: nothing reads or writes them.
std::vector<std::unique_ptr<Field>> buildDecor(Screen& screen, LineupScreen::Stage stage) {
    const bool finals = stage == LineupScreen::Stage::Finals;
    const Palette palette = paletteOf(stage);
    // Moves a rectangle down 120 only on the finals stage, so each home-side frame and caption
    // follows the fields in the header that use homeSide.
    auto home = [&](Rect r) { return LineupScreen::homeSide(stage, r); };
    std::vector<std::unique_ptr<Field>> decor;
    auto frame = [&](const char* name, Rect at) {
        decor.push_back(std::make_unique<Shape>(
            screen, name, ShapeDesign{.at = at, .fill = palette.frameFill, .border = palette.frameBorder}));
    };
    auto box = [&](const char* name, Rect at, Rgb fill, std::optional<Rgb> border, ShapeKind kind) {
        decor.push_back(std::make_unique<Shape>(
            screen, name, ShapeDesign{.at = at, .shape = kind, .fill = fill, .border = border}));
    };
    auto caption = [&](const char* name, const char* text, Rect at, Align align = Align::Left) {
        decor.push_back(
            std::make_unique<Label>(screen, name, LabelDesign{.caption = text, .at = at, .align = align}));
    };
    // Lines are named Line1, Line2, … in call order, so adding or moving a line call renames every
    // later line.
    int lines = 0;
    auto line = [&](int x1, int y, int x2, Rgb colour) {
        decor.push_back(
            std::make_unique<Line>(screen, "Line" + std::to_string(++lines),
                                   LineDesign{.x1 = x1, .y1 = y, .x2 = x2, .y2 = y, .colour = colour}));
    };

    // Frames in drawing order: each one lies over those before it, and all
    // of them under the bar.
    frame("Shape1", pixels(288, 8, 322, 420));  // the rows
    // Added after Shape1, so the bench panel lies over the rows frame.
    box("Shape10", pixels(292, 304, 314, 122), palette.benchFill, std::nullopt, ShapeKind::Rounded);
    frame("Shape2", home(pixels(40, 70, 236, 160)));  // home side
    frame("Shape3", pixels(40, 268, 236, 160));       // away side
    frame("Shape4", pixels(40, 436, 150, 58));        // formation
    frame("Shape5", pixels(198, 450, 282, 44));       // balance
    // This box surrounds flag1 by one pixel on each side (83,99 149×100 around 84,100 147×98).
    // Both go through homeSide, so on the finals stage they move down together.
    box("Shape6", home(pixels(83, 99, 149, 100)), colour::Black, colour::White, ShapeKind::Rectangle);
    box("Shape7", pixels(83, 297, 149, 100), colour::Black, colour::White, ShapeKind::Rectangle);
    box("Shape8", home(pixels(136, 235, 44, 19)), palette.frameFill, colour::White, ShapeKind::Rounded);
    // The track under the bar, a little longer than the widest bar.
    box("Shape9", Rect{finals ? 4095 - 15 : 4100 - 20, 6945, 2175, 255}, colour::Black, std::nullopt,
        ShapeKind::Rectangle);

    // The stage picks the logo picture, while its place is the same for both.
    decor.push_back(std::make_unique<Picture>(
        screen, "Image1",
        PictureDesign{.picture = finals ? "design:lineup-logo-finals" : "design:lineup-logo",
                      .at = pixels(58, 5, 200, 60)}));

    caption("Label4", "Soupiska ČR", pixels(300, 14, 160, 16));
    // Column headings sit at 210, above row 1, with the same left and width as their number
    // columns.
    caption("Label88", "US", Rect{kUsLeft, 210, kNumberWidth, kRowHeight}, Align::Center);
    caption("Label89", "OS", Rect{kOsLeft, 210, kNumberWidth, kRowHeight}, Align::Center);
    caption("Label90", "F", Rect{kFormLeft, 210, kNumberWidth, kRowHeight}, Align::Center);
    caption("Label15", "Domácí tým", home(pixels(44, 76, 228, 16)), Align::Center);
    caption("Label14", "vs.", home(pixels(136, 237, 44, 16)), Align::Center);
    caption("Label2", "Hostující tým", pixels(44, 274, 228, 16), Align::Center);
    caption("Label23", "Herní taktika", pixels(44, 441, 142, 16), Align::Center);
    caption("Label3", "obrana", pixels(200, 465, 47, 16), Align::Right);
    caption("Label5", "útok", pixels(443, 465, 34, 16));

    line(kRuleLeft, 510, kRuleRight, colour::White);  // under the column headings
    // Among the starters, separators go below rows 1 to 10 only; row 11 is closed by the white
    // line at 4530.
    for (int r = 1; r < kStarters; ++r) line(kRuleLeft, rowTop(r) + 285, kRuleRight, palette.rule);
    line(kRuleLeft, 4530, kRuleRight, colour::White);  // the eleven above, the bench below
    // Bench separators go below rows 12 to 15, and none goes below row 16.
    for (int r = kStarters + 1; r < kRows; ++r) line(kRuleLeft, rowTop(r) + 285, kRuleRight, palette.rule);
    // Only the top of this zero-height rectangle is used, so the finals shift of 120 reaches the
    // two lines beside "vs.".
    const int vs = home(pixels(136, 244, 44, 0)).top;  // beside "vs."
    line(px(56), vs, px(130), colour::White);
    line(px(186), vs, px(260), colour::White);
    line(px(60), home(pixels(60, 95, 196, 0)).top, px(256), palette.rule);  // under the headings
    // This line is not passed through home, because it belongs to the away frame, which does not
    // move.
    line(px(60), px(293), px(256), palette.rule);
    return decor;
}

}  // namespace

// decor_ is built in the initializer list, before the body creates the rows and buttons. So the
// frames exist before these fields, as the header's member order requires.
LineupScreen::LineupScreen(Game& game, std::string screenName, Stage stage)
    : Screen(game, std::move(screenName),
             stage == Stage::Finals
                 ? ScreenDesign{.background = "design:bg-finals", .stage = colour::FinalsBlue}
                 : ScreenDesign{.background = "design:bg-qualification"}),
      stage_(stage),
      decor_(buildDecor(*this, stage)) {
    // Builds one column of 16 labels named prefix1 … prefix16. Each label is enabled only for rows
    // 1 to 11, so the bench rows start disabled.
    auto column = [&](Family<Label>& family, const char* prefix, int left, int width, Align align,
                      auto designCaption) {
        family.build(1, kRows, [&](int r) {
            return std::make_unique<Label>(*this, prefix + std::to_string(r),
                                           LabelDesign{.caption = std::string(designCaption(r)),
                                                       .at = Rect{left, rowTop(r), width, kRowHeight},
                                                       .align = align,
                                                       .enabled = r <= kStarters});
        });
    };
    column(pos, "pos", kPosLeft, kPosWidth, Align::Left, [](int r) { return kDesignPositions[r - 1]; });
    column(name, "name", kNameLeft, kNameWidth, Align::Left, [](int) { return "NAME_OF_THE_PLAYER"; });
    column(us, "us", kUsLeft, kNumberWidth, Align::Center, [](int) { return "00"; });
    column(os, "os", kOsLeft, kNumberWidth, Align::Center, [](int) { return "00"; });
    column(f, "f", kFormLeft, kNumberWidth, Align::Center, [](int) { return "0"; });

    // Eleven out buttons on the row step: out11 starts at 555 + 3600 = 4155, 45 above row 11's
    // 4200.
    out.build(1, kStarters, [&](int k) {
        return std::make_unique<Picture>(
            *this, "out" + std::to_string(k),
            PictureDesign{.picture = "design:arrow-right",
                          .at = Rect{kButtonLeft, 555 + 360 * (k - 1), kButtonSize, kButtonSize}});
    });
    // Five in buttons from 4635, 45 above row 12's 4680. Each starts disabled, like the bench
    // rows.
    in.build(1, kBench, [&](int j) {
        return std::make_unique<Picture>(
            *this, "in" + std::to_string(j),
            PictureDesign{.picture = "design:arrow-left",
                          .at = Rect{kButtonLeft, 4635 + 360 * (j - 1), kButtonSize, kButtonSize},
                          .enabled = false});
    });
}

// Both screens share one design and differ only in their name and stage.
QualificationLineup::QualificationLineup(Game& game)
    : LineupScreen(game, std::string(kName), Stage::Qualification) {}

FinalsLineup::FinalsLineup(Game& game) : LineupScreen(game, std::string(kName), Stage::Finals) {}

}  // namespace balvorin

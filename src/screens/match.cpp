#include "screens/match.h"

#include <optional>
#include <string>
#include <utility>

namespace balvorin {
namespace {

// The event slots stand in rows, home on the left half and away on the
// right half; slot 1 and slot 11 are the top rows.
constexpr int kSlotTop = 5040, kSlotStep = 240;
constexpr int kSlotHeight = 240, kIconSize = 225;
constexpr int kMinuteWidth = 285, kNameWidth = 2025;

struct SlotColumns {
    int minute, name, icon;  // Left of textminuta<k>, textname<k>, i<k>
};
constexpr SlotColumns kHome{480, 840, 2880}, kAway{6600, 6960, 9000};

const SlotColumns& columns(int slot) {
    return slot < 10 ? kHome : kAway;
}
int slotTop(int slot) {
    return kSlotTop + kSlotStep * ((slot < 10 ? slot : slot - 10) - 1);
}

// The speed bar's blocks, one per level.
constexpr int kBlockLeft = 4200, kBlockStep = 600, kBlockTop = 1080, kBlockWidth = 615, kBlockHeight = 135;

// A pixel's centre in twips, so that a line of odd thickness lands on whole pixels.
constexpr int mid(int pixel) {
    return px(pixel) + kTwipsPerPixel / 2;
}

// A grey like that of the desktop's own window frames.
constexpr Rgb kFrameGrey{192, 192, 192};

// Decoration: frames round the regions, rules under the column headings, a
// black mount round the venue picture, corner marks.
std::vector<std::unique_ptr<Field>> buildDecor(Screen& screen, MatchScreen::Stage stage) {
    std::vector<std::unique_ptr<Field>> decor;
    int n = 0;
    auto decorName = [&n] { return "decor" + std::to_string(++n); };
    auto frame = [&](Rect r) {
        decor.push_back(std::make_unique<Shape>(
            screen, decorName(), ShapeDesign{.at = r, .fill = std::nullopt, .border = colour::White}));
    };
    auto line = [&](int x1, int y1, int x2, int y2, Rgb c, int thickness = 1) {
        decor.push_back(std::make_unique<Line>(
            screen, decorName(),
            LineDesign{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = c, .thickness = thickness}));
    };

    frame(pixels(248, 36, 380, 54));    // speed
    frame(pixels(22, 104, 196, 136));   // home team
    frame(pixels(432, 104, 196, 136));  // away team
    frame(pixels(246, 112, 158, 66));   // possession
    frame(pixels(262, 198, 128, 36));   // minute
    frame(pixels(70, 245, 120, 40));    // home score
    frame(pixels(454, 245, 120, 40));   // away score
    frame(pixels(227, 270, 196, 148));  // venue
    frame(pixels(22, 300, 196, 188));   // home events
    frame(pixels(432, 300, 196, 188));  // away events
    decor.push_back(std::make_unique<Shape>(
        screen, decorName(),
        ShapeDesign{.at = {MatchScreen::quitLeft(stage) - px(1), px(1), px(18), px(20)},
                    .shape = ShapeKind::Rectangle,
                    .fill = std::nullopt,
                    .border = colour::White}));

    // The possession bar the marker runs along.
    decor.push_back(std::make_unique<Shape>(screen, decorName(),
                                            ShapeDesign{.at = {3840, 2280, 2000, 255},
                                                        .shape = ShapeKind::Rectangle,
                                                        .fill = colour::Black,
                                                        .border = kFrameGrey}));

    // Three pixels of black round the venue picture, just outside it.
    const int picLeft = MatchScreen::kVenueAt.left / kTwipsPerPixel,
              picTop = MatchScreen::kVenueAt.top / kTwipsPerPixel;
    const int picRight = picLeft + MatchScreen::kVenueAt.width / kTwipsPerPixel;
    const int picBottom = picTop + MatchScreen::kVenueAt.height / kTwipsPerPixel;
    line(px(picLeft - 3), mid(picTop - 2), px(picRight + 3), mid(picTop - 2), colour::Black, 3);
    line(px(picLeft - 3), mid(picBottom + 1), px(picRight + 3), mid(picBottom + 1), colour::Black, 3);
    line(mid(picLeft - 2), px(picTop - 3), mid(picLeft - 2), px(picBottom + 3), colour::Black, 3);
    line(mid(picRight + 1), px(picTop - 3), mid(picRight + 1), px(picBottom + 3), colour::Black, 3);

    line(px(30), mid(331), px(210), mid(331), colour::White);   // home column headings
    line(px(440), mid(331), px(620), mid(331), colour::White);  // away column headings

    // Corner marks: a white L with a shorter grey one inside it.
    auto corner = [&](int x, int y, int dx, int dy) {
        line(mid(x), mid(y), mid(x + dx * 14), mid(y), colour::White);
        line(mid(x), mid(y), mid(x), mid(y + dy * 14), colour::White);
        line(mid(x + dx * 3), mid(y + dy * 3), mid(x + dx * 10), mid(y + dy * 3), kFrameGrey);
        line(mid(x + dx * 3), mid(y + dy * 3), mid(x + dx * 3), mid(y + dy * 10), kFrameGrey);
    };
    corner(4, 495, 1, -1);
    corner(645, 495, -1, -1);
    return decor;
}

}  // namespace

MatchScreen::MatchScreen(Game& game, std::string name, Stage stage)
    : Screen(game, std::move(name),
             stage == Stage::Qualification
                 ? ScreenDesign{.height = 499, .background = "design:bg-qualification"}
                 : ScreenDesign{.background = "design:bg-finals",
                                .stage = colour::FinalsBlue,
                                .title = "BLVR - Mistrovství světa"}),
      stage_(stage),
      decor_(buildDecor(*this, stage)) {
    // The slot families skip 10: built in two runs, home then away.
    auto slots = [](auto& family, auto make) {
        family.build(1, 9, make);
        family.build(11, 19, make);
    };
    slots(textminuta, [this](int k) {
        return std::make_unique<Label>(
            *this, "textminuta" + std::to_string(k),
            match::value("", {columns(k).minute, slotTop(k), kMinuteWidth, kSlotHeight}, Align::Center));
    });
    slots(textname, [this](int k) {
        return std::make_unique<Label>(
            *this, "textname" + std::to_string(k),
            match::value("", {columns(k).name, slotTop(k), kNameWidth, kSlotHeight}, Align::Left));
    });
    slots(i, [this](int k) {
        return std::make_unique<Picture>(
            *this, "i" + std::to_string(k),
            PictureDesign{.picture = "design:ball-icon",
                          .at = {columns(k).icon, slotTop(k), kIconSize, kIconSize},
                          .visible = false});
    });

    z.build(1, 8, [this](int n) { return std::make_unique<TextField>(*this, "z" + std::to_string(n), "0"); });

    spdBlock.build(1, 5, [this](int n) {
        return std::make_unique<Shape>(
            *this, "spd" + std::to_string(n),
            ShapeDesign{.at = {kBlockLeft + kBlockStep * (n - 1), kBlockTop, kBlockWidth, kBlockHeight},
                        .shape = ShapeKind::Rectangle,
                        .fill = colour::Green,
                        .border = std::nullopt,
                        .visible = n <= 3});
    });
}

QualificationMatch::QualificationMatch(Game& game)
    : MatchScreen(game, std::string(kName), Stage::Qualification) {}

FinalsMatch::FinalsMatch(Game& game) : MatchScreen(game, std::string(kName), Stage::Finals) {}

}  // namespace balvorin

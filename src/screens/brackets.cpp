/*
 * Builds the two knock-out bracket screens. The shared constructor first pushes the title picture,
 * one frame per stage and the badge into decor_; each derived constructor then calls buildSlots
 * once per stage and buildRow once per tie. Every caption's position comes from the screen's
 * Columns table and a row top worked out from the slot or tie number: an odd slot sits on the left
 * of its row, an even one on the right. Goal captions start as "x", and the decor labels take
 * numbers that follow on from the pictures and frames already in decor_.
 */
#include "screens/brackets.h"

#include <array>

#include "app/venues.h"

namespace balvorin {
namespace {

// Twips in Columns order: letter, venue, firstEnd, separator, second, fullTime1, fullTime2,
// halfTimeBracket, halfTime1, halfTime2.
constexpr bracket::Columns kRoundOf16Columns{480, 840, 5850, 5955, 6120, 8175, 8430, 8700, 8775, 8985};
// `medal2`'s columns stand 45 twips to the right of `medal`'s.
constexpr bracket::Columns kSemiFinalsColumns{525, 885, 5895, 6000, 6165, 8220, 8475, 8745, 8820, 9030};

// Every caption in a row shares this height, so rows 360 twips apart leave a 165-twip gap.
constexpr int kRowHeight = 195;
constexpr int kLetterWidth = 240;
constexpr int kVenueWidth = 3450;
// A left-side team label starts kTeamWidth before firstEnd, so in the round of 16 it starts at
// 5850 - 1800 = 4050.
constexpr int kTeamWidth = 1800;
constexpr int kGoalWidth = 255;
constexpr int kHalfTimeWidth = 210;

// The three dashes of a row fall between the team names, between the
// full-time goals and between the half-time goals.
constexpr std::string_view kSeparator = "-                                             -          -";
constexpr std::string_view kHalfTimeBracket = "(       )";
// The first caption of every full-time and half-time goal label.
constexpr std::string_view kNotPlayed = "x";

// The round-of-16 captions in slot order. Slots 2k - 1 and 2k share row k, so row 1 reads A1
// against H2.
constexpr std::array<std::string_view, 16> kGroupPlaces = {"A1", "H2", "H1", "A2", "B1", "G2", "G1", "B2",
                                                           "C1", "F2", "F1", "C2", "D1", "E2", "E1", "D2"};
// Eight captions fill four quarter-final rows, two teams to a row.
constexpr std::array<std::string_view, 8> kQuarterFinalists = {"vítěz I", "vítěz P", "vítěz J", "vítěz O",
                                                               "vítěz K", "vítěz N", "vítěz L", "vítěz M"};
constexpr std::array<std::string_view, 4> kSemiFinalists = {"vítěz Q", "vítěz T", "vítěz R", "vítěz S"};
constexpr std::array<std::string_view, 2> kThirdPlace = {"poražený U", "poražený V"};
constexpr std::array<std::string_view, 2> kFinalists = {"vítěz U", "vítěz V"};

// Indexed by tie number minus 1 in the round-of-16 constructor, so tie k's venue goes to stad<k>.
constexpr std::array<std::string_view, 12> kRoundOf16Venues = {
    venue::Dortmund,  venue::Gelsenkirchen, venue::Munchen,       venue::Hamburg,
    venue::Frankfurt, venue::Nurnberg,      venue::Stuttgart,     venue::Berlin,
    venue::Dortmund,  venue::Berlin,        venue::Gelsenkirchen, venue::Munchen};
constexpr std::array<std::string_view, 4> kSemiFinalsVenues = {venue::Gelsenkirchen, venue::Munchen,
                                                               venue::Dortmund, venue::Berlin};
// One letter per tie: tie k takes the character at k - 1.
constexpr std::string_view kRoundOf16Letters = "IJKLMNOPQRST";

// The rows of a stage: slots 2k - 1 and 2k share row k, `step` apart.
std::function<int(int)> rows(int firstTop, int step) {
    // Integer division pairs the slots. With rows(2160, 360), slots 1 and 2 sit at 2160 and slot 3
    // at 2520. A step of 0 puts every slot in one row.
    return [=](int slot) { return firstTop + step * ((slot - 1) / 2); };
}

// For example, ("tq", 3) gives "tq3".
std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

}  // namespace

// columns_ is set here, before the derived constructor body runs, because buildSlots and buildRow
// read it.
BracketScreen::BracketScreen(Game& game, std::string name, bracket::Columns columns,
                             std::initializer_list<Rect> frames)
    : Screen(game, std::move(name),
             {.background = "design:bg-knockout",
              .stage = colour::KnockoutRed,
              .title = "BLVR - Mistrovství světa"}),
      columns_(columns) {
    // The title lettering, a frame round each stage's rows and the
    // tournament's badge in its ring of flags (the victory screen's two
    // pictures). The ring's lowest flags reach over the first frame's top
    // edge, so the badge lies above the frames.
    decor_.push_back(std::make_unique<Picture>(
        *this, "Image1", PictureDesign{.picture = "design:title-knockout", .at = pixels(0, 0, 270, 112)}));
    // Image1 is already in decor_, so the frames are named frame1, frame2 and so on.
    for (const Rect& at : frames)
        decor_.push_back(std::make_unique<Shape>(*this, numbered("frame", static_cast<int>(decor_.size())),
                                                 ShapeDesign{.at = at, .border = colour::White}));
    decor_.push_back(std::make_unique<Picture>(
        *this, "Image2", PictureDesign{.picture = "design:victory-emblem", .at = pixels(368, 0, 270, 150)}));
}

void BracketScreen::buildSlots(bracket::SlotFamilies slots, std::array<std::string_view, 3> names,
                               std::span<const std::string_view> captions,
                               const std::function<int(int)>& rowTop) {
    // Slot n takes captions[n - 1], so the three families are built for slots 1 to count.
    const int count = static_cast<int>(captions.size());
    const bracket::Columns& c = columns_;
    // An odd slot is right-aligned and ends at firstEnd; an even slot starts at second.
    // Round-of-16 slot 1 therefore covers 4050 to 5850 at top 2160.
    slots.team.build(1, count, [&](int n) {
        const bool first = n % 2 == 1;
        const Rect at = first ? Rect{c.firstEnd - kTeamWidth, rowTop(n), kTeamWidth, kRowHeight}
                              : Rect{c.second, rowTop(n), kTeamWidth, kRowHeight};
        return std::make_unique<Label>(
            *this, numbered(names[0], n),
            design::caption(std::string(captions[n - 1]), at, first ? Align::Right : Align::Left));
    });
    // Odd slots take the first full-time column and even slots the second, so both goals of a tie
    // share one row.
    slots.fullTime.build(1, count, [&](int n) {
        const int left = n % 2 == 1 ? c.fullTime1 : c.fullTime2;
        return std::make_unique<Label>(
            *this, numbered(names[1], n),
            design::caption(std::string(kNotPlayed), {left, rowTop(n), kGoalWidth, kRowHeight}));
    });
    // The half-time goals split the same way into halfTime1 and halfTime2.
    slots.halfTime.build(1, count, [&](int n) {
        const int left = n % 2 == 1 ? c.halfTime1 : c.halfTime2;
        return std::make_unique<Label>(
            *this, numbered(names[2], n),
            design::caption(std::string(kNotPlayed), {left, rowTop(n), kHalfTimeWidth, kRowHeight}));
    });
}

// Each call builds the single member numbered letterNumber in letters and the single member
// venueNumber in venues. The dashes and brackets go into decor_.
void BracketScreen::buildRow(Family<Label>& letters, int letterNumber, std::string_view letter,
                             Family<Label>& venues, int venueNumber, std::string_view venue, int top) {
    const bracket::Columns& c = columns_;
    letters.build(letterNumber, letterNumber, [&](int n) {
        return std::make_unique<Label>(
            *this, numbered("Label", n),
            design::caption(std::string(letter), {c.letter, top, kLetterWidth, kRowHeight}));
    });
    venues.build(venueNumber, venueNumber, [&](int n) {
        return std::make_unique<Label>(
            *this, numbered("stad", n),
            design::value(std::string(venue), {c.venue, top, kVenueWidth, kRowHeight}));
    });
    // The number is the current decor_ size plus 1. The round of 16 already holds Image1, two
    // frames and Image2, so its first decor label is decor5.
    auto decor = [&](std::string_view text, int left, int width) {
        decor_.push_back(
            std::make_unique<Label>(*this, numbered("decor", static_cast<int>(decor_.size()) + 1),
                                    design::caption(std::string(text), {left, top, width, kRowHeight})));
    };
    decor(kSeparator, c.separator, c.halfTime2 - c.separator);
    // The bracket text has a fixed width of 600 twips, whatever the columns are.
    decor(kHalfTimeBracket, c.halfTimeBracket, 600);
}

RoundOf16Screen::RoundOf16Screen(Game& game)
    : BracketScreen(game, std::string(kName), kRoundOf16Columns,
                    {pixels(20, 131, 610, 200), pixels(20, 355, 610, 107)}) {
    // 16 slots make 8 rows, from 2160 down to 2160 + 7 × 360 = 4680.
    buildSlots({t, ft, ht}, {"t", "ft", "ht"}, kGroupPlaces, rows(2160, 360));
    // 8 slots make 4 rows, from 5520 to 6600.
    buildSlots({tq, qft, qht}, {"tq", "qft", "qht"}, kQuarterFinalists, rows(5520, 360));
    for (int k = 1; k <= 12; ++k) {
        // This must match the rows passed to buildSlots: ties 1 to 8 line up with the round-of-16
        // rows and ties 9 to 12 with the quarter-final rows. For example, k = 10 gives 5520 + 360
        // = 5880.
        const int top = k <= 8 ? 2160 + 360 * (k - 1) : 5520 + 360 * (k - 9);
        const int letterNumber = k <= 8 ? 41 + k : 115 + k;  // Label42 … Label49, Label124 … Label127
        // The venue family is numbered by tie, stad1 to stad12, unlike the letters.
        buildRow(tieLetter, letterNumber, kRoundOf16Letters.substr(k - 1, 1), stad, k,
                 kRoundOf16Venues[k - 1], top);
    }
}

SemiFinalsScreen::SemiFinalsScreen(Game& game)
    : BracketScreen(game, std::string(kName), kSemiFinalsColumns,
                    {pixels(20, 139, 610, 95), pixels(20, 275, 610, 45), pixels(20, 339, 610, 45)}) {
    // Four semi-final slots make two rows, at 2640 and 3120.
    buildSlots({tq, qft, qht}, {"tq", "qft", "qht"}, kSemiFinalists, rows(2640, 480));
    // Step 0 puts both third-place slots in the row at 4440; the final, below, does the same at
    // 5400.
    buildSlots({bt, bft, bht}, {"bt", "bft", "bht"}, kThirdPlace, rows(4440, 0));
    buildSlots({ft, fft, fht}, {"ft", "fft", "fht"}, kFinalists, rows(5400, 0));
    struct RowDesign {
        int letterNumber;
        std::string_view letter;
        int top;
    };
    // Each row's top repeats a row top from buildSlots above: 2640, 2640 + 480, 4440 and 5400.
    constexpr std::array<RowDesign, 4> kRows = {
        {{43, "U", 2640}, {45, "V", 3120}, {124, "W", 4440}, {126, "X", 5400}}};
    for (int k = 1; k <= 4; ++k) {
        const RowDesign& r = kRows[k - 1];
        // Ties U to X get venues stad1 to stad4 in order.
        buildRow(tieLetter, r.letterNumber, r.letter, stad, k, kSemiFinalsVenues[k - 1], r.top);
    }
}

}  // namespace balvorin

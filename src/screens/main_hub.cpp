#include "screens/main_hub.h"

#include <array>

#include "app/groups.h"
#include "app/venues.h"

namespace balvorin {
namespace {

// The framing dashes around the emblem. Going clockwise from the top left
// corner the two sets alternate a1, b1, a2, b2, …: eight dashes along the
// top, five down the right, eight back along the bottom, five up the left.
constexpr int kFrameLeft = 4200, kFrameTop = 2400, kFrameWidth = 3960, kFrameHeight = 1920;
constexpr int kEdgeDash = 360, kEdgeStep = 480, kEdgeMargin = 120;
constexpr int kSideDash = 310, kSideStep = 402;

LineDesign dash(int clockwise, Rgb colour, bool visible) {
    LineDesign d{.colour = colour, .thickness = 3, .visible = visible};
    const int right = kFrameLeft + kFrameWidth, bottom = kFrameTop + kFrameHeight;
    if (clockwise < 8) {  // top, left to right
        d.x1 = kFrameLeft + kEdgeMargin + clockwise * kEdgeStep;
        d.x2 = d.x1 + kEdgeDash;
        d.y1 = d.y2 = kFrameTop;
    } else if (clockwise < 13) {  // right side, downwards
        d.x1 = d.x2 = right;
        d.y1 = kFrameTop + (clockwise - 8) * kSideStep;
        d.y2 = d.y1 + kSideDash;
    } else if (clockwise < 21) {  // bottom, right to left
        d.x1 = right - kEdgeMargin - (clockwise - 13) * kEdgeStep;
        d.x2 = d.x1 - kEdgeDash;
        d.y1 = d.y2 = bottom;
    } else {  // left side, upwards
        d.x1 = d.x2 = kFrameLeft;
        d.y1 = bottom - (clockwise - 21) * kSideStep;
        d.y2 = d.y1 - kSideDash;
    }
    return d;
}

// Dashes hidden at design, so that the first blink shows the pattern.
bool visibleAtDesign(char set, int n) {
    if (set == 'a') return n != 2 && n != 4 && n != 8 && n != 10 && n != 13;
    return n != 5;
}

}  // namespace

MainHub::MainHub(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-qualification"}),
      decor_(hub::buildHubDecor(*this, {.banner = "design:logo",
                                        .emblem = "design:emblem-tournament",
                                        .emblemAt = pixels(352, 169, 120, 110),
                                        .boxLine3 = "Stadion :",
                                        .boxValue3 = std::string(venue::Letna),
                                        .tableRows = 7,
                                        .playedOf = "zápasů z ",
                                        .playedTotal = "14",
                                        .playedTotalLeft = 392,
                                        .groupHeading = true})) {
    hub::buildGroupTable(*this, tn, pts, groups::A);
    auto lanes = [&](Family<Line>& family, char set, Rgb colour) {
        family.build(1, 13, [&](int n) {
            int clockwise = 2 * (n - 1) + (set == 'a' ? 0 : 1);
            return std::make_unique<Line>(*this, "lane" + std::to_string(n) + set,
                                          dash(clockwise, colour, visibleAtDesign(set, n)));
        });
    };
    lanes(lane_a, 'a', colour::Yellow);
    lanes(lane_b, 'b', colour::White);
}

}  // namespace balvorin

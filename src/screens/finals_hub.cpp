/*
 * Builds the finals hub from the shared hub layout. The base screen gets the finals background and
 * blue; the hub helper builds the boxes, banner and emblem into decor_ with finals options; and
 * the group table labels tn and pts are then filled from four design names.
 */
#include "screens/finals_hub.h"

#include <array>

namespace balvorin {

// decor_ is set up in the initialiser list, so its boxes exist before the constructor body builds
// the group table. The options ask for a four-row table, a "played of 3" count and no group
// heading from the helper.
FinalsHub::FinalsHub(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-finals", .stage = colour::FinalsBlue}),
      decor_(hub::buildHubDecor(*this, {.banner = "design:banner-finals",
                                        .emblem = "design:emblem-oval",
                                        .emblemAt = pixels(312, 164, 200, 120),
                                        .boxLine3 = "Kapitán :",
                                        .boxValue3 = std::string(hub::kCaptain),
                                        .tableRows = 4,
                                        .playedOf = "zápasů ze ",
                                        .playedTotal = "3",
                                        .playedTotalLeft = 398,
                                        .groupHeading = false})) {
    // The names the table shows at design time, in slot order tn1 to tn4.
    constexpr std::array<std::string_view, 4> kDesignGroup = {"Andorra", "Arménie", "Česká republika",
                                                              "Finsko"};
    // Builds tn and pts for as many rows as there are names, here four.
    hub::buildGroupTable(*this, tn, pts, kDesignGroup);
}

}  // namespace balvorin

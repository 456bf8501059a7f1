/*
 * Builds the fixed-size start screen and adds five decorative pictures, kept alive in decor_.
 */
#include "screens/start.h"

#include <memory>
#include <string>

namespace balvorin {

StartScreen::StartScreen(Game& game)
    : Screen(game, std::string(kName), {.width = 280, .height = 420, .background = "design:bg-start"}) {
    const PictureDesign decor[] = {
        {.picture = "design:logo", .at = pixels(40, 24, 200, 60)},
        {.picture = "design:trophy", .at = pixels(110, 96, 60, 90)},
        {.picture = "design:emblem-tournament", .at = pixels(80, 292, 120, 110)},
        {.picture = "design:medal-silver", .at = pixels(24, 366, 30, 40)},
        {.picture = "design:medal-gold", .at = pixels(226, 366, 30, 40)},
    };
    // The counter names the pictures decor1 to decor5 in array order, giving each a distinct field
    // name.
    int n = 0;
    for (const PictureDesign& d : decor)
        decor_.push_back(std::make_unique<Picture>(*this, "decor" + std::to_string(++n), d));
}

}  // namespace balvorin

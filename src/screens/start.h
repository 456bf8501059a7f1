// The first screen of the program: its picture button opens the
// qualification hub, its "x" ends the program.
#pragma once

#include <memory>
#include <vector>

#include "app/screen.h"

namespace balvorin {

class StartScreen : public Screen {
public:
    static constexpr std::string_view kName = "start";
    explicit StartScreen(Game& game);

    Picture Image3{*this, "Image3", {.picture = "design:start-button", .at = pixels(75, 222, 130, 40)}};
    Label Label2{*this,
                 "Label2",
                 {.caption = "x",
                  .at = pixels(256, 0, 20, 26),
                  .colour = colour::Black,
                  .align = Align::Center,
                  .points = 14.25}};

private:
    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin

// The finals standings screen: the draw, then the eight groups by points.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/failure.h"
#include "app/screen.h"

namespace balvorin {

class FinalsTablesScreen : public Screen {
public:
    static constexpr std::string_view kName = "mstables";
    explicit FinalsTablesScreen(Game& game)
        : Screen(game, std::string(kName), {.background = "design:bg-finals", .stage = colour::FinalsBlue}) {
        for (char g = 'a'; g <= 'h'; ++g)
            names_[static_cast<std::size_t>(g - 'a')].build(1, 4, [&](int n) {
                return std::make_unique<Label>(
                    *this, std::string("t_") + g + "_" + std::to_string(n),
                    LabelDesign{.caption = "Andorra",
                                .at = pixels(24 + 156 * ((g - 'a') % 4),
                                             168 + 160 * ((g - 'a') / 4) + 16 * (n - 1), 140, 13)});
            });
    }

    // Team name at position n (1 … 4) of group g ('a' … 'h'): mstables.t_<g>_<n>.
    Label& t(char group, int n) const {
        if (group < 'a' || group > 'h') throw GameFailure(std::string("Skupina ") + group + " neexistuje.");
        return names_[static_cast<std::size_t>(group - 'a')][n];
    }

    TextField max{*this, "max", "0"};

private:
    std::array<Family<Label>, 8> names_;
};

}  // namespace balvorin

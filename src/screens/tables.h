// The qualification standings screen: the eight groups by points, position
// 1 at the top, teams level on points in master order.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/design.h"
#include "app/screen.h"

namespace balvorin {

class TablesScreen : public Screen {
public:
    static constexpr std::string_view kName = "tables";
    explicit TablesScreen(Game& game);

    // Team name and points at position n of group g ('a' … 'h'):
    // tables.t_<g>_<n>, tables.b_<g>_<n>.
    Label& t(char group, int n) const;
    Label& b(char group, int n) const;

    Label datex{*this,
                "datex",
                {.caption = "Tabulky po I. kole",
                 .at = pixels(240, 464, 169, 17),
                 .colour = colour::Yellow,
                 .align = Align::Center,
                 .backdrop = true}};
    Label Label13{*this, "Label13", design::plate("Zápasy", pixels(120, 459, 113, 25))};
    Label Label8{*this, "Label8", design::plate("Hlavní menu", pixels(416, 459, 113, 25))};
    TextField Text1{*this, "Text1", "Text1"};  // exchange scratch of the sort
    TextField Text2{*this, "Text2", "Text2"};
    TextField max{*this, "max", "0"};  // "1": the results are only being looked at again

private:
    std::array<Family<Label>, 8> names_;
    std::array<Family<Label>, 8> points_;
    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin

// The draw pots `msteams`, never shown: the 32 finalists in four pots of
// eight, from which the finals groups are drawn, and the draw's scratch
// field.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/failure.h"
#include "app/screen.h"

namespace balvorin {

class DrawPots : public Screen {
public:
    static constexpr std::string_view kName = "msteams";
    static constexpr int kPots = 4, kSlots = 8;

    explicit DrawPots(Game& game) : Screen(game, std::string(kName), {.store = true}) {
        for (int pot = 1; pot <= kPots; ++pot)
            pots_[static_cast<std::size_t>(pot - 1)].build(1, kSlots, [&](int n) {
                return std::make_unique<TextField>(
                    *this, "q" + std::to_string(pot) + "_" + std::to_string(n),
                    std::string(kDesign[static_cast<std::size_t>(pot - 1)][static_cast<std::size_t>(n - 1)]));
            });
    }

    // Slot n of pot p: msteams.q<p>_<n>.
    TextField& q(int pot, int n) const {
        if (pot < 1 || pot > kPots) throw GameFailure("Koš " + std::to_string(pot) + " neexistuje.");
        return pots_[static_cast<std::size_t>(pot - 1)][n];
    }

    // The index of the current pick or group draw.
    TextField team{*this, "team", ""};

private:
    // The fixed finalists stand in their slots from the start; the other
    // texts only say whose place a slot keeps until the field is filled.
    static constexpr std::array<std::array<std::string_view, kSlots>, kPots> kDesign{{
        {"Brazílie", "Argentina", "Německo", "Evropa - skupina 4", "Evropa - skupina 1", "Evropa - skupina 7",
         "Evropa - skupina 5", "Evropa - skupina 6"},
        {"Nigérie", "Evropa - skupina 2", "Evropa - skupina 3", "Evropa - skupina 8", "Evropa - baráž 1",
         "Evropa - baráž 2", "Evropa - baráž 3", "Evropa - baráž 4"},
        {"3. tým JA", "4.tým JA", "Senegal", "4.tým AFRIKY", "Japonsko", "Čína", "Korea", "Kamerun"},
        {"Austrálie", "5. tým Asie", "3.tým SSA", "5.tým AFRIKY", "4.tým Asie", "1. tým SSA", "2. tým SSA",
         "5. tým JA"},
    }};

    std::array<Family<TextField>, kPots> pots_;
};

}  // namespace balvorin

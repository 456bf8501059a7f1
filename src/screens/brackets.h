// The knock-out bracket screens: `medal` for the round of 16 and the
// quarter-finals, `medal2` for the semi-finals, the match for third place
// and the final.
#pragma once

#include "app/screen.h"

namespace balvorin {

class BracketScreen : public Screen {
public:
    BracketScreen(Game& game, std::string name)
        : Screen(game, std::move(name),
                 {.background = "design:bg-knockout",
                  .stage = colour::KnockoutRed,
                  .title = "BLVR - Mistrovství světa"}) {}
};

class RoundOf16Screen : public BracketScreen {
public:
    static constexpr std::string_view kName = "medal";
    explicit RoundOf16Screen(Game& game) : BracketScreen(game, std::string(kName)) {}

    TextField kolo{*this, "kolo", "0"};  // the knock-out stage, 0 to 8
};

class SemiFinalsScreen : public BracketScreen {
public:
    static constexpr std::string_view kName = "medal2";
    explicit SemiFinalsScreen(Game& game) : BracketScreen(game, std::string(kName)) {}
};

}  // namespace balvorin

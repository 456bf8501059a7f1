// The live match screens: `match` for the qualification and the play-off,
// `msmatch` for the finals. One design, two screens.
#pragma once

#include "app/screen.h"

namespace balvorin {

class MatchScreen : public Screen {
public:
    enum class Stage { Qualification, Finals };
    MatchScreen(Game& game, std::string name, Stage stage);

    Stage stage() const { return stage_; }

    Label minuta{*this, "minuta", {.caption = "0", .colour = colour::Yellow, .align = Align::Right, .points = 14.25}};

private:
    Stage stage_;
};

class QualificationMatch : public MatchScreen {
public:
    static constexpr std::string_view kName = "match";
    explicit QualificationMatch(Game& game);
};

class FinalsMatch : public MatchScreen {
public:
    static constexpr std::string_view kName = "msmatch";
    explicit FinalsMatch(Game& game);
};

}  // namespace balvorin

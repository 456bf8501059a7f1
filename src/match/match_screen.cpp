/*
 * Builds the two live match screens on one base constructor, which picks the background design by
 * stage and keeps the stage for stage() to report.
 */
#include "match/match_screen.h"

namespace balvorin {

// Only the finals design also sets a stage colour; the qualification design sets just the
// background.
MatchScreen::MatchScreen(Game& game, std::string name, Stage stage)
    : Screen(game, std::move(name),
             stage == Stage::Qualification
                 ? ScreenDesign{.background = "design:bg-qualification"}
                 : ScreenDesign{.background = "design:bg-finals", .stage = colour::FinalsBlue}),
      stage_(stage) {}

QualificationMatch::QualificationMatch(Game& game) : MatchScreen(game, std::string(kName), Stage::Qualification) {}

FinalsMatch::FinalsMatch(Game& game) : MatchScreen(game, std::string(kName), Stage::Finals) {}

}  // namespace balvorin

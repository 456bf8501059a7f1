// "Vyhodnocení": the final score and the medallists' flags on the victory
// screen, which then takes over with its lights running.
#include <array>
#include <utility>

#include "app/decimal.h"
#include "app/game.h"
#include "app/teams.h"
#include "finals/finals.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/victory.h"

namespace balvorin::finals {
namespace {

// A campaign that reached the final is worth at least this much more: a
// running score below the threshold is raised, one at or above it is not.
constexpr double kScoreThreshold = 500000;
constexpr double kScoreRaise = 100000;

}  // namespace

void evaluateFinals(Game& game) {
    auto& victory = game.get<VictoryScreen>();
    victory.score.setCaption(game.get<FinalsHub>().score.caption());
    const double running = victory.score.number();
    if (running < kScoreThreshold) victory.score.setNumber(whole(running) + kScoreRaise);
    victory.Timer1.setOn(true);
    game.get<SemiFinalsScreen>().hide();
    victory.show();
    // A missing flag picture leaves its field empty; the game goes on.
    const std::array<std::pair<Label*, Picture*>, 3> medallists = {{{&victory.gold, &victory.flag1},
                                                                    {&victory.silver, &victory.flag2},
                                                                    {&victory.bronze, &victory.flag3}}};
    for (auto [team, flag] : medallists)
        if (auto picture = flagByCode(team->caption())) flag->load(*picture);
}

}  // namespace balvorin::finals

// The victory screen: its running lights and the end of the game, which
// saves the final score.
#include "screens/victory.h"

#include <array>
#include <utility>

#include "app/final_score.h"
#include "app/game.h"
#include "finals/finals.h"

namespace balvorin::finals {
namespace {

// The six lights, left row c1 to c3 then right row d1 to d3.
enum Light { C1, C2, C3, D1, D2, D3 };

// The light tested and, when it is on, the six visibility writes in order.
struct LightStep {
    Light lit;
    std::array<std::pair<Light, bool>, 6> writes;
};
// The left row's light runs left to right and wraps; the right row's goes
// middle, left, right.
constexpr std::array<LightStep, 3> kLightSteps = {{
    {C1, {{{C2, true}, {C1, false}, {C3, false}, {D1, false}, {D2, true}, {D3, false}}}},
    {C2, {{{C3, true}, {C2, false}, {C1, false}, {D2, false}, {D1, true}, {D3, false}}}},
    {C3, {{{C1, true}, {C2, false}, {C3, false}, {D2, false}, {D3, true}, {D1, false}}}},
}};

}  // namespace

void stepVictoryLights(Game& game) {
    auto& v = game.get<VictoryScreen>();
    const std::array<Shape*, 6> lights = {&v.c1, &v.c2, &v.c3, &v.d1, &v.d2, &v.d3};
    for (const LightStep& step : kLightSteps) {
        if (!lights[step.lit]->visible()) continue;
        for (auto [light, on] : step.writes) lights[light]->setVisible(on);
        return;
    }
}

void endGameWithVictoryScore(Game& game) {
    saveScoreAndEnd(game, game.get<VictoryScreen>().score);
}

}  // namespace balvorin::finals

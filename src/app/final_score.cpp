#include "app/final_score.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/failure.h"
#include "app/score_file.h"

namespace balvorin {

void saveScoreAndEnd(Game& game, const Label& score) {
    // The score is whole in play. A fraction goes to the nearest whole
    // number and a half to the even one: nearbyint in the default rounding
    // mode, which the game never changes.
    const double value = std::nearbyint(score.number());
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        throw GameFailure("Skóre v " + score.qualifiedName() +
                          " je mimo rozsah 32bitového čísla a nelze je uložit: „" + excerpt(score.caption()) +
                          "“.");
    writeScoreFile(game.path("score.blv"), static_cast<long long>(value));
    game.end();
}

}  // namespace balvorin

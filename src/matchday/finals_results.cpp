// The results of a finals group matchday: every fixture slot of the eight
// groups gets random half-time and full-time goals with a goal factor fixed
// by matchday and slot; then the user's own match replaces its fixture.
#include "screens/finals_results.h"

#include <array>

#include "app/decimal.h"
#include "app/finals_groups.h"
#include "app/teams.h"
#include "matchday/matchday.h"
#include "matchday/matchday_number.h"
#include "screens/finals_hub.h"
#include "screens/main_hub.h"
#include "screens/match.h"

namespace balvorin::matchday {
namespace {

// The goal factors of slots 1 to 4: one for the half-time goals, one for
// the goals added at full time. Group a differs from the others on
// matchdays 1 and 2.
struct SlotFactors {
    std::array<double, 4> half;
    std::array<double, 4> full;
};
struct MatchdayFactors {
    SlotFactors groupA;
    SlotFactors others;
};

constexpr std::array<MatchdayFactors, finals_groups::kMatchdays> kFactors = {{
    {.groupA = {.half = {1.1, 1.9, 1.9, 1.1}, .full = {1.9, 1.1, 1.9, 1.1}},
     .others = {.half = {1.1, 1.9, 1.9, 1.1}, .full = {1.1, 1.9, 1.9, 1.1}}},
    {.groupA = {.half = {1.7, 1.2, 1.7, 1.2}, .full = {1.7, 1.2, 1.7, 1.2}},
     .others = {.half = {1.7, 1, 1.7, 1.2}, .full = {1.7, 1, 1.7, 1.2}}},
    {.groupA = {.half = {1.5, 1.2, 1.5, 1.2}, .full = {1.5, 1.2, 1.5, 1.2}},
     .others = {.half = {1.5, 1.2, 1.5, 1.2}, .full = {1.5, 1.2, 1.5, 1.2}}},
}};

const SlotFactors& factors(int matchday, char group) {
    const MatchdayFactors& day = kFactors.at(static_cast<std::size_t>(matchday - 1));
    return group == 'a' ? day.groupA : day.others;
}

// Two goal terms, each Int(Rnd × k), each with its own random number.
int twoGoalTerms(Random& random, double k) {
    const int first = random.draw(k, 0);
    return first + random.draw(k, 0);
}

// Every half-time result before any full-time result, groups a to h,
// slots 1 to 4: 128 random numbers.
void drawResults(Game& game, int matchday) {
    auto& results = game.get<FinalsResultsScreen>();
    Random& random = game.random();
    for (char group : finals_groups::kLetters)
        for (int n = 1; n <= finals_groups::kTeams; ++n)
            results.ht(group, n).setNumber(twoGoalTerms(random, factors(matchday, group).half[n - 1]));
    for (char group : finals_groups::kLetters)
        for (int n = 1; n <= finals_groups::kTeams; ++n) {
            Label& ft = results.ft(group, n);
            const double halfTime = whole(results.ht(group, n).number());
            ft.setNumber(halfTime + twoGoalTerms(random, factors(matchday, group).full[n - 1]));
        }
}

// The user's match over its fixture: the row that the fixture pattern
// gives the user's draw position (1 as group winner, 2 as play-off
// winner), in the group the hub names; the captions go over unchanged.
void placeUserResult(Game& game, int matchday) {
    auto& qualificationHub = game.get<MainHub>();
    int position = 0;
    if (qualificationHub.tn[1].caption() == kUserTeam)
        position = 1;
    else if (qualificationHub.tn[2].caption() == kUserTeam)
        position = 2;
    const auto* group = finals_groups::groupByHeading(game.get<FinalsHub>().skupina.caption());
    if (position == 0 || group == nullptr) return;
    // Outside the three group matchdays (never in play) the group winner's
    // fixture is the first, the play-off winner's the second.
    const int fixture = matchday != 0 ? finals_groups::fixtureOf(matchday, position) : position;
    copyUserResult(game.get<FinalsMatch>(), game.get<FinalsResultsScreen>(), group->letter, 2 * fixture - 1);
}

}  // namespace

void drawFinalsResults(Game& game) {
    game.random().reseed();
    const int matchday = finalsMatchdayNumber(game.get<FinalsMatch>());
    if (matchday != 0) drawResults(game, matchday);
    placeUserResult(game, matchday);
}

}  // namespace balvorin::matchday

// The results of the other fixtures of a qualification matchday: the
// user's own result copied into its row of group a, then every other slot
// drawn with its goal factors, half time for all slots before the second
// half of any. Three generators share the fourteen matchdays and run as a
// chain on every matchday; each reseeds, and draws only on its own days.
#include "screens/results.h"

#include "app/game.h"
#include "app/groups.h"
#include "matchday/goal_factors.h"
#include "matchday/matchday.h"
#include "matchday/matchday_number.h"
#include "screens/match.h"

namespace balvorin::matchday {
namespace {

int goalTerm(Random& random, double factor) {
    return random.draw(factor, 0);
}

template <class Visit>
void forEachSlot(int matchday, Visit visit) {
    for (const QualificationGroup& group : kQualificationGroups)
        for (int slot = 1; slot <= ResultsScreen::kSlots; ++slot)
            visit(group.letter, slot, goalFactors(matchday, group.letter - 'a', slot));
}

void drawMatchday(Game& game, int matchday) {
    auto& screen = game.get<ResultsScreen>();
    Random& random = game.random();
    using Kind = GoalFactors::Kind;
    forEachSlot(matchday, [&](char g, int slot, const GoalFactors& f) {
        if (f.kind == Kind::NoFixture) screen.ht(g, slot).setCaption("");
        if (f.kind != Kind::Drawn) return;
        const int first = goalTerm(random, f.k[0]);
        screen.ht(g, slot).setNumber(first + goalTerm(random, f.k[1]));
    });
    forEachSlot(matchday, [&](char g, int slot, const GoalFactors& f) {
        if (f.kind == Kind::NoFixture) screen.ft(g, slot).setCaption("");
        if (f.kind != Kind::Drawn) return;
        const int first = goalTerm(random, f.k[2]);
        const int second = goalTerm(random, f.k[3]);
        screen.ft(g, slot).setNumber(screen.ht(g, slot).number() + first + second);
    });
}

void drawResults(Game& game, int firstMatchday, int lastMatchday) {
    auto& match = game.get<QualificationMatch>();
    const int matchday = matchdayNumber(match);
    const bool ours = matchday >= firstMatchday && matchday <= lastMatchday;
    if (ours) {
        if (const int row = groups::userRow(matchday))
            copyUserResult(match, game.get<ResultsScreen>(), groups::kUserGroup, 2 * row - 1);
    }
    game.random().reseed();
    if (ours) drawMatchday(game, matchday);
}

}  // namespace

void drawResultsOfMatchdays1To6(Game& game) {
    drawResults(game, 1, 6);
    game.get<QualificationMatch>().Text2.advance();
}

void drawResultsOfMatchdays7To12(Game& game) {
    drawResults(game, 7, 12);
    game.get<QualificationMatch>().Text3.advance();
}

void drawResultsOfMatchdays13And14(Game& game) {
    drawResults(game, 13, 14);
}

}  // namespace balvorin::matchday

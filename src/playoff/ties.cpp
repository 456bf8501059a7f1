// The tie decisions, the verdict and the running score after a play-off
// stage.
#include "playoff/ties.h"

#include "app/decimal.h"
#include "app/goals.h"
#include "app/teams.h"
#include "screens/main_hub.h"

namespace balvorin::playoff {
namespace {

constexpr double kQualifiedFactor = 1.2;
constexpr double kEliminatedFactor = 0.95;
constexpr double kScorePerGoal = 1800;

// A shoot-out: two draws of 0 to 19, each after a reseed; the first-leg
// home side wins unless the first draw is the greater, equal draws
// included. The draws are no goals: they are compared as the texts the
// screen holds, character by character, so "9" beats "10" and "2" beats
// "19".
bool shootOutForFirstLegHome(PlayoffScreen& s, Random& random) {
    random.reseed();
    s.xxx1.setNumber(random.draw(20, 0));
    random.reseed();
    s.xxx2.setNumber(random.draw(20, 0));
    return compareText(s.xxx1.text(), s.xxx2.text()) <= 0;
}

void decideTie(PlayoffScreen& s, int k, Random& random) {
    const int home = 2 * k - 1, away = 2 * k;  // the first leg's sides, by field number
    // The first-leg home side plays the return leg away, in ot<away>.
    const int homeAtHome = goals::count(s.ft[home].caption());
    const int homeAway = goals::count(s.oft[away].caption());
    const int awayAway = goals::count(s.ft[away].caption());
    const int awayAtHome = goals::count(s.oft[home].caption());
    const int homeTotal = homeAtHome + homeAway, awayTotal = awayAway + awayAtHome;

    bool homeWins;
    if (awayTotal < homeTotal)
        homeWins = true;
    else if (homeTotal < awayTotal)
        homeWins = false;
    else if (homeAway < awayAway)
        homeWins = false;
    else if (homeAway > awayAway)
        homeWins = true;
    else {
        homeWins = shootOutForFirstLegHome(s, random);
        Label& goal = homeWins ? s.oft[away] : s.oft[home];
        goal.setNumber(goals::count(goal.caption()) + 1);
        // The mark stands on the return leg's away goals whoever won.
        s.oft[away].setCaption(s.oft[away].caption() + "p.");
    }
    Label& winner = homeWins ? s.ot[away] : s.ot[home];
    s.p[8 + k].setCaption(winner.caption());
    winner.setColour(colour::Green);
}

}  // namespace

bool userAmongQualifiers(const PlayoffScreen& s) {
    for (int n = 1; n <= 12; ++n)
        if (s.p[n].caption() == kUserTeam) return true;
    return false;
}

void decideTies(PlayoffScreen& s, Random& random) {
    for (int k = 1; k <= 4; ++k) decideTie(s, k, random);
}

void stateVerdict(Game& g, int userGoalDifference) {
    PlayoffScreen& s = g.get<PlayoffScreen>();
    const Label& hubScore = g.get<MainHub>().score;
    s.score.setCaption(hubScore.caption());
    double score = whole(hubScore.number());
    if (userAmongQualifiers(s)) {
        s.q.setCaption("kvalifikovala");
        score = whole(score * kQualifiedFactor);
        // While "Hrát odvety" is still to come, that button enables the
        // way to the finals once the return legs are drawn.
        if (!s.Label1.enabled()) s.mslabel.setEnabled(true);
    } else {
        s.q.setCaption("nekvalifikovala");
        score = whole(score * kEliminatedFactor);
        s.mslabel.setEnabled(false);
    }
    s.score.setNumber(score + kScorePerGoal * userGoalDifference);
}

}  // namespace balvorin::playoff

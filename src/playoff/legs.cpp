// The play-off stage counter `match.kolo3`: the ties of the group
// runners-up, the user's legs copied from the match screen, every other
// leg drawn.
#include <array>

#include "app/goals.h"
#include "app/teams.h"
#include "playoff/playoff.h"
#include "playoff/ties.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/tables.h"

namespace balvorin::playoff {
namespace {

// The groups whose runners-up meet, by tie: the first group's runner-up
// is at home in the first leg.
constexpr std::array<std::array<char, 2>, 4> kTieGroups = {{{'a', 'h'}, {'b', 'g'}, {'c', 'f'}, {'d', 'e'}}};

// A goal chance: one goal with probability 1 − 1/factor.
int goalTerm(Random& random, double factor) {
    return random.draw(factor, 0);
}

// The home side of a leg (odd field) scores a little more easily.
double goalFactor(int field) {
    return field % 2 == 1 ? 1.5 : 1.4;
}

void drawHalfTime(Label& half, int field, Random& random) {
    const int first = goalTerm(random, goalFactor(field));
    const int second = goalTerm(random, goalFactor(field));
    half.setNumber(first + second);
}

void drawFullTime(Label& full, const Label& half, int field, Random& random) {
    int goals = goals::count(half.caption());
    goals += goalTerm(random, goalFactor(field));
    goals += goalTerm(random, goalFactor(field));
    full.setNumber(goals);
}

// One leg of every tie: tie 1 in full first unless the user's team plays
// it, then the half-times of ties 2 to 4, then their full-times.
void drawLegs(Family<Label>& half, Family<Label>& full, bool userPlaysTie1, Random& random) {
    if (!userPlaysTie1) {
        drawHalfTime(half[1], 1, random);
        drawHalfTime(half[2], 2, random);
        drawFullTime(full[1], half[1], 1, random);
        drawFullTime(full[2], half[2], 2, random);
    }
    for (int n = 3; n <= 8; ++n) drawHalfTime(half[n], n, random);
    for (int n = 3; n <= 8; ++n) drawFullTime(full[n], half[n], n, random);
}

void copyUserLeg(const QualificationMatch& match, Label& homeHalf, Label& awayHalf, Label& homeFull,
                 Label& awayFull) {
    homeHalf.setCaption(match.polocas1.caption());
    awayHalf.setCaption(match.polocas2.caption());
    homeFull.setCaption(match.score1.caption());
    awayFull.setCaption(match.score2.caption());
}

}  // namespace

void playoffStage(Game& g) {
    PlayoffScreen& s = g.get<PlayoffScreen>();
    QualificationMatch& match = g.get<QualificationMatch>();
    const TablesScreen& tables = g.get<TablesScreen>();
    s.show();
    match.hide();
    g.get<MainHub>().hide();

    const double stage = match.kolo3.number();
    const bool userPlaysTie1 = tables.t('a', 2).caption() == kUserTeam;
    if (userPlaysTie1) {
        if (stage == 1)
            copyUserLeg(match, s.ht[1], s.ht[2], s.ft[1], s.ft[2]);
        else if (stage > 1)
            copyUserLeg(match, s.oht[1], s.oht[2], s.oft[1], s.oft[2]);
    }

    if (stage == 1) {
        for (char group = 'a'; group <= 'h'; ++group)
            s.p[group - 'a' + 1].setCaption(tables.t(group, 1).caption());
        for (int k = 1; k <= 4; ++k) {
            s.t[2 * k - 1].setCaption(tables.t(kTieGroups[k - 1][0], 2).caption());
            s.t[2 * k].setCaption(tables.t(kTieGroups[k - 1][1], 2).caption());
        }
        for (int k = 1; k <= 4; ++k) {
            s.ot[2 * k - 1].setCaption(tables.t(kTieGroups[k - 1][1], 2).caption());
            s.ot[2 * k].setCaption(tables.t(kTieGroups[k - 1][0], 2).caption());
        }
        drawLegs(s.ht, s.ft, userPlaysTie1, g.random());
    } else {
        drawLegs(s.oht, s.oft, userPlaysTie1, g.random());
    }

    // The goal difference of the user's legs, read before a shoot-out adds
    // its goal: at home in the first leg, away in the return leg.
    int difference = 0;
    if (userPlaysTie1 && stage >= 1)
        difference += goals::count(s.ft[1].caption()) - goals::count(s.ft[2].caption());
    if (userPlaysTie1 && stage > 1)
        difference += goals::count(s.oft[2].caption()) - goals::count(s.oft[1].caption());

    if (stage != 1) decideTies(s, g.random());
    stateVerdict(g, difference);
}

}  // namespace balvorin::playoff

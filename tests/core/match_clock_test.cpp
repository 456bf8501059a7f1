// The match clock, minute by minute, with the random draws fed in one by
// one so that each tick is known in advance.
#include <gtest/gtest.h>

#include "core/fake_host.h"
#include "match/match.h"
#include "screens/match.h"
#include "screens/name_store.h"

namespace balvorin {
namespace {

// A draw that makes Int(draw × n) equal `value`.
double drawFor(int value, int n) {
    return (value + 0.5) / n;
}

struct Clock : ::testing::Test {
    QualificationMatch& m() { return t.game.get<QualificationMatch>(); }
    FinalsMatch& fm() { return t.game.get<FinalsMatch>(); }
    Random& random() { return t.game.random(); }
    // Possession to the home side, then chance draws giving the sums; no
    // event slot draws; no red card.
    std::vector<double> quietMinute() { return {0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5}; }
    test::TestGame t;
};

TEST_F(Clock, ATickDrawsInAFixedOrderAndRecordsTheHomeGoalFirst) {
    auto& match = m();
    // Rolls 1 and 1 (home wins), chance draws of 25 and 24 (all at the top:
    // sums far above 91 for both sides), then the home goal's code and
    // digit, the away goal's, and the red-card draw.
    random().feed({0.0, 0.0, drawFor(25, 26), drawFor(24, 25), drawFor(25, 26), drawFor(24, 25),
                   drawFor(24, 25), drawFor(23, 24), drawFor(24, 25), drawFor(23, 24), drawFor(12, 24),
                   drawFor(5, 10), drawFor(0, 24), drawFor(1, 10), drawFor(7, 2000)});
    const auto reseeds = random().reseeds(), draws = random().draws();
    match.maintimer.setOn(true);
    ::balvorin::match::playMinute(match);
    EXPECT_EQ(random().reseeds() - reseeds, 11u);  // two rolls, eight chances, the red card
    EXPECT_EQ(random().draws() - draws, 15u);
    EXPECT_EQ(match.minuta.caption(), "1");
    EXPECT_EQ(match.drzeni1.caption(), "51");
    EXPECT_EQ(match.drzeni2.caption(), "49");
    EXPECT_EQ(match.ball.left(), 4730);
    EXPECT_EQ(match.z[1].text(), "27");  // Int(51 / 40) + 25 + 1
    EXPECT_EQ(match.sk1.text(), "106");
    EXPECT_EQ(match.sk2.text(), "102");
    EXPECT_EQ(match.score1.caption(), "1");
    EXPECT_EQ(match.score2.caption(), "1");
    EXPECT_EQ(match.textminuta[1].caption(), "1");
    EXPECT_EQ(match.textname[1].caption(), "14");
    EXPECT_EQ(t.game.get<NameStore>().pen[1].text(), "5");
    EXPECT_EQ(match.textname[11].caption(), "2");
    EXPECT_EQ(t.game.get<NameStore>().pen[11].text(), "1");
    EXPECT_TRUE(match.i[1].visible());
    EXPECT_EQ(match.polocas1.caption(), "1");
    EXPECT_EQ(match.redcard.text(), "7");
    EXPECT_FALSE(match.maintimer.on());
    EXPECT_TRUE(match.othertimer.on());
}

TEST_F(Clock, EqualPossessionTotalsGoToTheHomeSide) {
    random().feed({drawFor(40, 100), drawFor(40, 100), 0, 0, 0, 0, 0, 0, 0, 0, 0.5});
    ::balvorin::match::playMinute(m());
    EXPECT_EQ(m().drzeni1.caption(), "51");
    random().feed({drawFor(40, 100), drawFor(41, 100), 0, 0, 0, 0, 0, 0, 0, 0, 0.5});
    ::balvorin::match::playMinute(m());
    EXPECT_EQ(m().drzeni1.caption(), "50");
}

TEST_F(Clock, AChanceSumOf91IsAGoalAnd90IsNot) {
    // Each home chance is Int(51 / 40) + draw + 1 + Int(1470 / 70) − Int(350 / 70)
    // = draw + 18, so draws summing to 19 make 91 and to 18 make 90.
    for (int last : {5, 4}) {
        SCOPED_TRACE(last);
        test::TestGame g;
        auto& match = g.game.get<QualificationMatch>();
        match.team1us.setText("1470");
        match.team2os.setText("350");
        g.game.random().feed({0.0, 0.0, drawFor(5, 26), drawFor(5, 25), drawFor(4, 26), drawFor(last, 25), 0,
                              0, 0, 0, 0.5, 0.5, 0.5});
        ::balvorin::match::playMinute(match);
        EXPECT_EQ(match.sk1.text(), last == 5 ? "91" : "90");
        EXPECT_EQ(match.score1.caption(), last == 5 ? "1" : "0");
    }
}

TEST_F(Clock, DampsTheScoringSidesAttack) {
    struct Case {
        bool finals, home;
        int scoreBefore;
        const char *attack, *after;
    };
    const Case cases[] = {
        {false, true, 3, "700", "489"},  // the home side's fourth goal: × 0.7, floored
        {false, true, 1, "700", "700"},  // second goal: none
        {false, true, 2, "232.5", "186"}, {false, true, 6, "700", "700"},  // seventh: none
        {false, false, 1, "200", "160"},  // qualification away side: by the score before, × 0.8
        {false, false, 4, "200", "80"},   {false, false, 5, "200", "200"},
        {true, false, 2, "200", "160"},  // finals away side as the home side
        {true, false, 1, "200", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.finals ? "finals " : "qualification ") + (c.home ? "home " : "away ") +
                     std::to_string(c.scoreBefore));
        test::TestGame g;
        MatchScreen& match = c.finals ? static_cast<MatchScreen&>(g.game.get<FinalsMatch>())
                                      : g.game.get<QualificationMatch>();
        (c.home ? match.score1 : match.score2).setNumber(c.scoreBefore);
        (c.home ? match.team1us : match.team2us).setText(c.attack);
        (c.home ? match.team2us : match.team1us).setText("300");  // the side that does not score
        // The chance draws: the scoring side's at the top make its goal
        // certain, the other side's at the bottom keep it from scoring.
        const double top = 0.999;
        std::vector<double> draws = {0.0, 0.0};
        for (int n = 1; n <= 8; ++n) draws.push_back((n <= 4) == c.home ? top : 0.0);
        draws.insert(draws.end(), {0.5, 0.5, 0.5});
        g.game.random().feed(draws);
        ::balvorin::match::playMinute(match);
        EXPECT_EQ((c.home ? match.score1 : match.score2).caption(), std::to_string(c.scoreBefore + 1));
        EXPECT_EQ((c.home ? match.team1us : match.team2us).text(), c.after);
        EXPECT_EQ((c.home ? match.score2 : match.score1).caption(), "0");
        EXPECT_EQ((c.home ? match.team2us : match.team1us).text(), "300");  // never damped
    }
}

TEST_F(Clock, ARedCardCutsBothStrengthsOfItsSide) {
    struct Case {
        const char *attack, *defence, *attackAfter, *defenceAfter;
    };
    const Case cases[] = {{"95", "120", "85", "108"}, {"232.5", "100", "209", "90"}, {"1", "0", "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        test::TestGame g;
        auto& match = g.game.get<QualificationMatch>();
        match.textminuta[1].setCaption("3");
        match.textminuta[2].setCaption("7");
        match.team1us.setText(c.attack);
        match.team1os.setText(c.defence);
        match.team2us.setText("50");
        std::vector<double> draws = {0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, drawFor(339, 2000), drawFor(6, 11)};
        g.game.random().feed(draws);
        match.minuta.setCaption("30");
        match.maintimer.setOn(true);
        ::balvorin::match::playMinute(match);
        EXPECT_EQ(match.textminuta[3].caption(), "31");
        EXPECT_EQ(match.textname[3].caption(), "7");
        EXPECT_EQ(match.i[3].picture(), "images/rcrd.blv");
        EXPECT_TRUE(match.i[3].visible());
        EXPECT_EQ(match.team1us.text(), c.attackAfter);
        EXPECT_EQ(match.team1os.text(), c.defenceAfter);
        EXPECT_EQ(match.team2us.text(), "50");
        EXPECT_FALSE(match.maintimer.on());
        EXPECT_TRUE(match.othertimer.on());
    }
}

TEST_F(Clock, AnEventWithNoFreeSlotStillCountsAndHandsOver) {
    auto& match = m();
    for (int k = 11; k <= 19; ++k) match.textminuta[k].setCaption("1");
    match.team2us.setText("100");
    match.team2os.setText("100");
    random().feed({0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, drawFor(467, 2000)});
    const auto draws = random().draws();
    ::balvorin::match::playMinute(match);
    EXPECT_EQ(random().draws() - draws, 11u);  // no code drawn
    EXPECT_EQ(match.team2us.text(), "100");
    EXPECT_TRUE(match.othertimer.on());
}

TEST_F(Clock, TheHalfTimeScoreFollowsTheScoreThroughMinute45) {
    // One tick from each minute, with or without a home goal in it: up to
    // minute 45 the half-time score takes the score, this tick's goal
    // included; from minute 46 on it stays; only minute 45 turns it white.
    struct Case {
        int minuteBefore;
        bool homeGoal;
        const char *half1, *half2;
        bool white;
    };
    const Case cases[] = {
        {0, false, "2", "1", false}, {30, true, "3", "1", false}, {44, false, "2", "1", true},
        {44, true, "3", "1", true},  {45, true, "7", "8", false}, {60, false, "7", "8", false},
        {89, true, "7", "8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minuteBefore) + (c.homeGoal ? " with a goal" : ""));
        test::TestGame g;
        auto& match = g.game.get<QualificationMatch>();
        match.minuta.setNumber(c.minuteBefore);
        match.score1.setCaption("2");
        match.score2.setCaption("1");
        match.polocas1.setCaption("7");  // a half-time score from before, to see whether it is kept
        match.polocas2.setCaption("8");
        for (Label* l : {&match.polocas1, &match.polocas2, &match.zav1, &match.zav2})
            l->setColour(colour::Yellow);
        // Possession, then the home chances at the top of their draws (a
        // certain goal) or the bottom, the away chances at the bottom, the
        // goal's code and penalty digit, and no red card.
        std::vector<double> draws = {0.0, 0.0};
        for (int n = 1; n <= 8; ++n) draws.push_back(n <= 4 && c.homeGoal ? 0.999 : 0.0);
        if (c.homeGoal) draws.insert(draws.end(), {0.5, 0.5});
        draws.push_back(0.5);
        g.game.random().feed(draws);
        ::balvorin::match::playMinute(match);
        EXPECT_EQ(match.score1.caption(), c.homeGoal ? "3" : "2");
        EXPECT_EQ(match.polocas1.caption(), c.half1);
        EXPECT_EQ(match.polocas2.caption(), c.half2);
        for (Label* l : {&match.polocas1, &match.polocas2, &match.zav1, &match.zav2}) {
            SCOPED_TRACE(l->name());
            EXPECT_EQ(l->colour(), c.white ? colour::White : colour::Yellow);
        }
    }
}

TEST_F(Clock, AnEventInMinute90RunsOneMoreSilentTick) {
    auto& match = m();
    match.team1.setCaption("Česká republika");
    match.minuta.setCaption("89");
    match.maintimer.setOn(true);
    random().feed({0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, drawFor(339, 2000), drawFor(0, 11)});
    ::balvorin::match::playMinute(match);
    EXPECT_EQ(match.minuta.caption(), "90");
    EXPECT_EQ(match.score1.colour(), colour::White);
    EXPECT_TRUE(match.Label13.enabled());
    EXPECT_FALSE(match.Label12.enabled());
    EXPECT_FALSE(match.maintimer.on());
    t.game.scheduler().runSteps();  // the naming step sets the clock going again
    EXPECT_TRUE(match.maintimer.on());
    const auto draws = random().draws();
    random().feed({0.5});
    ::balvorin::match::playMinute(match);  // at 90: only the full-time step and the red-card draw
    EXPECT_EQ(random().draws() - draws, 1u);
    EXPECT_EQ(match.minuta.caption(), "90");
    EXPECT_FALSE(match.maintimer.on());
}

TEST_F(Clock, NamesEveryCodeFromItsSidesEleven) {
    // Codes "1" … "25" and the line-up position each names.
    const int positions[26] = {0, 1, 2, 3, 4, 5,  5,  6,  6,  7,  7,  7,  8,
                               8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 10, 11};
    auto& names = t.game.get<NameStore>();
    for (int p = 1; p <= 11; ++p) {
        names.Text[p].setText("Náš " + std::to_string(p));
        names.Text[p + 11].setText("Jejich " + std::to_string(p));
    }
    for (bool userAtHome : {true, false}) {
        for (int code = 1; code <= 25; ++code) {
            SCOPED_TRACE(std::to_string(code) + (userAtHome ? " at home" : " away"));
            auto& match = m();
            match.team1.setCaption(userAtHome ? "Česká republika" : "Finsko");
            match.textname[2].setCaption(std::to_string(code));
            match.textname[13].setCaption(std::to_string(code));
            names.pen[2].setText(code == 5 ? "5" : "3");
            names.pen[13].setText("5");
            match.othertimer.setOn(true);
            t.game.scheduler().runSteps();
            const std::string p = std::to_string(positions[code]);
            EXPECT_EQ(match.textname[2].caption(),
                      (userAtHome ? "Náš " : "Jejich ") + p + (code == 5 ? " (pen.)" : ""));
            EXPECT_EQ(match.textname[13].caption(), (userAtHome ? "Jejich " : "Náš ") + p + " (pen.)");
            EXPECT_TRUE(match.maintimer.on());
            EXPECT_FALSE(match.othertimer.on());
            EXPECT_FALSE(match.othertimer2.on());
            match.maintimer.setOn(false);
        }
    }
    // Texts that are not exactly a code stay as they are.
    for (const char* text : {"", " 5", "05", "0", "26", "Náš 3"}) {
        m().textname[4].setCaption(text);
        m().othertimer.setOn(true);
        t.game.scheduler().runSteps();
        EXPECT_EQ(m().textname[4].caption(), text);
    }
}

}  // namespace
}  // namespace balvorin

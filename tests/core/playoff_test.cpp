// The play-off: the legs drawn in their order, the tie decisions, the
// verdict with the running score, and the play-off screen's buttons.
#include "screens/playoff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/captions.h"
#include "core/fake_host.h"
#include "playoff/ties.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/tables.h"

namespace balvorin {
namespace {

// The user's team, as its name stands in the table and play-off captions.
constexpr const char* kUser = "Česká republika";
// The colour the tie winner's return-leg entry takes; the loser's stays white.
constexpr Rgb kGreen{0, 255, 0};

// A goal term is 1 for a draw at or above 1 − 1/factor: 2/3 at home, 2/7
// away. 0.7 scores at home but not away.
constexpr double kGoal = 0.9, kNone = 0.1, kHomeOnly = 0.7;

// The fixture also puts the hub's running score at 10000, and the verdict expectations below are
// worked from that number.
struct Playoff : ::testing::Test {
    Playoff() {
        // Group winners and runners-up as the display table leaves them.
        const char* winners[8] = {"Nizozemsko", "Turecko", "Portugalsko", "Francie",
                                  "Itálie",     "Anglie",  "Španělsko",   "Švédsko"};
        const char* seconds[8] = {"Rumunsko", "Dánsko", "Rusko",  "Irsko",
                                  "Norsko",   "Polsko", "Belgie", "Chorvatsko"};
        for (int g = 0; g < 8; ++g) {
            tables().t(static_cast<char>('a' + g), 1).setCaption(winners[g]);
            tables().t(static_cast<char>('a' + g), 2).setCaption(seconds[g]);
        }
        hub().score.setCaption("10000");
    }
    PlayoffScreen& s() { return t.game.get<PlayoffScreen>(); }
    TablesScreen& tables() { return t.game.get<TablesScreen>(); }
    MainHub& hub() { return t.game.get<MainHub>(); }
    QualificationMatch& match() { return t.game.get<QualificationMatch>(); }
    Random& random() { return t.game.random(); }

    // As group a's runner-up the user becomes t[1], home in the first leg of tie 1 against group
    // h's runner-up, which the fixture names Chorvatsko.
    void userSecond() {
        tables().t('a', 1).setCaption("Nizozemsko");
        tables().t('a', 2).setCaption(kUser);
    }
    // A group winner counts as qualified, as the verdict cases expect.
    void userFirst() {
        tables().t('a', 1).setCaption(kUser);
        tables().t('a', 2).setCaption("Rumunsko");
    }
    // The user's leg, home side first, as the match screen's captions, which the play-off copies
    // instead of drawing.
    void userLeg(const char* ht1, const char* ht2, const char* ft1, const char* ft2) {
        match().polocas1.setCaption(ht1);
        match().polocas2.setCaption(ht2);
        match().score1.setCaption(ft1);
        match().score2.setCaption(ft2);
    }
    // The goal captions of one leg, fields 1 to 8.
    std::vector<std::string> goals(Family<Label>& family) {
        std::vector<std::string> out;
        // Field 1 lands at index 0, so indices 0 and 1 are tie 1's two sides.
        for (int n = 1; n <= 8; ++n) out.push_back(family[n].caption());
        return out;
    }
    // Ties 2 to 4 drawn plainly: the first legs 1-0 at home, the return
    // legs 0-0, so no tie but the first can need a shoot-out.
    static std::vector<double> plainLegs(int ties) {
        // Each side's score takes two goal terms, so one tie's half-times take four draws and its
        // full-times four more. Here only the home side's first term scores, which gives 1-0 at
        // half-time with nothing added by full time.
        std::vector<double> out;
        for (int i = 0; i < ties; ++i) out.insert(out.end(), {kGoal, kNone, kNone, kNone});  // half-times
        for (int i = 0; i < ties; ++i) out.insert(out.end(), {kNone, kNone, kNone, kNone});  // full-times
        return out;
    }
    // Every goal term misses, so each drawn leg is 0-0, eight draws a tie.
    static std::vector<double> goallessLegs(int ties) { return std::vector<double>(8 * ties, kNone); }

    test::TestGame t;
};

TEST_F(Playoff, TheFirstLegsAreDrawnTieOneFirstThenHalfTimesThenFullTimes) {
    // The feed is used in order: tie 1's half-times and full-times, then the half-times of ties 2
    // to 4, then their full-times. A full-time score is the half-time score plus two more terms.
    // Tie 1's home half-time is 2 from kGoal, kGoal, and its full time is 3, adding kNone, kGoal.
    // The same kHomeOnly pair gives the home side of tie 2 two goals and its away side none.
    random().feed({
        kGoal,     kGoal,     kGoal,     kNone,     kNone, kGoal, kNone, kNone,  // tie 1: ht1, ht2, ft1, ft2
        kHomeOnly, kHomeOnly, kHomeOnly, kHomeOnly,                              // ht3 (home), ht4 (away)
        kGoal,     kNone,     kNone,     kNone,     kNone, kNone, kNone, kNone,  // ht5 … ht8
        kGoal,     kGoal,     kNone,     kNone,     kNone, kGoal, kNone, kNone,  // ft3 … ft6
        kGoal,     kGoal,     kGoal,     kGoal,                                  // ft7, ft8
    });
    // Advancing the match screen's kolo3 counter is what opens the play-off screen with the first
    // legs drawn, as the expectations show.
    match().kolo3.advance();
    EXPECT_EQ(goals(s().ht), (std::vector<std::string>{"2", "1", "2", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(goals(s().ft), (std::vector<std::string>{"3", "1", "4", "0", "2", "0", "2", "2"}));
    // Four ties of eight draws each, and no reseed.
    EXPECT_EQ(random().draws(), 32u);
    EXPECT_EQ(random().reseeds(), 0u);
    // The ties of the runners-up, the winners, and nothing of the return legs yet.
    const std::vector<std::string> first = {"Rumunsko", "Chorvatsko", "Dánsko", "Belgie",
                                            "Rusko",    "Polsko",     "Irsko",  "Norsko"};
    for (int n = 1; n <= 8; ++n) {
        // The runners-up are paired a with h, b with g, c with f and d with e. ot[n] is the other
        // side of the same tie: the next entry for odd n, the previous one for even n.
        EXPECT_EQ(s().t[n].caption(), first[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(s().ot[n].caption(), first[static_cast<std::size_t>(n % 2 == 1 ? n : n - 2)]);
        EXPECT_EQ(s().oft[n].caption(), "0");
    }
    EXPECT_EQ(s().p[1].caption(), "Nizozemsko");
    EXPECT_EQ(s().p[8].caption(), "Švédsko");
    // From p[9] on are the tie winners, still unknown after the first legs.
    EXPECT_EQ(s().p[9].caption(), "???");
    EXPECT_TRUE(s().shown());
    EXPECT_FALSE(s().Frame1.visible());
}

TEST_F(Playoff, DrawnGoalsStayInTheirBoundsOverManySeeds) {
    // Real seeds instead of a fed sequence, with both legs played by two advances. Half-times stay
    // at most 2 and full-times at most 4, and neither leg's full time falls below its half-time.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        test::TestGame game;
        game.game.random().setSeed(seed);
        auto& m = game.game.get<QualificationMatch>();
        m.kolo3.advance();
        m.kolo3.advance();
        auto& p = game.game.get<PlayoffScreen>();
        for (int n = 1; n <= 8; ++n) {
            const int ht = std::stoi(p.ht[n].caption()), ft = std::stoi(p.ft[n].caption());
            EXPECT_LE(ht, 2);
            EXPECT_LE(ft, 4);
            EXPECT_GE(ft, ht);
            EXPECT_LE(std::stoi(p.oht[n].caption()), std::stoi(p.oft[n].caption()));
        }
    }
}

TEST_F(Playoff, TheUsersLegsAreCopiedAndNotDrawn) {
    userSecond();
    userLeg("1", "0", "3", "1");
    random().feed(plainLegs(3));
    match().kolo3.advance();
    // The user's tie is copied, so only ties 2 to 4 are drawn: 24 draws now and 24 more for the
    // return legs.
    EXPECT_EQ(random().draws(), 24u);
    EXPECT_EQ(s().ht[1].caption(), "1");
    EXPECT_EQ(s().ft[1].caption(), "3");
    EXPECT_EQ(s().ft[2].caption(), "1");
    EXPECT_EQ(s().t[1].caption(), kUser);
    // The first leg's verdict: not yet among the qualifiers; the score
    // counts the goal difference of the leg played.
    EXPECT_EQ(s().q.caption(), "nekvalifikovala");
    // 9500 is 10000 scaled by 0.95 for a team not yet through, plus 1800 for each goal of
    // difference, here 2 from 3-1.
    EXPECT_EQ(s().score.caption(), std::to_string(9500 + 2 * 1800));

    // The return leg's rows swap sides: ot[1] is the first leg's away side, now at home, and ot[2]
    // is the user, so the user's away half-time of 2 lands in oht[2].
    userLeg("0", "2", "2", "2");  // away at Chorvatsko
    random().feed(goallessLegs(3));
    match().kolo3.advance();
    EXPECT_EQ(random().draws(), 48u);
    EXPECT_EQ(s().oht[2].caption(), "2");
    EXPECT_EQ(s().oft[1].caption(), "2");
    EXPECT_EQ(s().oft[2].caption(), "2");
    EXPECT_EQ(s().p[9].caption(), kUser);
    EXPECT_EQ(s().ot[2].colour(), kGreen);
    EXPECT_EQ(s().ot[1].colour(), colour::White);
    EXPECT_EQ(s().q.caption(), "kvalifikovala");
    // The aggregate is 5-3, so the score is 10000 × 1.2 for a qualifier plus 1800 × 2.
    EXPECT_EQ(s().score.caption(), std::to_string(12000 + 2 * 1800));
}

// Tie 1 decided on the screen's fields alone; ties 2 to 4 won plainly at home.
TEST_F(Playoff, TieDecisions) {
    struct Case {
        const char *ft1, *ft2, *oft1, *oft2;  // first leg home/away; return leg home/away
        std::vector<double> draws;            // the shoot-out's two numbers
        bool firstLegHomeWins;
        const char *afterOft1, *afterOft2;
    };
    // Aggregate goals come first, then away goals, then a shoot-out. In the 2-1, 1-0 case the
    // aggregate is 2-2, T2 scored one away and T1 none, so T2 goes through. In every shoot-out
    // case the winner's return-leg goals rise by one, and the "p." mark always goes on oft[2].
    // Read with the expectations, "9" sorts above "10", so in the 10-against-9 case T1 wins.
    const Case cases[] = {
        {"3", "0", "0", "1", {}, true, "0", "1"},   // aggregate
        {"10", "0", "9", "0", {}, true, "9", "0"},  // 10 against 9 as numbers
        {"0", "1", "1", "0", {}, false, "1", "0"},  // aggregate for the away side
        {"2", "1", "1", "0", {}, false, "1", "0"},  // 2-2, away goals 1 against 0
        {"0", "0", "1", "1", {}, true, "1", "1"},   // 1-1, away goals 1 against 0
        // The shoot-out's draws compare as text: 10 is not greater than 9.
        {"1", "1", "1", "1", {0.525, 0.475}, true, "1", "2p."},      // shoot-out 10 against 9
        {"1", "1", "1", "1", {0.475, 0.525}, false, "2", "1p."},     // shoot-out 9 against 10
        {"1", "1", "1", "1", {0.125, 0.975}, false, "2", "1p."},     // shoot-out 2 against 19
        {"1", "1", "1", "1", {0.975, 0.125}, true, "1", "2p."},      // shoot-out 19 against 2
        {"1", "1", "1", "1", {0.375, 0.375}, true, "1", "2p."},      // equal draws: first-leg home side
        {"10", "10", "10", "10", {0.99, 0.0}, false, "11", "10p."},  // 19 against 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ft1) + "-" + c.ft2 + ", " + c.oft1 + "-" + c.oft2);
        test::TestGame game;
        auto& p = game.game.get<PlayoffScreen>();
        // Ties 2 to 4 are all 1-0 first legs for the odd entry with untouched return legs, so
        // p[10] and p[12] go to T3 and T7; only tie 1 is overwritten by the case.
        for (int n = 1; n <= 8; ++n) {
            p.t[n].setCaption("T" + std::to_string(n));
            p.ot[n].setCaption("T" + std::to_string(n % 2 == 1 ? n + 1 : n - 1));
            p.ft[n].setCaption(n % 2 == 1 ? "1" : "0");
        }
        p.ft[1].setCaption(c.ft1);
        p.ft[2].setCaption(c.ft2);
        p.oft[1].setCaption(c.oft1);
        p.oft[2].setCaption(c.oft2);
        game.game.random().feed(c.draws);
        // Called directly, so only the screen's own fields decide the tie.
        playoff::decideTies(p, game.game.random());
        EXPECT_EQ(p.p[9].caption(), c.firstLegHomeWins ? "T1" : "T2");
        EXPECT_EQ(p.ot[c.firstLegHomeWins ? 2 : 1].colour(), kGreen);
        EXPECT_EQ(p.ot[c.firstLegHomeWins ? 1 : 2].colour(), colour::White);
        EXPECT_EQ(p.oft[1].caption(), c.afterOft1);
        EXPECT_EQ(p.oft[2].caption(), c.afterOft2);
        // One reseed and one draw for each shoot-out number, and no random use when the tie is
        // settled before a shoot-out.
        EXPECT_EQ(game.game.random().reseeds(), c.draws.size());
        EXPECT_EQ(game.game.random().draws(), c.draws.size());
        if (!c.draws.empty()) {
            // A shown shoot-out number is Int(draw × 20): 0.975 gives 19.5, written 19.
            EXPECT_EQ(p.xxx1.text(), std::to_string(static_cast<int>(c.draws[0] * 20)));
            EXPECT_EQ(p.xxx2.text(), std::to_string(static_cast<int>(c.draws[1] * 20)));
        }
        EXPECT_EQ(p.p[10].caption(), "T3");
        EXPECT_EQ(p.p[12].caption(), "T7");
    }
}

TEST_F(Playoff, TheScoreFactorFollowsTheVerdict) {
    struct Case {
        bool userWonGroup;
        const char *hubScore, *score, *verdict;
    };
    // The score is scaled by 1.2 for a qualifier and 0.95 otherwise, then rounded down: 10001
    // gives 12001.2, written 12001, and -1001 gives -950.95, written -951.
    const Case cases[] = {{true, "10001", "12001", "kvalifikovala"},
                          {false, "-1001", "-951", "nekvalifikovala"},
                          {false, "0", "0", "nekvalifikovala"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hubScore);
        test::TestGame game;
        game.game.get<MainHub>().score.setCaption(c.hubScore);
        // Otherwise the user stands nowhere in the table and is out.
        if (c.userWonGroup) game.game.get<TablesScreen>().t('a', 1).setCaption(kUser);
        game.game.get<QualificationMatch>().kolo3.advance();
        auto& p = game.game.get<PlayoffScreen>();
        EXPECT_EQ(p.score.caption(), c.score);
        EXPECT_EQ(p.q.caption(), c.verdict);
        EXPECT_FALSE(p.mslabel.enabled());  // "Hrát odvety" is still to come
    }
}

TEST_F(Playoff, ReturnLegsOfAGroupWinnerOpenTheFinals) {
    userFirst();
    match().kolo3.advance();
    t.game.click(s().Label1);
    // After both legs kolo3 reads 2, the return-leg button is spent, the result box shows and the
    // finals button opens.
    EXPECT_EQ(match().kolo3.text(), "2");
    EXPECT_FALSE(s().Label1.enabled());
    for (Field* f : s().resultBox()) EXPECT_TRUE(f->visible());
    EXPECT_TRUE(s().mslabel.enabled());
    EXPECT_EQ(s().q.caption(), "kvalifikovala");
    EXPECT_EQ(s().score.caption(), "12000");
    EXPECT_NE(s().p[12].caption(), "???");
}

TEST_F(Playoff, ReturnLegsOfATeamThatIsOutKeepTheFinalsShut) {
    // Third in group a the user is out, so after the return legs Frame1 shows and click reports
    // that neither button acted.
    tables().t('a', 3).setCaption(kUser);
    match().kolo3.advance();
    t.game.click(s().Label1);
    EXPECT_FALSE(s().mslabel.enabled());
    EXPECT_EQ(s().q.caption(), "nekvalifikovala");
    EXPECT_TRUE(s().Frame1.visible());
    // Only the tables and the end of the game remain.
    EXPECT_FALSE(t.game.click(s().Label1));
    EXPECT_FALSE(t.game.click(s().mslabel));
}

// With the user in tie 1 the return leg is not drawn at once: Label1 sets the fixture on the hub,
// home at group h's runner-up, and kolo3 reads 1 until that leg is played.
TEST_F(Playoff, TheUsersReturnLegIsSetUpOnTheHubAndStaysReachable) {
    userSecond();
    userLeg("0", "0", "1", "0");
    random().feed(plainLegs(3));
    match().kolo3.advance();
    hub().date.setCaption("28. listopadu 2005");

    // The final tables and back, twice over.
    t.game.click(s().Label12);
    EXPECT_TRUE(tables().shown());
    EXPECT_FALSE(s().shown());
    EXPECT_EQ(tables().Label8.caption(), caption::ToPlayoff);
    t.game.click(tables().Label8);
    EXPECT_TRUE(s().shown());
    EXPECT_FALSE(tables().shown());

    t.game.click(s().Label1);
    EXPECT_TRUE(hub().shown());
    EXPECT_FALSE(s().shown());
    EXPECT_EQ(hub().home.caption(), "Chorvatsko");
    EXPECT_EQ(hub().away.caption(), kUser);
    EXPECT_EQ(hub().flag1.picture(), "images/cro.blv");
    EXPECT_EQ(hub().flag2.picture(), "images/cze.blv");
    EXPECT_EQ(hub().place.caption(), "Maksimir (Zagreb)");
    // The date set above is kept, not rewritten by the fixture.
    EXPECT_EQ(hub().date.caption(), "28. listopadu 2005");
    EXPECT_EQ(match().kolo3.text(), "1");
    EXPECT_FALSE(s().Label1.enabled());
    EXPECT_FALSE(s().mslabel.enabled());
    // A look at the tables from the hub leads back to the hub and its
    // waiting return leg.
    EXPECT_EQ(tables().Label8.caption(), caption::MainMenu);

    // The return leg lost: out, and the finals stay shut.
    userLeg("1", "0", "2", "0");
    random().feed(goallessLegs(3));
    // The return leg is lost 2-0 at Chorvatsko, so the aggregate is 1-2.
    match().kolo3.advance();
    EXPECT_TRUE(s().shown());
    EXPECT_EQ(s().p[9].caption(), "Chorvatsko");
    EXPECT_EQ(s().q.caption(), "nekvalifikovala");
    EXPECT_FALSE(s().mslabel.enabled());
    // Not qualified, so 9500 again, plus 1800 × (1 − 2).
    EXPECT_EQ(s().score.caption(), std::to_string(9500 + 1800 * (1 - 2)));
}

TEST_F(Playoff, AShootOutWinCountsOnlyTheGoalsOfPlay) {
    userSecond();
    userLeg("0", "0", "1", "1");
    random().feed(plainLegs(3));
    match().kolo3.advance();
    t.game.click(s().Label1);
    userLeg("0", "0", "1", "1");
    std::vector<double> draws = goallessLegs(3);
    // Both legs end 1-1, so the aggregate is 2-2 with one away goal each, and the tie goes to a
    // shoot-out.
    draws.insert(draws.end(), {0.0, 0.5});  // the shoot-out: 0 against 10
    random().feed(draws);
    match().kolo3.advance();
    EXPECT_EQ(s().p[9].caption(), kUser);
    EXPECT_EQ(s().oft[2].caption(), "2p.");
    EXPECT_TRUE(s().mslabel.enabled());
    // 12000 adds 1800 × 0: the goal the shoot-out adds to the caption does not count.
    EXPECT_EQ(s().score.caption(), "12000");
}

TEST_F(Playoff, EveryReturnLegHomeTeamOfGroupHHasAVenue) {
    // Six possible runners-up of group h, each with the flag and the end of the venue expected
    // when it hosts the user's return leg.
    const char* venues[][3] = {{"Bulharsko", "images/bul.blv", "(Sofia)"},
                               {"Chorvatsko", "images/cro.blv", "Maksimir (Zagreb)"},
                               {"Švédsko", "images/swe.blv", "Raasunda (Stockholm)"},
                               {"Maďarsko", "images/hun.blv", "(Budapest)"},
                               {"Island", "images/ice.blv", "Laugardalsvöllur (Reykjavik)"},
                               {"Malta", "images/mal.blv", "Ta'Quali Stadium (Valetta-Ta'Quali)"}};
    for (const auto& v : venues) {
        SCOPED_TRACE(v[0]);
        test::TestGame game;
        auto& p = game.game.get<PlayoffScreen>();
        game.game.get<TablesScreen>().t('h', 2).setCaption(v[0]);
        p.t[1].setCaption(kUser);
        p.show();
        // Only t('h', 2) and t[1] are set before Label1 is clicked, with no first leg played, and
        // that is enough to set the hub's fixture.
        game.game.click(p.Label1);
        auto& h = game.game.get<MainHub>();
        EXPECT_EQ(h.flag1.picture(), v[1]);
        // ends_with lets the check pass whatever comes before the bracketed part of the venue.
        EXPECT_TRUE(h.place.caption().ends_with(v[2]));
    }
}

}  // namespace
}  // namespace balvorin

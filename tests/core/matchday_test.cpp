// The qualification matchday from the final whistle: the after-match
// bookkeeping, the router, the fixture lists and the results of the other
// fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/failure.h"
#include "app/groups.h"
#include "core/fake_host.h"
#include "matchday/goal_factors.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/results.h"

namespace balvorin {
namespace {

struct Matchday : ::testing::Test {
    QualificationMatch& match() { return t.game.get<QualificationMatch>(); }
    ResultsScreen& results() { return t.game.get<ResultsScreen>(); }
    MainHub& hub() { return t.game.get<MainHub>(); }
    QualificationLineup& rosters() { return t.game.get<QualificationLineup>(); }

    // The match screen at the final whistle of the user's match.
    void finalWhistle(const std::string& home, const std::string& ht1, const std::string& ht2,
                      const std::string& ft1, const std::string& ft2) {
        auto& m = match();
        m.show();
        m.team1.setCaption(home);
        m.polocas1.setCaption(ht1);
        m.polocas2.setCaption(ht2);
        m.score1.setCaption(ft1);
        m.score2.setCaption(ft2);
        m.minuta.setCaption("90");
        m.Label13.setEnabled(true);
        m.Label12.setEnabled(false);
    }
    // Matchday N as its counter's write runs it.
    void run(int n) { match().kolo.setText(std::to_string(n)); }

    test::TestGame t;
};

TEST_F(Matchday, BooksTheFormByResultWithGoalsComparedAsNumbers) {
    struct Case {
        const char* home;
        const char *g1, *g2;  // home side's goals, away side's goals
        const char* form;
        const char* skore;  // from 5-1 before the match
    };
    const Case cases[] = {
        {"Česká republika", "2", "1", "2", "7-2"},
        {"Česká republika", "0", "0", "0", "5-1"},
        {"Česká republika", "0", "2", "-1", "5-3"},
        {"Finsko", "1", "2", "3", "7-2"},
        {"Finsko", "1", "1", "1", "6-2"},
        {"Finsko", "3", "0", "0", "5-4"},
        {"Česká republika", "10", "9", "2", "15-10"},  // a win, although "10" sorts before "9"
        {"Finsko", "9", "10", "3", "15-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " " + c.g1 + ":" + c.g2);
        test::TestGame game;
        auto& m = game.game.get<QualificationMatch>();
        auto& h = game.game.get<MainHub>();
        auto& r = game.game.get<QualificationLineup>();
        h.s1.setText("5");
        h.s2.setText("1");
        r.Label10.setCaption("Pokračovat");
        m.show();
        m.team1.setCaption(c.home);
        m.score1.setCaption(c.g1);
        m.score2.setCaption(c.g2);
        m.Label13.setEnabled(true);
        m.Label12.setEnabled(false);
        m.maintimer.setOn(true);
        m.othertimer.setOn(true);
        ASSERT_TRUE(game.game.click(m.Label13));
        for (int row = 1; row <= LineupScreen::kRows; ++row) EXPECT_EQ(r.f[row].caption(), c.form);
        EXPECT_EQ(h.skore.caption(), c.skore);
        EXPECT_EQ(m.kolo.text(), "1");
        EXPECT_FALSE(m.Label13.enabled());
        EXPECT_TRUE(m.Label12.enabled());
        EXPECT_FALSE(m.maintimer.on());
        EXPECT_FALSE(m.othertimer.on());
        EXPECT_EQ(r.Label10.caption(), "Hrát zápas");
        EXPECT_FALSE(m.shown());
        EXPECT_TRUE(game.game.get<ResultsScreen>().shown());
    }
}

TEST_F(Matchday, APlayoffLegBooksNothingAndRunsThePlayoff) {
    hub().Label10.setCaption("Baráže a postupy");
    hub().s1.setText("20");
    match().kolo.setText("14");
    finalWhistle("Česká republika", "1", "0", "3", "0");
    rosters().f[1].setCaption("4");
    ASSERT_TRUE(t.game.click(match().Label13));
    EXPECT_EQ(match().kolo3.text(), "1");
    EXPECT_EQ(match().kolo.text(), "14");
    EXPECT_EQ(hub().s1.text(), "20");
    EXPECT_EQ(hub().skore.caption(), "0-0");
    EXPECT_EQ(rosters().f[1].caption(), "4");
    EXPECT_TRUE(t.game.get<PlayoffScreen>().shown());
    EXPECT_FALSE(match().shown());
}

TEST_F(Matchday, AKnockoutMatchAddsItsBonusToTheFinalsScore) {
    struct Case {
        const char* stage;  // medal.kolo
        const char* home;
        const char *g1, *g2;
        int bonus;
        const char* form;
    };
    const Case cases[] = {
        {"0", "Německo", "1", "1", 17500 + 1000 - 1500, "1"},
        {"2", "Německo", "1", "2", 120000 + 2000 - 1500, "3"},
        {"0", "Česká republika", "0", "2", -3000, "-1"},
        {"6", "Česká republika", "1", "0", 180000 + 1000, "2"},
        {"3", "Česká republika", "2", "0", 2000, "2"},  // no match of the user's team at this stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.home);
        test::TestGame game;
        auto& m = game.game.get<FinalsMatch>();
        auto& ms = game.game.get<FinalsHub>();
        ms.Label10.setCaption("Vyřazovací část");
        ms.score.setCaption("100000");
        game.game.get<RoundOf16Screen>().kolo.setText(c.stage);
        m.kolo.setText("4");
        m.show();
        m.team1.setCaption(c.home);
        m.score1.setCaption(c.g1);
        m.score2.setCaption(c.g2);
        m.Label13.setEnabled(true);
        ASSERT_TRUE(game.game.click(m.Label13));
        EXPECT_EQ(ms.score.caption(), std::to_string(100000 + c.bonus));
        EXPECT_EQ(game.game.get<FinalsLineup>().f[16].caption(), c.form);
        EXPECT_EQ(m.kolo.text(), "5");
    }
    // A group match adds nothing to the score.
    test::TestGame game;
    auto& m = game.game.get<FinalsMatch>();
    auto& ms = game.game.get<FinalsHub>();
    m.show();
    m.team1.setCaption("Česká republika");
    m.score1.setCaption("4");
    m.Label13.setEnabled(true);
    ASSERT_TRUE(game.game.click(m.Label13));
    EXPECT_EQ(ms.score.caption(), "0");
    EXPECT_EQ(ms.skore.caption(), "4-0");
}

// After the third finals match the places that go through show in yellow,
// whoever stands there; not before.
TEST_F(Matchday, TheThirdFinalsMatchMarksTheFirstTwoPlacesOfEveryGroup) {
    auto& m = t.game.get<FinalsMatch>();
    auto& tables = t.game.get<FinalsTablesScreen>();
    for (int played = 1; played <= 3; ++played) {
        m.show();
        m.Label13.setEnabled(true);
        ASSERT_TRUE(t.game.click(m.Label13));
        EXPECT_EQ(m.kolo.text(), std::to_string(played));
        for (char g = 'a'; g <= 'h'; ++g) {
            EXPECT_EQ(tables.t(g, 1).colour() == colour::Yellow, played == 3) << g;
            EXPECT_EQ(tables.t(g, 2).colour() == colour::Yellow, played == 3) << g;
            EXPECT_NE(tables.t(g, 3).colour(), colour::Yellow) << g;
        }
    }
}

TEST_F(Matchday, AGoalCaptionThatIsNoNumberIsAFailureNamingTheField) {
    finalWhistle("Česká republika", "0", "0", "2a", "0");
    try {
        t.game.click(match().Label13);
        FAIL() << "no failure";
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("match.score1"), std::string::npos) << f.what();
    }
}

TEST_F(Matchday, TheRouterHandsMatchdaysUpToSixToTheFirstList) {
    run(6);
    EXPECT_EQ(match().kolo1.text(), "1");
    EXPECT_EQ(match().kolo2.text(), "0");
    EXPECT_EQ(match().Text1.text(), "1");
    match().poradi.setText("10");
    run(7);
    EXPECT_EQ(match().kolo1.text(), "1");
    EXPECT_EQ(match().kolo2.text(), "1");
    EXPECT_EQ(match().Text1.text(), "1");
    // Both lists end in the one generator of matchdays 7 to 12, and it in the last.
    EXPECT_EQ(match().Text2.text(), "2");
    EXPECT_EQ(match().Text3.text(), "2");
}

TEST_F(Matchday, TheFixtureListsFollowThePatternWithTheResultsScreensNames) {
    hub().hide();
    run(5);
    EXPECT_TRUE(results().shown());
    EXPECT_EQ(results().htt.text(), "0");
    EXPECT_EQ(match().poradi.text(), "80");
    const char* groupA[] = {"Andorra", "Finsko", "Rumunsko", "Nizozemsko", "Arménie", "Makedonie"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(results().t('a', n).caption(), groupA[n - 1]);
    match().poradi.setText("10");
    run(4);
    for (char g = 'd'; g <= 'h'; ++g)
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(results().t(g, n).caption(), "") << g << n;
    EXPECT_EQ(results().t('a', 5).caption(), "Česká republika");
    match().poradi.setText("10");
    run(13);
    EXPECT_EQ(results().t('e', 1).caption(), "Skotsko");
    EXPECT_EQ(results().t('e', 2).caption(), "Moldávie");
}

// Every matchday draws four numbers a drawn slot after one reseed per
// generator of the chain: 184 with the user's row, 64 on the groups of
// six's idle days, 192 on the user's rest days.
TEST_F(Matchday, DrawsPerMatchday) {
    for (int md = 1; md <= 14; ++md) {
        SCOPED_TRACE(md);
        finalWhistle("Česká republika", "0", "0", "0", "0");
        match().poradi.setText("10");
        const auto draws = t.game.random().draws();
        const auto reseeds = t.game.random().reseeds();
        run(md);
        const int expected = md == 5 || md == 12                          ? 192
                             : md == 4 || md == 7 || md == 11 || md == 14 ? 64
                                                                          : 184;
        EXPECT_EQ(t.game.random().draws() - draws, static_cast<std::uint64_t>(expected));
        EXPECT_EQ(t.game.random().reseeds() - reseeds, md <= 6 ? 3u : 2u);
    }
}

// Every half-time draw comes before any second-half draw: with the first
// half of the draws high and the rest zero, every drawn slot keeps its
// half-time goals and shows the most each factor allows before half time.
TEST_F(Matchday, DrawsEveryHalfTimeBeforeAnySecondHalf) {
    for (int md : {2, 7, 8, 12, 13, 14}) {
        SCOPED_TRACE(md);
        const int slots = md == 12 ? 48 : md == 7 || md == 14 ? 16 : 46;
        std::vector<double> fed(static_cast<std::size_t>(2 * slots), 0.999);
        fed.resize(static_cast<std::size_t>(4 * slots), 0.0);
        t.game.random().feed(fed);
        finalWhistle("Česká republika", "0", "0", "0", "0");
        run(md);
        for (const QualificationGroup& group : kQualificationGroups) {
            for (int slot = 1; slot <= 6; ++slot) {
                const auto& f = matchday::goalFactors(md, group.letter - 'a', slot);
                if (f.kind != matchday::GoalFactors::Kind::Drawn) continue;
                const int most = static_cast<int>(std::floor(0.999 * f.k[0]) + std::floor(0.999 * f.k[1]));
                EXPECT_EQ(results().ht(group.letter, slot).caption(), std::to_string(most));
                EXPECT_EQ(results().ft(group.letter, slot).caption(), std::to_string(most));
            }
        }
    }
}

// Within a slot the two terms of a half take their own factors in order:
// with one of the two draws a half takes at 0.95 or 0.6 and the other at
// 0, a slot whose terms differ (matchday 2 group h slot 4 at half time is
// 1 + 1.1, matchday 8 group h slot 5 is 1.5 + 1.8) shows which factor
// met which draw, and the full time adds its own two terms to the
// half-time goals.
TEST_F(Matchday, EachTermOfASlotTakesItsOwnFactorInOrder) {
    const std::vector<std::vector<double>> patterns = {{0.95, 0.0}, {0.0, 0.95}, {0.6, 0.0}, {0.0, 0.6}};
    for (const auto& pattern : patterns) {
        for (int md = 1; md <= 14; ++md) {
            SCOPED_TRACE(std::to_string(md) + " " + std::to_string(pattern[0]));
            std::vector<double> fed;
            for (int i = 0; i < 4 * 48; ++i) fed.push_back(pattern[static_cast<std::size_t>(i % 2)]);
            t.game.random().feed(fed);
            finalWhistle("Česká republika", "0", "0", "0", "0");
            match().poradi.setText("10");
            run(md);
            auto term = [&](double k, int which) { return static_cast<int>(std::floor(pattern[which] * k)); };
            for (const QualificationGroup& group : kQualificationGroups) {
                for (int slot = 1; slot <= 6; ++slot) {
                    const auto& f = matchday::goalFactors(md, group.letter - 'a', slot);
                    if (f.kind != matchday::GoalFactors::Kind::Drawn) continue;
                    const int ht = term(f.k[0], 0) + term(f.k[1], 1);
                    const int ft = ht + term(f.k[2], 0) + term(f.k[3], 1);
                    EXPECT_EQ(results().ht(group.letter, slot).caption(), std::to_string(ht))
                        << group.letter << slot;
                    EXPECT_EQ(results().ft(group.letter, slot).caption(), std::to_string(ft))
                        << group.letter << slot;
                }
            }
            t.game.random().feed({});
        }
    }
}

TEST_F(Matchday, CopiesTheUsersResultUnchangedIntoItsRow) {
    struct Case {
        int md;
        const char* home;
        int slot;
    };
    for (const Case& c :
         {Case{1, "Finsko", 1}, Case{3, "Makedonie", 3}, Case{6, "Nizozemsko", 5}, Case{9, "Rumunsko", 1},
          Case{10, "Česká republika", 3}, Case{13, "Česká republika", 5}, Case{14, "Arménie", 5}}) {
        SCOPED_TRACE(c.md);
        finalWhistle(c.home, "1", "4", "10", "7");
        match().poradi.setText("10");
        run(c.md);
        EXPECT_EQ(results().t('a', c.slot).caption(), c.home);
        EXPECT_EQ(results().ht('a', c.slot).caption(), "1");
        EXPECT_EQ(results().ht('a', c.slot + 1).caption(), "4");
        EXPECT_EQ(results().ft('a', c.slot).caption(), "10");
        EXPECT_EQ(results().ft('a', c.slot + 1).caption(), "7");
    }
    // On the rest days no slot keeps a copy: matchday 12 draws group a anew.
    match().poradi.setText("10");
    run(12);
    for (int n = 1; n <= 6; ++n) EXPECT_LE(results().ft('a', n).caption().size(), 1u);
}

TEST_F(Matchday, IdleGroupsShowNoResultAndFactorOneNeverScores) {
    finalWhistle("Česká republika", "0", "0", "1", "0");
    run(3);  // leaves results in groups d to h
    for (int md : {4, 7, 11, 14}) {
        SCOPED_TRACE(md);
        match().poradi.setText("10");
        run(md);
        for (char g = 'd'; g <= 'h'; ++g) {
            for (int n = 1; n <= 6; ++n) {
                EXPECT_EQ(results().ht(g, n).caption(), "");
                EXPECT_EQ(results().ft(g, n).caption(), "");
            }
        }
    }
    // Matchday 1: "Arménie" in slot 6 of group a has factor 1.
    for (int i = 0; i < 20; ++i) {
        match().poradi.setText("10");
        run(1);
        EXPECT_EQ(results().ht('a', 6).caption(), "0");
        EXPECT_EQ(results().ft('a', 6).caption(), "0");
        EXPECT_GE(std::stoi(results().ft('a', 5).caption()), std::stoi(results().ht('a', 5).caption()));
        match().kolo.setText("0");
    }
}

}  // namespace
}  // namespace balvorin

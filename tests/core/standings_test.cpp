// The qualification standings: the stage chain behind "Pokračovat" on the
// results screen, the crediting of a matchday and the sorted tables; and a
// whole qualification group played matchday by matchday.
#include "standings/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/failure.h"
#include "app/groups.h"
#include "core/fake_host.h"
#include "core/qualification_data.h"
#include "screens/main_hub.h"
#include "screens/master_table.h"
#include "screens/match.h"
#include "screens/results.h"
#include "screens/tables.h"

namespace balvorin {
namespace {

struct Standings : ::testing::Test {
    ResultsScreen& results() { return t.game.get<ResultsScreen>(); }
    TablesScreen& tables() { return t.game.get<TablesScreen>(); }
    MasterTable& master() { return t.game.get<MasterTable>(); }
    QualificationMatch& match() { return t.game.get<QualificationMatch>(); }

    // The results screen of matchday N with every row as given ("2:1"),
    // groups a to h; the counter is set without running a matchday.
    void resultsOf(int md, const std::map<char, std::array<const char*, 3>>& rows) {
        match().kolo.onChange([] {});
        match().kolo.setText(std::to_string(md));
        for (const auto& [g, scores] : rows) {
            for (int m = 1; m <= 3; ++m) {
                const std::string s = scores[static_cast<std::size_t>(m - 1)];
                const auto colon = s.find(':');
                results().ft(g, 2 * m - 1).setCaption(s.substr(0, colon));
                results().ft(g, 2 * m).setCaption(colon == std::string::npos ? "" : s.substr(colon + 1));
            }
        }
        results().show();
    }
    // "Pokračovat", then the chain to its end.
    void proceed() {
        ASSERT_TRUE(t.game.click(results().Label13));
        t.game.scheduler().runSteps();
    }
    std::vector<std::string> column(char g, bool points) {
        std::vector<std::string> out;
        for (int n = 1; n <= groups::find(g)->size(); ++n)
            out.push_back(points ? tables().b(g, n).caption() : tables().t(g, n).caption());
        return out;
    }

    test::TestGame t;
};

TEST_F(Standings, MatchdayOneCreditsBeforeTheTablesShow) {
    // Group a: Finsko v Česká republika, Rumunsko v Makedonie, Nizozemsko v Arménie.
    resultsOf(1, {{'a', {"2:1", "1:1", "0:3"}}});
    ASSERT_TRUE(t.game.click(results().Label13));
    EXPECT_TRUE(tables().shown());
    EXPECT_FALSE(results().shown());
    EXPECT_TRUE(results().stageTimer[1].on());
    EXPECT_EQ(column('a', false), (std::vector<std::string>{"Arménie", "Finsko", "Makedonie", "Rumunsko",
                                                            "Andorra", "Česká republika", "Nizozemsko"}));
    EXPECT_EQ(column('a', true), (std::vector<std::string>{"3", "3", "1", "1", "0", "0", "0"}));
    t.game.scheduler().runSteps();
    for (int k = 1; k <= ResultsScreen::kStageTimers; ++k) EXPECT_FALSE(results().stageTimer[k].on());
    EXPECT_EQ(master().b('a', 2).caption(), "3");  // Arménie
    EXPECT_EQ(master().b('a', 1).caption(), "0");  // Andorra rests
}

// Goals compare as numbers: "10" beats "9" and "2", "1" loses to "10".
TEST_F(Standings, CreditsEachRowByItsGoalsAsNumbers) {
    struct Case {
        const char* score;
        const char *home, *away;  // points after, from 9 and 4
    };
    const Case cases[] = {{"2:1", "12", "4"},  {"0:3", "9", "7"},   {"1:1", "10", "5"},
                          {"10:9", "12", "4"}, {"10:2", "12", "4"}, {"1:10", "9", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        test::TestGame game;
        auto& m = game.game.get<MasterTable>();
        auto& r = game.game.get<ResultsScreen>();
        auto& q = game.game.get<QualificationMatch>();
        q.kolo.onChange([] {});
        q.kolo.setText("2");  // group a, row 1: Česká republika (3) v Rumunsko (7)
        m.b('a', 3).setCaption("9");
        m.b('a', 7).setCaption("4");
        const std::string s = c.score;
        r.ft('a', 1).setCaption(s.substr(0, s.find(':')));
        r.ft('a', 2).setCaption(s.substr(s.find(':') + 1));
        r.show();
        ASSERT_TRUE(game.game.click(r.Label13));
        game.game.scheduler().runSteps();
        EXPECT_EQ(m.b('a', 3).caption(), c.home);
        EXPECT_EQ(m.b('a', 7).caption(), c.away);
    }
}

TEST_F(Standings, AGoalCaptionThatIsNoNumberIsAFailureNamingTheField) {
    resultsOf(2, {{'c', {"1:1", "x:0", "0:0"}}});
    ASSERT_TRUE(t.game.click(results().Label13));
    try {
        t.game.scheduler().runSteps();
        FAIL() << "no failure";
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("allmatches.ft_c_3"), std::string::npos) << f.what();
    }
}

TEST_F(Standings, OnlyTheStageOfTheCountersMatchdayCredits) {
    // Matchday 13: the click and ticks 1 to 10 change nothing, tick 11 credits.
    resultsOf(13, {{'h', {"1:0", "1:0", "1:0"}}});
    ASSERT_TRUE(t.game.click(results().Label13));
    for (int k = 1; k <= 10; ++k) {
        t.game.scheduler().advanceTo(t.game.scheduler().now() + 1);
        EXPECT_EQ(master().b('h', 6).caption(), "0") << k;
    }
    t.game.scheduler().advanceTo(t.game.scheduler().now() + 1);
    EXPECT_EQ(master().b('h', 6).caption(), "3");  // Švédsko at home to Malta
    EXPECT_TRUE(results().stageTimer[12].on());
    t.game.scheduler().advanceTo(t.game.scheduler().now() + 1);
    EXPECT_FALSE(results().stageTimer[12].on());
}

TEST_F(Standings, AnIdleDayCreditsGroupsAToCOnly) {
    resultsOf(3, {{'d', {"1:0", "1:0", "1:0"}}});  // and draws 0:0 everywhere else
    proceed();
    const auto d = column('d', false);
    const auto dPoints = column('d', true);
    const auto ePoints = column('e', true);
    for (int md : {4, 7, 11, 14}) {
        SCOPED_TRACE(md);
        resultsOf(md, {{'a', {"1:0", "1:0", "1:0"}}, {'d', {":", ":", ":"}}, {'e', {"3:0", "3:0", "3:0"}}});
        proceed();
        EXPECT_EQ(column('d', false), d);
        EXPECT_EQ(column('d', true), dPoints);
        EXPECT_EQ(column('e', true), ePoints);
    }
    int points = 0;
    for (int n = 1; n <= 7; ++n) points += std::stoi(master().b('a', n).caption());
    EXPECT_EQ(points, 6 + 4 * 9);
}

TEST_F(Standings, ASecondLookCreditsNothing) {
    resultsOf(1, {{'a', {"1:0", "1:0", "1:0"}}});
    proceed();
    tables().show();
    ASSERT_TRUE(t.game.click(tables().Label13));  // "Zápasy"
    EXPECT_EQ(tables().max.text(), "1");
    proceed();
    EXPECT_TRUE(tables().shown());
    EXPECT_EQ(master().b('a', 4).caption(), "3");
    for (int k = 1; k <= ResultsScreen::kStageTimers; ++k) EXPECT_FALSE(results().stageTimer[k].on());
    EXPECT_FALSE(results().Label8.enabled());
}

// Points sort as numbers ("12" above "9"), teams level on points in master
// order: group b after matchday 1, every row a draw on top of the points
// each team brought.
TEST_F(Standings, SortsByPointsWithTiesInMasterOrder) {
    const int points[] = {9, 10, 2, 10, 12, 0, 9};
    std::array<bool, 8> plays{};
    for (const auto& row : test::kCreditedSlots[0]['b' - 'a'])
        for (int slot : row) plays[static_cast<std::size_t>(slot)] = true;
    for (int n = 1; n <= 7; ++n)
        master().b('b', n).setNumber(points[n - 1] - (plays[static_cast<std::size_t>(n)] ? 1 : 0));
    resultsOf(1, {{'b', {"0:0", "0:0", "0:0"}}});
    proceed();
    EXPECT_EQ(column('b', false), (std::vector<std::string>{"Řecko", "Dánsko", "Kazachstán", "Albánie",
                                                            "Ukrajina", "Gruzie", "Turecko"}));
    EXPECT_EQ(column('b', true), (std::vector<std::string>{"12", "10", "10", "9", "9", "2", "0"}));
}

// One matchday's results from a fresh table, and the group as the tables
// screen then shows it: the same goals credit other teams on other
// matchdays, the resting team stays where the sort leaves it, and teams
// level on points stand in master order.
TEST_F(Standings, ShowsEachMatchdaysGroupInItsOrder) {
    struct Case {
        int md;
        char group;
        std::array<const char*, 3> rows;
        std::vector<std::string> names;
        std::vector<std::string> points;
    };
    const std::vector<Case> cases = {
        {1,
         'a',
         {"1:0", "1:1", "2:0"},
         {"Finsko", "Nizozemsko", "Makedonie", "Rumunsko", "Andorra", "Arménie", "Česká republika"},
         {"3", "3", "1", "1", "0", "0", "0"}},
        {4,
         'a',
         {"2:0", "1:1", "0:3"},
         {"Andorra", "Arménie", "Makedonie", "Nizozemsko", "Česká republika", "Finsko", "Rumunsko"},
         {"3", "3", "1", "1", "0", "0", "0"}},
        {7,
         'a',
         {"2:0", "1:1", "0:3"},
         {"Arménie", "Nizozemsko", "Andorra", "Makedonie", "Česká republika", "Finsko", "Rumunsko"},
         {"3", "3", "1", "1", "0", "0", "0"}},
        {5,
         'a',
         {"2:0", "1:1", "0:3"},
         {"Andorra", "Makedonie", "Nizozemsko", "Rumunsko", "Arménie", "Česká republika", "Finsko"},
         {"3", "3", "1", "1", "0", "0", "0"}},
        {5,
         'h',
         {"1:0", "2:2", "0:1"},
         {"Bulharsko", "Chorvatsko", "Island", "Maďarsko", "Malta", "Švédsko"},
         {"3", "3", "1", "1", "0", "0"}},
        {14,
         'c',
         {"0:0", "0:2", "0:0"},
         {"Estonsko", "Lotyšsko", "Lucembursko", "Portugalsko", "Rusko", "Lichtenštejnsko", "Slovensko"},
         {"3", "1", "1", "1", "1", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.md) + c.group);
        test::TestGame game;
        auto& m = game.game.get<QualificationMatch>();
        auto& r = game.game.get<ResultsScreen>();
        auto& tb = game.game.get<TablesScreen>();
        m.kolo.onChange([] {});
        m.kolo.setText(std::to_string(c.md));
        for (int row = 1; row <= 3; ++row) {
            const std::string score = c.rows[static_cast<std::size_t>(row - 1)];
            r.ft(c.group, 2 * row - 1).setCaption(score.substr(0, score.find(':')));
            r.ft(c.group, 2 * row).setCaption(score.substr(score.find(':') + 1));
        }
        r.show();
        ASSERT_TRUE(game.game.click(r.Label13));
        game.game.scheduler().runSteps();
        for (int n = 1; n <= static_cast<int>(c.names.size()); ++n) {
            EXPECT_EQ(tb.t(c.group, n).caption(), c.names[static_cast<std::size_t>(n - 1)]) << n;
            EXPECT_EQ(tb.b(c.group, n).caption(), c.points[static_cast<std::size_t>(n - 1)]) << n;
        }
    }
}

// A whole qualification group, matchday by matchday, as the game plays it:
// the user's result arrives through "Pokračovat" on the match screen, the
// rest days through the hub's play day. After every matchday each team's
// points are what the results on the screen give by the credited rows
// written out independently, and the tables are those points in order.
TEST(WholeGroup, PointsFollowTheResultsAfterEveryMatchday) {
    test::TestGame t;
    auto& hub = t.game.get<MainHub>();
    auto& match = t.game.get<QualificationMatch>();
    auto& results = t.game.get<ResultsScreen>();
    auto& tables = t.game.get<TablesScreen>();
    auto& master = t.game.get<MasterTable>();
    std::map<std::pair<char, int>, int> expected;
    const char* userScores[14][2] = {{"1", "1"}, {"10", "9"}, {"0", "2"}, {"3", "0"}, {"", ""},
                                     {"2", "2"}, {"1", "0"},  {"0", "1"}, {"4", "4"}, {"2", "1"},
                                     {"0", "0"}, {"", ""},    {"1", "3"}, {"2", "0"}};
    hub.show();
    for (int md = 1; md <= groups::kMatchdays; ++md) {
        SCOPED_TRACE(md);
        if (hub.home.caption() == "n/a") {
            ASSERT_TRUE(t.game.click(hub.Label10));
        } else {
            // What the play day and the kick-off leave for the match screen.
            hub.htt.setText("0");
            match.poradi.setText("10");
            tables.max.setText("0");
            hub.hide();
            match.show();
            match.team1.setCaption(hub.home.caption());
            match.polocas1.setCaption("0");
            match.polocas2.setCaption("0");
            match.score1.setCaption(userScores[md - 1][0]);
            match.score2.setCaption(userScores[md - 1][1]);
            match.Label13.setEnabled(true);
            ASSERT_TRUE(t.game.click(match.Label13));
        }
        ASSERT_TRUE(results.shown());
        EXPECT_EQ(match.kolo.text(), std::to_string(md));
        for (const QualificationGroup& group : kQualificationGroups) {
            const char g = group.letter;
            for (int m = 1; m <= 3; ++m) {
                const int* slots = test::kCreditedSlots[md - 1][g - 'a'][m - 1];
                if (slots[0] == 0) continue;
                const int home = std::stoi(results.ft(g, 2 * m - 1).caption());
                const int away = std::stoi(results.ft(g, 2 * m).caption());
                expected[{g, slots[0]}] += home > away ? 3 : home == away ? 1 : 0;
                expected[{g, slots[1]}] += away > home ? 3 : home == away ? 1 : 0;
            }
        }
        ASSERT_TRUE(t.game.click(results.Label13));
        ASSERT_TRUE(t.game.click(tables.Label8));  // the chain ends before the click acts
        ASSERT_TRUE(hub.shown());
        for (const QualificationGroup& group : kQualificationGroups) {
            const char g = group.letter;
            std::vector<std::pair<int, std::string>> order;  // points, name: a stable sort of master order
            for (int n = 1; n <= group.size(); ++n) {
                EXPECT_EQ(master.b(g, n).caption(), std::to_string(expected[{g, n}])) << g << n;
                order.push_back({expected[{g, n}], master.t(g, n).caption()});
            }
            std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first > y.first; });
            for (int n = 1; n <= group.size(); ++n) {
                EXPECT_EQ(tables.t(g, n).caption(), order[static_cast<std::size_t>(n - 1)].second) << g << n;
                EXPECT_EQ(tables.b(g, n).caption(),
                          std::to_string(order[static_cast<std::size_t>(n - 1)].first));
            }
        }
        EXPECT_EQ(hub.tn[1].caption(), tables.t('a', 1).caption());
    }
    EXPECT_EQ(hub.Label10.caption(), "Baráže a postupy");
    EXPECT_EQ(hub.round.text(), "15");
    EXPECT_EQ(hub.skore.caption(), "26-23");
}

}  // namespace
}  // namespace balvorin

// The finals group stage: from the drawn tables through the three group
// matchdays to the round of 16, driven as a player drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/failure.h"
#include "app/finals_groups.h"
#include "app/teams.h"
#include "app/venues.h"
#include "core/fake_host.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_master.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/main_hub.h"
#include "screens/match.h"

namespace balvorin {
namespace {

using finals_groups::kLetters;

struct Campaign {
    test::TestGame t;
    Game& game = t.game;
    FinalsTablesScreen& tables() { return game.get<FinalsTablesScreen>(); }
    FinalsResultsScreen& results() { return game.get<FinalsResultsScreen>(); }
    FinalsMasterTable& master() { return game.get<FinalsMasterTable>(); }
    FinalsHub& hub() { return game.get<FinalsHub>(); }
    FinalsMatch& match() { return game.get<FinalsMatch>(); }
    RoundOf16Screen& medal() { return game.get<RoundOf16Screen>(); }

    // The draw as the finals draw leaves it: 32 teams, the host at a1, the
    // user's team at the given place, the tables screen shown.
    void draw(char userGroup, int userPosition) {
        std::vector<std::string> others;
        for (const TeamRow& row : allTeams())
            if (row.name != kUserTeam && row.name != "Německo") others.emplace_back(row.name);
        std::size_t next = 0;
        for (char g : kLetters)
            for (int n = 1; n <= 4; ++n) {
                std::string name = others[next++];
                if (g == 'a' && n == 1) name = "Německo";
                if (g == userGroup && n == userPosition) name = std::string(kUserTeam);
                tables().t(g, n).setCaption(name);
            }
        game.get<MainHub>().tn[userPosition == 1 ? 1 : 2].setCaption(std::string(kUserTeam));
        tables().show();
    }
    std::string drawn(char g, int n) { return master().t(g, n).caption(); }

    // "Hlavní menu" on the finals tables screen.
    void dispatch() {
        ASSERT_TRUE(tables().shown());
        ASSERT_TRUE(game.click(tables().Label8));
    }
    // The user's match ends and "Pokračovat" raises the finals counter.
    void playMatch(const char* ht1, const char* ht2, const char* ft1, const char* ft2) {
        match().polocas1.setCaption(ht1);
        match().polocas2.setCaption(ht2);
        match().score1.setCaption(ft1);
        match().score2.setCaption(ft2);
        tables().max.setText("0");     // the kick-off arms the standings
        match().poradi.setText("10");  // and sets the group cursor
        match().kolo.advance();
    }
    // "Pokračovat" on the results screen and the chain to the tables.
    void standings() {
        ASSERT_TRUE(game.click(results().Label13));
        game.scheduler().runSteps();
    }
};

struct Finals : ::testing::Test, Campaign {};

TEST_F(Finals, FirstVisitSetsUpTheUsersGroupVenueAndFirstFixture) {
    struct Case {
        char group;
        int position;
        const char* heading;
        std::string_view venue;
        int home, away;  // draw positions of the first fixture
        const char* date;
    };
    const Case cases[] = {
        {'b', 1, "Tabulka skupiny B", venue::Hamburg, 3, 1, "13. června 2006"},
        {'a', 2, "Tabulka skupiny A", venue::Frankfurt, 2, 4, "12. června 2006"},
        {'g', 2, "Tabulka skupiny G", venue::Leipzig, 2, 4, "12. června 2006"},
        {'g', 1, "Tabulka skupiny G", venue::Leipzig, 3, 1, "13. června 2006"},
        {'h', 1, "Tabulka skupiny H", venue::Stuttgart, 3, 1, "13. června 2006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Campaign f;
        f.draw(c.group, c.position);
        EXPECT_FALSE(f.tables().b('c', 3).visible());
        EXPECT_FALSE(f.game.click(f.tables().Label13));  // "Zápasy" still dimmed
        (void)f.hub();                                   // its design flags are read when it is made
        f.t.host.read.clear();
        f.dispatch();
        // The round set-up puts the user's flag on its side, then the flag
        // lookup loads the home side's flag and the away side's.
        const std::string home = f.hub().home.caption(), away = f.hub().away.caption();
        const std::vector<std::string> loads = {f.game.path("images/cze.blv"), f.game.path(*flagByCode(home)),
                                                f.game.path(*flagByCode(away))};
        EXPECT_EQ(f.t.host.read, loads);
        EXPECT_EQ(f.hub().skupina.caption(), c.heading);
        EXPECT_EQ(f.hub().place.caption(), c.venue);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(f.hub().tn[n].caption(), f.tables().t(c.group, n).caption());
            EXPECT_EQ(f.tables().tn[n].text(), f.tables().t(c.group, n).caption());
        }
        for (char g : kLetters)
            for (int n = 1; n <= 4; ++n) {
                EXPECT_EQ(f.drawn(g, n), f.tables().t(g, n).caption());
                EXPECT_TRUE(f.tables().b(g, n).visible());
            }
        EXPECT_TRUE(f.tables().Label13.enabled());
        EXPECT_EQ(f.hub().home.caption(), f.drawn(c.group, c.home));
        EXPECT_EQ(f.hub().away.caption(), f.drawn(c.group, c.away));
        EXPECT_EQ(f.hub().datex.caption(), c.date);
        EXPECT_EQ(f.hub().round.text(), "1");
        EXPECT_EQ(f.hub().xmatches.caption(), "0");
        EXPECT_EQ(f.tables().datex.caption(), "Tabulky po I. kole");
        EXPECT_EQ(f.results().datex.caption(), "I.kolo - 12./13.června 2006");
        const auto& userFlag = c.position == 1 ? f.hub().flag2 : f.hub().flag1;
        EXPECT_EQ(userFlag.picture(), "images/cze.blv");
        EXPECT_EQ(f.hub().Label10.caption(), "Hrací den");
        EXPECT_TRUE(f.hub().shown());
        EXPECT_FALSE(f.tables().shown());
    }
}

// The fixture on the hub, the fixture line on the results screen and the
// row that takes the user's result are one and the same, every matchday.
TEST_F(Finals, HubFixtureIsTheResultsRowThatTakesTheUsersResult) {
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        Campaign f;
        f.draw('e', position);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            f.dispatch();
            const std::string home = f.hub().home.caption(), away = f.hub().away.caption();
            // The user's team wins 9:8 after 6:5, whichever side it plays.
            const bool atHome = home == kUserTeam;
            const char* ht[2] = {atHome ? "6" : "5", atHome ? "5" : "6"};
            const char* ft[2] = {atHome ? "9" : "8", atHome ? "8" : "9"};
            f.playMatch(ht[0], ht[1], ft[0], ft[1]);
            ASSERT_TRUE(f.results().shown());
            EXPECT_FALSE(f.match().shown());
            int row = 0;
            for (int m = 1; m <= 2; ++m)
                if (f.results().t('e', 2 * m - 1).caption() == home &&
                    f.results().t('e', 2 * m).caption() == away)
                    row = m;
            ASSERT_NE(row, 0);
            EXPECT_EQ(f.results().ht('e', 2 * row - 1).caption(), ht[0]);
            EXPECT_EQ(f.results().ht('e', 2 * row).caption(), ht[1]);
            EXPECT_EQ(f.results().ft('e', 2 * row - 1).caption(), ft[0]);
            EXPECT_EQ(f.results().ft('e', 2 * row).caption(), ft[1]);
            // Every group's lines follow the pattern from the frozen draw.
            for (char g : kLetters)
                for (int n = 1; n <= 4; ++n)
                    EXPECT_EQ(f.results().t(g, n).caption(),
                              f.drawn(g, finals_groups::positionInSlot(round, n)));
            f.standings();
        }
        // Three wins make the group winner: at home in the round of 16
        // against the runner-up of group d, in Berlin.
        f.dispatch();
        EXPECT_EQ(f.hub().round.text(), "4");
        EXPECT_EQ(f.hub().xmatches.caption(), "3");
        EXPECT_EQ(f.hub().Label10.caption(), "Vyřazovací část");
        EXPECT_EQ(f.hub().home.caption(), kUserTeam);
        EXPECT_EQ(f.hub().away.caption(), f.tables().t('d', 2).caption());
        EXPECT_EQ(f.hub().place.caption(), venue::Berlin);
        EXPECT_EQ(f.tables().t('e', 1).caption(), kUserTeam);
        EXPECT_EQ(f.tables().b('e', 1).caption(), "9");
    }
}

// Looking at the tables or the last results between two matches skips no
// fixture and credits nothing.
TEST_F(Finals, ViewOnlyPassesChangeNoFixture) {
    draw('c', 1);
    dispatch();
    const std::string home = hub().home.caption(), away = hub().away.caption(), date = hub().datex.caption();
    auto unchanged = [&] {
        EXPECT_EQ(hub().round.text(), "1");
        EXPECT_EQ(hub().xmatches.caption(), "0");
        EXPECT_EQ(hub().home.caption(), home);
        EXPECT_EQ(hub().away.caption(), away);
        EXPECT_EQ(hub().datex.caption(), date);
        EXPECT_EQ(tables().datex.caption(), "Tabulky po I. kole");
    };
    ASSERT_TRUE(game.click(hub().Label11));  // "Tabulky"
    dispatch();
    unchanged();
    ASSERT_TRUE(game.click(hub().Label12));  // "Poslední zápasy"
    EXPECT_EQ(tables().max.text(), "1");
    standings();
    EXPECT_TRUE(tables().shown());
    ASSERT_TRUE(game.click(tables().Label13));  // "Zápasy"
    standings();
    dispatch();
    unchanged();
    for (char g : kLetters)
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(master().b(g, n).caption(), "0");

    // After the first match the next pass moves on, and a look after it
    // does not move on again.
    playMatch("0", "0", "1", "1");
    standings();
    dispatch();
    EXPECT_EQ(hub().round.text(), "2");
    const std::string second = hub().away.caption();
    ASSERT_TRUE(game.click(hub().Label6));  // "Všechny tabulky..."
    dispatch();
    EXPECT_EQ(hub().round.text(), "2");
    EXPECT_EQ(hub().away.caption(), second);
    EXPECT_EQ(hub().xmatches.caption(), "1");
}

// Points by the fixture pattern, goals compared as numbers, equal points
// in draw order.
TEST_F(Finals, StagesCreditByThePatternAndSortByPoints) {
    draw('b', 1);
    dispatch();
    playMatch("0", "0", "0", "0");
    for (char g : kLetters)
        for (int n = 1; n <= 4; ++n) results().ft(g, n).setCaption("0");
    results().ft('a', 1).setCaption("10");  // draw position 3 at home
    results().ft('a', 2).setCaption("9");   // against the host, position 1
    standings();
    EXPECT_EQ(master().b('a', 3).caption(), "3");
    EXPECT_EQ(master().b('a', 1).caption(), "0");
    EXPECT_EQ(master().b('a', 2).caption(), "1");
    EXPECT_EQ(master().b('a', 4).caption(), "1");
    const int order[] = {3, 2, 4, 1};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(tables().t('a', n).caption(), drawn('a', order[n - 1]));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(tables().t('c', n).caption(), drawn('c', n));  // four level: draw order
    EXPECT_TRUE(tables().shown());
    EXPECT_FALSE(results().shown());
    EXPECT_FALSE(results().Tablestimer1.on());
    EXPECT_FALSE(results().tablestimer2.on());
}

// The finals stages read goals as the qualification's do: a caption that
// is no number ends the game naming its field.
TEST_F(Finals, AGoalCaptionThatIsNoNumberIsAFailureNamingTheField) {
    draw('b', 1);
    dispatch();
    playMatch("0", "0", "1", "0");
    results().ft('f', 4).setCaption("x");
    try {
        standings();
        FAIL() << "no failure";
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("matches.ft_f_4"), std::string::npos) << f.what();
    }
}

TEST_F(Finals, ThirdMatchdayStandingsOrder) {
    draw('b', 1);
    for (int round = 1; round <= 2; ++round) {
        dispatch();
        playMatch("0", "0", "0", "0");
        standings();
    }
    dispatch();
    playMatch("0", "0", "0", "0");
    const int before[] = {2, 3, 3, 5};
    for (int n = 1; n <= 4; ++n) master().b('d', n).setNumber(before[n - 1]);
    for (int n = 1; n <= 4; ++n) results().ft('d', n).setCaption("2");
    // The end of the third match marks positions 1 and 2 yellow; the
    // standings then sort the final tables under those colours.
    for (char g : kLetters)
        for (int n = 1; n <= 2; ++n) tables().t(g, n).setColour(colour::Yellow);
    standings();
    const int order[] = {4, 2, 3, 1};
    const char* points[] = {"6", "4", "4", "3"};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(tables().t('d', n).caption(), drawn('d', order[n - 1]));
        EXPECT_EQ(tables().b('d', n).caption(), points[n - 1]);
        EXPECT_EQ(tables().t('d', n).colour(), n <= 2 ? colour::Yellow : colour::White);
    }
}

// The round of 16 from the final tables: each group winner at home against
// the runner-up of its partner group; the user's first tie on the hub.
TEST_F(Finals, RoundOf16MapsGroupPlacesAndSetsTheUsersTie) {
    struct Case {
        char group;
        int place;
        const char* home;  // "user", a table place such as "g2", or "n/a"
        const char* away;
        std::string_view venue;
    };
    const Case cases[] = {
        {'b', 1, "user", "g2", venue::Munchen},
        {'a', 2, "h1", "user", venue::Gelsenkirchen},
        {'d', 1, "user", "e2", venue::Stuttgart},
        {'f', 3, "n/a", "n/a", kNoTeam},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.group) + std::to_string(c.place));
        Campaign f;
        f.draw(c.group, c.place == 1 ? 1 : 2);
        f.dispatch();
        // The final tables as the third stage left them.
        for (char g : kLetters)
            for (int n = 1; n <= 4; ++n)
                f.tables().t(g, n).setCaption(std::string(1, static_cast<char>(g - 'a' + 'A')) +
                                              std::to_string(n));
        f.tables().t(c.group, c.place).setCaption(std::string(kUserTeam));
        f.hub().round.setText("3");
        f.match().kolo.setText("3");
        f.match().hide();
        f.results().hide();
        f.tables().show();
        f.dispatch();
        const char* places[] = {"A1", "H2", "H1", "A2", "B1", "G2", "G1", "B2",
                                "C1", "F2", "F1", "C2", "D1", "E2", "E1", "D2"};
        for (int k = 1; k <= 16; ++k) {
            const std::string want =
                f.tables().t(places[k - 1][0] - 'A' + 'a', places[k - 1][1] - '0').caption();
            EXPECT_EQ(f.medal().t[k].caption(), want);
        }
        auto name = [&](const char* side) {
            if (std::string_view(side) == "user") return std::string(kUserTeam);
            if (std::string_view(side) == "n/a") return std::string(kNoTeam);
            return f.tables().t(side[0], side[1] - '0').caption();
        };
        EXPECT_EQ(f.hub().home.caption(), name(c.home));
        EXPECT_EQ(f.hub().away.caption(), name(c.away));
        EXPECT_EQ(f.hub().place.caption(), c.venue);
        EXPECT_EQ(f.hub().Label10.caption(), "Vyřazovací část");
        if (c.place == 3) {
            EXPECT_EQ(f.hub().flag1.picture(), "images/n-a.blv");
            EXPECT_EQ(f.hub().flag2.picture(), "images/n-a.blv");
        }
    }
}

// One reseed and 128 draws: every half-time result before any full-time
// result, with the factors of the matchday and slot.
TEST_F(Finals, ResultsDrawHalfTimesFirstWithTheirFactors) {
    draw('b', 1);
    dispatch();
    struct Case {
        int matchday;
        double half, full;         // every half-time draw, then every full-time draw
        const char* groupA[4][2];  // half-time, full-time of slots 1 … 4
        const char* groupC[4][2];  // a group other than the user's
    };
    const Case cases[] = {
        // 1.1 and 1.9: only 1.9 scores with 0.6; group a's row 1 adds with
        // the factors exchanged.
        {1,
         0.6,
         0.6,
         {{"0", "2"}, {"2", "2"}, {"2", "4"}, {"0", "0"}},
         {{"0", "0"}, {"2", "4"}, {"2", "4"}, {"0", "0"}}},
        // Factor 1 never scores: slot 2 of groups b to h.
        {2,
         0.99,
         0.99,
         {{"2", "4"}, {"2", "4"}, {"2", "4"}, {"2", "4"}},
         {{"2", "4"}, {"0", "0"}, {"2", "4"}, {"2", "4"}}},
        {3,
         0,
         0.9,
         {{"0", "2"}, {"0", "2"}, {"0", "2"}, {"0", "2"}},
         {{"0", "2"}, {"0", "2"}, {"0", "2"}, {"0", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchday);
        std::vector<double> fed(64, c.half);
        fed.resize(128, c.full);
        game.random().feed(fed);
        const auto draws = game.random().draws(), reseeds = game.random().reseeds();
        match().kolo.setText(std::to_string(c.matchday));
        EXPECT_EQ(game.random().draws() - draws, 128u);
        EXPECT_EQ(game.random().reseeds() - reseeds, 1u);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(results().ht('a', n).caption(), c.groupA[n - 1][0]) << "a" << n;
            EXPECT_EQ(results().ft('a', n).caption(), c.groupA[n - 1][1]) << "a" << n;
            EXPECT_EQ(results().ht('c', n).caption(), c.groupC[n - 1][0]) << "c" << n;
            EXPECT_EQ(results().ft('c', n).caption(), c.groupC[n - 1][1]) << "c" << n;
        }
    }
    // Outside the group matchdays nothing is drawn.
    const auto draws = game.random().draws();
    match().kolo.setText("4");
    EXPECT_EQ(game.random().draws(), draws);
}

// After a knock-out match the bracket of the stage under way, nothing else.
TEST_F(Finals, KnockoutMatchLeadsToItsBracket) {
    hub().Label10.setCaption("Vyřazovací část");
    for (auto [stage, screen] : {std::pair{"0", "medal"}, std::pair{"3", "medal"}, std::pair{"4", "medal2"},
                                 std::pair{"6", "medal2"}}) {
        SCOPED_TRACE(stage);
        medal().hide();
        game.get<SemiFinalsScreen>().hide();
        match().show();
        medal().kolo.setText(stage);
        const auto draws = game.random().draws();
        match().kolo.advance();
        EXPECT_FALSE(match().shown());
        EXPECT_TRUE(game.screen(screen)->shown());
        EXPECT_FALSE(results().shown());
        EXPECT_EQ(game.random().draws(), draws);
        EXPECT_EQ(results().t('a', 1).caption(), "Andorra");
    }
}

// The knock-out set-up finds the user's tie of the stage on the brackets;
// a missing flag picture leaves its field empty with one warning.
TEST_F(Finals, KnockoutSetUpFindsTheUsersTie) {
    struct Case {
        const char* counter;
        const char* screen;
        const char* userSlot;  // nullptr: the user's team is out
        const char* home;
        const char* away;
        std::string_view venue;
    };
    const Case cases[] = {
        {"2", "medal", "tq4", "Brazílie", "Česká republika", venue::Berlin},
        {"1", "medal", "tq4", "Brazílie", "Česká republika", venue::Berlin},
        {"2", "medal", nullptr, "n/a", "n/a", kNoTeam},
        {"4", "medal2", "tq1", "Česká republika", "Itálie", venue::Gelsenkirchen},
        {"6", "medal2", "bt2", "Moldavsko", "Česká republika", venue::Dortmund},
        {"5", "medal2", "ft2", "Brazílie", "Česká republika", venue::Berlin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.counter) + (c.userSlot ? c.userSlot : "out"));
        Campaign f;
        auto& semi = f.game.get<SemiFinalsScreen>();
        f.medal().tq[3].setCaption("Brazílie");
        semi.tq[2].setCaption("Itálie");
        semi.bt[1].setCaption("Moldavsko");
        semi.ft[1].setCaption("Brazílie");
        if (c.userSlot)
            static_cast<Label*>(f.game.screen(c.screen)->field(c.userSlot))->setCaption("Česká republika");
        f.medal().kolo.setText(c.counter);
        f.hub().round.setText("4");
        f.hub().datex.setCaption("18. června 2006");
        f.t.host.missing.insert(f.game.path("images/ita.blv"));
        f.tables().show();
        f.dispatch();
        EXPECT_EQ(f.hub().home.caption(), c.home);
        EXPECT_EQ(f.hub().away.caption(), c.away);
        EXPECT_EQ(f.hub().place.caption(), c.venue);
        EXPECT_EQ(f.hub().datex.caption(), "18. června 2006");
        EXPECT_EQ(f.hub().round.text(), "4");
        EXPECT_EQ(f.hub().Label10.caption(), "Vyřazovací část");
        EXPECT_TRUE(f.hub().shown());
        auto flag = [](std::string_view team) {
            if (team == kNoTeam) return std::string("images/n-a.blv");
            if (team == "Itálie") return std::string();                     // missing: left empty
            if (team == "Moldavsko") return std::string("images/mol.blv");  // the name in play finds its flag
            return *flagByCode(team);
        };
        EXPECT_EQ(f.hub().flag1.picture(), flag(c.home));
        EXPECT_EQ(f.hub().flag2.picture(), flag(c.away));
        EXPECT_EQ(f.t.host.warnings.size(), std::string_view(c.away) == "Itálie" ? 1u : 0u);
    }
}

// "Zpět...": back to the bracket of the stage, the hub untouched.
TEST_F(Finals, BackLeadsToTheBracketOfTheStage) {
    for (auto [counter, screen] : {std::pair{"0", "medal"}, std::pair{"3", "medal"}, std::pair{"4", "medal2"},
                                   std::pair{"5", "medal2"}}) {
        SCOPED_TRACE(counter);
        Campaign f;
        f.medal().kolo.setText(counter);
        f.tables().Label8.setCaption("Zpět...");
        f.tables().max.setText("1");
        f.tables().show();
        f.dispatch();
        EXPECT_TRUE(f.game.screen(screen)->shown());
        EXPECT_FALSE(f.tables().shown());
        EXPECT_FALSE(f.hub().shown());
        EXPECT_EQ(f.tables().max.text(), "0");
        EXPECT_EQ(f.tables().Label8.caption(), "Zpět...");
        EXPECT_EQ(f.hub().home.caption(), "Finsko");
        EXPECT_EQ(f.hub().round.text(), "0");
    }
}

}  // namespace
}  // namespace balvorin

// The knock-out stage: the counter's steps on the bracket screens, the
// simulation of a round, the final evaluation and the victory screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/failure.h"
#include "app/teams.h"
#include "core/fake_host.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/victory.h"

namespace balvorin {
namespace {

constexpr Rgb kGreen{0, 255, 0};

// A game at the knock-out stage, driven through the bracket screens.
struct Bracket {
    explicit Bracket(std::string folder = ".") : t(std::move(folder)) {}

    RoundOf16Screen& medal() { return t.game.get<RoundOf16Screen>(); }
    SemiFinalsScreen& medal2() { return t.game.get<SemiFinalsScreen>(); }
    VictoryScreen& victory() { return t.game.get<VictoryScreen>(); }
    FinalsTablesScreen& tables() { return t.game.get<FinalsTablesScreen>(); }
    FinalsMatch& match() { return t.game.get<FinalsMatch>(); }

    // "Pokračovat" on the bracket screen the player would see at this stage.
    void press() {
        const bool first = medal().kolo.number() <= 3;
        Screen& bracket = first ? static_cast<Screen&>(medal()) : medal2();
        bracket.show();
        ASSERT_TRUE(t.game.click(first ? medal().Label94 : medal2().Label94));
    }
    // The user's match as the finals match screen leaves it.
    void userResult(const char* home, const char* away, const char* homeHalf = "0",
                    const char* awayHalf = "0") {
        match().score1.setCaption(home);
        match().score2.setCaption(away);
        match().polocas1.setCaption(homeHalf);
        match().polocas2.setCaption(awayHalf);
    }

    test::TestGame t;
};

struct Knockout : ::testing::Test, Bracket {};

// Every stage of the counter, the screen pressed and what the press leaves.
TEST_F(Knockout, EachPressPerformsTheStepOfItsStageAndRaisesTheCounter) {
    struct Case {
        const char* stage;
        bool onFirstScreen;
        bool tablesView;  // else a round is played (or nothing) and the bracket stays
        const char* raised;
    };
    const Case cases[] = {
        {"0", true, false, "1"},
        {"1", true, true, "2"},
        {"2", true, false, "3"},
        {"3", true, true, "4"},
        {"4", false, false, "5"},
        {"5", false, true, "6"},
        {"6", false, false, "7"},
        {"7", false, false, "8"},
        // Stages a screen does not show play nothing and open nothing.
        {"4", true, false, "5"},
        {"3", false, false, "4"},
        {"2.5", true, false, "3"},
        {"-1", true, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + (c.onFirstScreen ? " medal" : " medal2"));
        test::TestGame g;
        auto& m = g.game.get<RoundOf16Screen>();
        auto& m2 = g.game.get<SemiFinalsScreen>();
        auto& tables = g.game.get<FinalsTablesScreen>();
        tables.Label8.setCaption("Zpět...");
        tables.max.setText("1");
        m.kolo.setText(c.stage);
        Screen& bracket = c.onFirstScreen ? static_cast<Screen&>(m) : m2;
        bracket.show();
        ASSERT_TRUE(g.game.click(c.onFirstScreen ? m.Label94 : m2.Label94));
        EXPECT_EQ(m.kolo.text(), c.raised);
        EXPECT_EQ(tables.shown(), c.tablesView);
        EXPECT_EQ(bracket.shown(), !c.tablesView);
        EXPECT_EQ(tables.Label8.caption(), c.tablesView ? "Hlavní menu" : "Zpět...");
        EXPECT_EQ(tables.max.text(), "1");  // the view-only flag is left alone
        const bool finalPlayed = std::string(c.stage) == "7" && !c.onFirstScreen;
        EXPECT_EQ(m2.Label94.enabled(), !finalPlayed);
        EXPECT_EQ(m2.Label2.enabled(), finalPlayed);
    }
}

TEST_F(Knockout, OnlyTheStagesOfARoundPlayIt) {
    const char* const played[] = {"0", "2", "4", "6", "7"};
    const char* const notPlayed[] = {"1", "3", "5"};
    auto firstGoal = [](Game& game, const std::string& stage) -> const Label& {
        if (stage == "0") return game.get<RoundOf16Screen>().ft[1];
        if (stage == "2") return game.get<RoundOf16Screen>().qft[1];
        if (stage == "4") return game.get<SemiFinalsScreen>().qft[1];
        if (stage == "6") return game.get<SemiFinalsScreen>().bft[1];
        return game.get<SemiFinalsScreen>().fft[1];
    };
    for (const char* stage : played) {
        test::TestGame g;
        g.game.get<RoundOf16Screen>().kolo.setText(stage);
        const Label& goal = firstGoal(g.game, stage);
        Screen& bracket = goal.screen();
        bracket.show();
        g.game.click(bracket.name() == "medal" ? g.game.get<RoundOf16Screen>().Label94
                                               : g.game.get<SemiFinalsScreen>().Label94);
        EXPECT_NE(goal.caption(), "x") << stage;
    }
    for (const char* stage : notPlayed) {
        test::TestGame g;
        g.game.get<RoundOf16Screen>().kolo.setText(stage);
        const std::uint64_t before = g.game.random().draws();
        Screen& bracket = std::string(stage) == "5" ? static_cast<Screen&>(g.game.get<SemiFinalsScreen>())
                                                    : g.game.get<RoundOf16Screen>();
        bracket.show();
        g.game.click(bracket.name() == "medal" ? g.game.get<RoundOf16Screen>().Label94
                                               : g.game.get<SemiFinalsScreen>().Label94);
        EXPECT_EQ(g.game.random().draws(), before) << stage;
    }
}

TEST_F(Knockout, FinalTablesAreOnlyLookedAtFromEitherBracket) {
    for (bool first : {true, false}) {
        test::TestGame g;
        auto& m = g.game.get<RoundOf16Screen>();
        auto& m2 = g.game.get<SemiFinalsScreen>();
        auto& tables = g.game.get<FinalsTablesScreen>();
        m.kolo.setText(first ? "2" : "6");
        Screen& bracket = first ? static_cast<Screen&>(m) : m2;
        bracket.show();
        ASSERT_TRUE(g.game.click(first ? m.Label95 : m2.Label95));
        EXPECT_EQ(tables.max.text(), "1");
        EXPECT_EQ(tables.Label8.caption(), "Zpět...");
        EXPECT_TRUE(tables.shown());
        EXPECT_FALSE(bracket.shown());
        EXPECT_EQ(m.kolo.text(), first ? "2" : "6");
    }
}

// The final between the user's team (home) and a favourite, level at one
// goal each: the coin decides, the winner gets the deciding goal and the
// second slot's score is marked.
TEST_F(Knockout, ALevelTieIsDecidedByTheCoin) {
    struct Case {
        std::vector<double> coins;  // pairs of digits, redrawn while equal
        const char *gold, *silver, *first, *second, *help1, *help2;
    };
    const Case cases[] = {
        {{0.35, 0.72}, "Brazílie", "Česká republika", "1", "2p.", "3", "7"},
        {{0.5, 0.55, 0.91, 0.1}, "Česká republika", "Brazílie", "2", "1p.", "9", "1"},
    };
    for (const Case& c : cases) {
        test::TestGame g;
        auto& m = g.game.get<RoundOf16Screen>();
        auto& m2 = g.game.get<SemiFinalsScreen>();
        auto& v = g.game.get<VictoryScreen>();
        auto& match = g.game.get<FinalsMatch>();
        m.kolo.setText("7");
        m2.ft[1].setCaption("Česká republika");
        m2.ft[2].setCaption("Brazílie");
        match.score1.setCaption("1");
        match.score2.setCaption("1");
        match.polocas1.setCaption("0");
        match.polocas2.setCaption("1");
        std::vector<double> fed(16, 0.99);  // every goal draw scores: replaced by the user's result
        fed.insert(fed.end(), c.coins.begin(), c.coins.end());
        g.game.random().feed(fed);
        const std::uint64_t reseeds = g.game.random().reseeds();
        m2.show();
        ASSERT_TRUE(g.game.click(m2.Label94));
        EXPECT_EQ(g.game.random().draws(), fed.size());
        EXPECT_EQ(g.game.random().reseeds() - reseeds, 1 + c.coins.size());
        EXPECT_EQ(v.gold.caption(), c.gold);
        EXPECT_EQ(v.silver.caption(), c.silver);
        EXPECT_EQ(m2.fft[1].caption(), c.first);
        EXPECT_EQ(m2.fft[2].caption(), c.second);
        EXPECT_EQ(m2.fht[1].caption(), "0");
        EXPECT_EQ(m2.fht[2].caption(), "1");
        EXPECT_EQ(m2.help1.text(), c.help1);
        EXPECT_EQ(m2.help2.text(), c.help2);
        const bool firstWon = std::string(c.gold) == "Česká republika";
        EXPECT_EQ(m2.ft[1].colour() == kGreen, firstWon);
        EXPECT_EQ(m2.ft[2].colour() == kGreen, !firstWon);
        // The match screen keeps the result as it was played.
        EXPECT_EQ(match.score1.caption(), "1");
        EXPECT_EQ(match.score2.caption(), "1");
    }
}

// A generator that always gives the same digit cannot hang the game.
TEST_F(Knockout, ACoinThatNeverDecidesEndsInAFailure) {
    medal().kolo.setText("7");
    t.game.random().feed(std::vector<double>(16 + 2 * 1000, 0.5));  // every tie level, every digit 5
    medal2().show();
    EXPECT_THROW(t.game.click(medal2().Label94), GameFailure);
}

// Ten goals beat nine: goals are compared as numbers.
TEST_F(Knockout, TheUsersTieIsDecidedByGoalsAsNumbers) {
    medal().kolo.setText("4");
    medal2().tq[1].setCaption("Česká republika");
    medal2().tq[2].setCaption("Brazílie");
    medal2().tq[3].setCaption("Korea");
    medal2().tq[4].setCaption("Japonsko");
    userResult("10", "9", "4", "5");
    // Four slots in the order 1, 2, 3, 4: half-time draws, then full-time.
    // Slot 3 scores once in each half, slot 4 once in the first.
    std::vector<double> fed(32, 0.1);
    fed[8] = fed[24] = 0.9;  // slot 3
    fed[12] = 0.9;           // slot 4, first half
    t.game.random().feed(fed);
    press();
    EXPECT_EQ(medal2().qft[1].caption(), "10");
    EXPECT_EQ(medal2().qft[2].caption(), "9");
    EXPECT_EQ(medal2().qht[1].caption(), "4");
    EXPECT_EQ(medal2().qht[2].caption(), "5");
    EXPECT_EQ(medal2().ft[1].caption(), "Česká republika");
    EXPECT_EQ(medal2().bt[1].caption(), "Brazílie");
    EXPECT_EQ(medal2().qht[3].caption(), "1");
    EXPECT_EQ(medal2().qft[3].caption(), "2");
    EXPECT_EQ(medal2().qht[4].caption(), "1");
    EXPECT_EQ(medal2().qft[4].caption(), "1");
    EXPECT_EQ(medal2().ft[2].caption(), "Korea");
    EXPECT_EQ(medal2().bt[2].caption(), "Japonsko");
    EXPECT_EQ(medal2().tq[1].colour(), kGreen);
    EXPECT_EQ(medal2().tq[2].colour(), colour::White);
    EXPECT_EQ(medal2().tq[3].colour(), kGreen);
    EXPECT_EQ(medal2().tq[4].colour(), colour::White);
    EXPECT_EQ(medal2().help1.text(), "0");  // no coin was needed
}

// The round of 16 without the user's team: winners of the group-winner
// slots draw at 1.35, runners-up at 1.15, favourites get a goal more, and
// every winner goes to its quarter-final slot.
TEST_F(Knockout, TheRoundOf16DrawsEveryTieAndMovesTheWinnersOn) {
    const char* const teams[16] = {"Německo", "Korea",  "Itálie", "Francie",  "Anglie", "Ekvádor",
                                   "Švédsko", "Mexiko", "Polsko", "Japonsko", "Rusko",  "Kamerun",
                                   "USA",     "Irán",   "Chile",  "Ghana"};
    for (int n = 1; n <= 16; ++n) medal().t[n].setCaption(teams[n - 1]);
    // 0.75 scores at 1.35 (1.0125) but not at 1.15 (0.8625): every group
    // winner scores eight, every runner-up none.
    t.game.random().feed(std::vector<double>(128, 0.75));
    match().score1.setCaption("7");  // not read: the user's team is not in the round
    press();
    EXPECT_EQ(t.game.random().draws(), 128u);
    const char* const fullTime[16] = {"9", "0", "9", "1", "8", "0", "8", "0",
                                      "8", "0", "8", "0", "8", "0", "8", "0"};
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(medal().ht[n].caption(), n % 2 ? "4" : "0");
        EXPECT_EQ(medal().ft[n].caption(), fullTime[n - 1]);
        EXPECT_EQ(medal().t[n].colour() == kGreen, n % 2 == 1);
    }
    const int winnerTo[8] = {1, 3, 5, 7, 8, 6, 4, 2};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(medal().tq[winnerTo[k - 1]].caption(), teams[2 * k - 2]) << k;
}

// Every slot's goals are drawn in the round's order (the first slots of the
// ties, then the second slots), all half-times before any full-time. The
// p-th slot in that order scores p % 5 before half-time and (p + 2) % 5
// after it, so a slot drawn out of turn shows other goals.
TEST_F(Knockout, GoalsAreDrawnInTheOrderOfTheRound) {
    struct Case {
        const char* stage;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"0", {1, 3, 5, 7, 9, 11, 13, 15, 2, 4, 6, 8, 10, 12, 14, 16}},
        {"2", {1, 3, 5, 7, 2, 4, 6, 8}},
    };
    // 0.9 scores at every multiplier of the knock-out (1.15 to 1.35), 0.1 never.
    auto goals = [](std::vector<double>& fed, int count) {
        for (int i = 0; i < 4; ++i) fed.push_back(i < count ? 0.9 : 0.1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        test::TestGame g;
        auto& m = g.game.get<RoundOf16Screen>();
        const bool roundOf16 = std::string(c.stage) == "0";
        Family<Label>& team = roundOf16 ? m.t : m.tq;
        Family<Label>& fullTime = roundOf16 ? m.ft : m.qft;
        Family<Label>& halfTime = roundOf16 ? m.ht : m.qht;
        const int slots = static_cast<int>(c.order.size());
        for (int n = 1; n <= slots; ++n) team[n].setCaption("Korea " + std::to_string(n));
        std::vector<double> fed;
        for (int p = 0; p < slots; ++p) goals(fed, p % 5);
        for (int p = 0; p < slots; ++p) goals(fed, (p + 2) % 5);
        g.game.random().feed(fed);
        m.kolo.setText(c.stage);
        m.show();
        ASSERT_TRUE(g.game.click(m.Label94));
        EXPECT_EQ(g.game.random().draws(), fed.size());  // no tie was level
        for (int p = 0; p < slots; ++p) {
            const int n = c.order[static_cast<std::size_t>(p)];
            SCOPED_TRACE(n);
            EXPECT_EQ(halfTime[n].caption(), std::to_string(p % 5));
            EXPECT_EQ(fullTime[n].caption(), std::to_string(p % 5 + (p + 2) % 5));
        }
    }
}

// The user's team as the away side of a later tie: the home side's goals go
// to the first slot, the user's to the second, and the favourite it meets
// gets no extra goal; the ties before it are drawn as usual.
TEST_F(Knockout, TheUsersResultGoesIntoItsTieByHomeAndAway) {
    for (int n = 1; n <= 16; ++n) medal().t[n].setCaption("Korea " + std::to_string(n));
    medal().t[5].setCaption("Brazílie");
    medal().t[6].setCaption("Česká republika");
    userResult("3", "1", "2", "0");  // the home side, Brazílie, won 3:1
    // No simulated goals: the seven other ties end 0:0 and each coin flip
    // gives the first slot the higher digit at once.
    std::vector<double> fed(128, 0.1);
    for (int k = 0; k < 7; ++k) fed.insert(fed.end(), {0.55, 0.25});
    t.game.random().feed(fed);
    press();
    EXPECT_EQ(medal().ft[5].caption(), "3");
    EXPECT_EQ(medal().ft[6].caption(), "1");
    EXPECT_EQ(medal().ht[5].caption(), "2");
    EXPECT_EQ(medal().ht[6].caption(), "0");
    EXPECT_EQ(medal().tq[5].caption(), "Brazílie");
    EXPECT_EQ(medal().t[5].colour(), kGreen);
    EXPECT_EQ(medal().t[6].colour(), colour::White);
    // The other ties: drawn 0:0, the first slot through on the coin.
    for (int n : {1, 3, 7, 9, 11, 13, 15}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(medal().ft[n].caption(), "1");
        EXPECT_EQ(medal().ft[n + 1].caption(), "0p.");
    }
}

std::string scratchFolder() {
    const std::string dir = ::testing::TempDir() + "/knockout";
    std::filesystem::create_directories(dir);
    return dir;
}

// A whole knock-out stage pressed through, with the user's team going as far
// as the case says; then "Vyhodnocení".
TEST(Campaign, TheEvaluationGivesTheMedalsAndTheFinalScore) {
    struct Case {
        const char* finish;
        bool wins[4];  // round of 16, quarter-final, semi-final, last match
        const char* running;
        const char* score;
        int place;  // the user's medal place, 0 for none
    };
    const Case cases[] = {
        {"champion", {true, true, true, true}, "650000", "650000", 1},
        {"finalist", {true, true, true, false}, "499999", "599999", 2},
        {"third", {true, true, false, true}, "400000", "500000", 3},
        {"out in the round of 16", {false, false, false, false}, "-1500", "98500", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        Bracket k(scratchFolder());
        auto& m = k.medal();
        auto& m2 = k.medal2();
        auto& v = k.victory();
        for (int n = 1; n <= 16; ++n) m.t[n].setCaption(n == 1 ? "Česká republika" : "Korea");
        m.t[2].setCaption("Moldavsko");
        m.t[4].setCaption("Brazílie");
        k.t.game.get<FinalsHub>().score.setCaption(c.running);
        // The user's team is the home side of every tie it plays.
        for (int round = 0; round < 4; ++round) {
            k.userResult(c.wins[round] ? "2" : "0", c.wins[round] ? "1" : "3");
            if (round < 3) {
                k.press();  // the round
                k.press();  // the tables view on the way to the next match
                EXPECT_TRUE(k.tables().shown());
            } else {
                k.press();  // third place
                k.press();  // final
            }
        }
        EXPECT_EQ(m.kolo.text(), "8");
        EXPECT_FALSE(m2.Label94.enabled());
        ASSERT_TRUE(k.t.game.click(m2.Label2));

        EXPECT_FALSE(m2.shown());
        EXPECT_TRUE(v.shown());
        EXPECT_TRUE(v.Timer1.on());
        EXPECT_EQ(v.score.caption(), c.score);
        const Label* places[3] = {&v.gold, &v.silver, &v.bronze};
        const Picture* flags[3] = {&v.flag1, &v.flag2, &v.flag3};
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            const bool user = p == c.place;
            EXPECT_EQ(places[p - 1]->caption() == "Česká republika", user);
            if (user) {
                EXPECT_EQ(flags[p - 1]->picture(), "images/cze.blv");
            }
            EXPECT_FALSE(flags[p - 1]->picture().empty());
        }
        EXPECT_NE(v.fourth.caption(), "vítěz U");
        if (c.place == 0) {
            // Moldavsko beat the user's team and is listed under its own name.
            EXPECT_EQ(m.tq[1].caption(), "Moldavsko");
        }
    }
}

// The knock-out stage played through the real hand-offs: the finals hub,
// the finals tables' "Hlavní menu", the finals match screen's "Pokračovat"
// (its match stood in for by its result) and the bracket screens. Wherever
// the user's team goes out, the rounds go on to the evaluation, and the
// running score holds only the bonuses of the matches it played.
TEST(Campaign, ATeamKnockedOutInAnyRoundStillReachesTheEnd) {
    struct Case {
        const char* finish;
        bool inBracket;
        bool wins[4];  // round of 16, quarter-final, semi-final, last match
        const char* score;
        const char* place;  // victory field holding the user's team, "" for none
    };
    // From 10000: a win 2:1 adds its stage bonus and 500, a defeat 0:3
    // takes 4500; below 500000 the evaluation adds 100000.
    const Case cases[] = {
        {"out in the group stage", false, {}, "110000", ""},
        {"out in the round of 16", true, {false}, "105500", ""},
        {"out in the quarter-finals", true, {true, false}, "176000", ""},
        {"fourth", true, {true, true, false, false}, "292000", "fourth"},
        {"runner-up", true, {true, true, true, false}, "477000", "silver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        Bracket k(scratchFolder());
        Game& game = k.t.game;
        auto& hub = game.get<FinalsHub>();
        auto& m = k.medal();
        auto& m2 = k.medal2();
        auto& match = k.match();
        for (int n = 1; n <= 16; ++n) m.t[n].setCaption("Korea " + std::to_string(n));
        // As the group stage leaves it: the bracket, the user's first tie
        // (or none) and the knock-out caption on the hub.
        if (c.inBracket) {
            m.t[4].setCaption(std::string(kUserTeam));
            hub.home.setCaption(m.t[3].caption());
            hub.away.setCaption(m.t[4].caption());
            hub.place.setCaption(m.stad[2].caption());
        } else {
            for (Label* f : {&hub.home, &hub.away, &hub.place}) f->setCaption("n/a");
        }
        hub.Label10.setCaption("Vyřazovací část");
        hub.round.setText("4");
        hub.score.setCaption("10000");
        match.kolo.setText("3");
        hub.show();

        int matches = 0;
        int redirects = 0;
        for (int step = 0; step < 100 && !k.victory().shown(); ++step) {
            if (hub.shown() && hub.home.caption() == "n/a") {
                ++redirects;
                ASSERT_TRUE(game.click(hub.Label10));
            } else if (hub.shown()) {
                // The user's match, as the finals match screen ends it.
                ASSERT_LT(matches, 4);
                const bool won = c.wins[matches++];
                const bool home = hub.home.caption() == kUserTeam;
                const char* mine = won ? "2" : "0";
                const char* theirs = won ? "1" : "3";
                match.team1.setCaption(hub.home.caption());
                match.team2.setCaption(hub.away.caption());
                k.userResult(home ? mine : theirs, home ? theirs : mine);
                hub.hide();
                match.show();
                match.Label13.setEnabled(true);
                ASSERT_TRUE(game.click(match.Label13));
            } else if (m.shown()) {
                ASSERT_TRUE(game.click(m.Label94));
            } else if (m2.shown()) {
                ASSERT_TRUE(game.click(m2.Label2.enabled() ? m2.Label2 : m2.Label94));
            } else {
                ASSERT_TRUE(k.tables().shown());
                ASSERT_TRUE(game.click(k.tables().Label8));
            }
        }
        ASSERT_TRUE(k.victory().shown());
        EXPECT_EQ(m.kolo.text(), "8");
        EXPECT_EQ(k.victory().score.caption(), c.score);
        // Every later round sent the player from the hub to the bracket.
        const int played = c.inBracket ? matches : 0;
        EXPECT_EQ(redirects, 4 - played);
        auto& v = k.victory();
        for (Label* place : {&v.gold, &v.silver, &v.bronze, &v.fourth})
            EXPECT_EQ(place->caption() == kUserTeam, place->name() == c.place) << place->name();
    }
}

TEST_F(Knockout, AMedallistWithoutAFlagPictureShowsNone) {
    victory().gold.setCaption("Moldavsko");
    victory().silver.setCaption("Brazílie");
    victory().bronze.setCaption("vítěz U");  // no team: nothing to load
    t.host.missing.insert(t.game.path("images/bra.blv"));
    t.game.get<FinalsHub>().score.setCaption("500000");
    medal2().Label2.setEnabled(true);
    medal2().show();
    ASSERT_TRUE(t.game.click(medal2().Label2));
    EXPECT_EQ(victory().flag1.picture(), "images/mol.blv");
    EXPECT_EQ(victory().flag2.picture(), "");
    EXPECT_EQ(victory().flag3.picture(), "");
    ASSERT_EQ(t.host.warnings.size(), 1u);
    EXPECT_NE(t.host.warnings[0].find("images/bra.blv"), std::string::npos);
    EXPECT_EQ(victory().score.caption(), "500000");
}

TEST_F(Knockout, TheLightsRunFromTheFirstTick) {
    t.game.get<FinalsHub>().score.setCaption("0");
    medal2().Label2.setEnabled(true);
    medal2().show();
    ASSERT_TRUE(t.game.click(medal2().Label2));
    auto lit = [this] {
        std::string s;
        for (const Shape* c :
             {&victory().c1, &victory().c2, &victory().c3, &victory().d1, &victory().d2, &victory().d3})
            if (c->visible()) s += c->name() + " ";
        return s;
    };
    EXPECT_EQ(lit(), "c1 c2 c3 d1 d2 d3 ");
    const char* const frames[] = {"c2 d2 ", "c3 d1 ", "c1 d3 ", "c2 d2 "};
    auto& scheduler = t.game.scheduler();
    t.game.scheduler().advanceTo(scheduler.now() + 99);
    EXPECT_EQ(lit(), "c1 c2 c3 d1 d2 d3 ");
    for (const char* frame : frames) {
        scheduler.advanceTo(scheduler.now() + 100);
        EXPECT_EQ(lit(), frame);
    }
    // With the left row dark, ticks change nothing.
    for (Shape* c : {&victory().c1, &victory().c2, &victory().c3}) c->setVisible(false);
    scheduler.advanceTo(scheduler.now() + 300);
    EXPECT_EQ(lit(), "d2 ");
}

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "Konec Hry" on the victory screen and "Konec hry" on the play-off screen
// save a score caption the same way: the file never depends on the button.
TEST(Campaign, BothEndOfGameButtonsSaveTheScoreAlike) {
    Bracket k(scratchFolder());
    auto& t = k.t;
    auto& playoff = t.game.get<PlayoffScreen>();
    struct Button {
        Screen& screen;
        Label& score;
        Label& button;
    };
    const Button buttons[] = {
        {k.victory(), k.victory().score, k.victory().Label4},
        {playoff, playoff.score, playoff.Label9},
    };
    const std::string file = t.game.path("score.blv");
    struct Case {
        std::string score;
        std::vector<unsigned char> bytes;
    };
    // Whole numbers in play; a fraction goes to the nearest whole number,
    // a half to the even one.
    const Case cases[] = {
        {"500000", {0x20, 0xA1, 0x07, 0x00}},
        {"-1500", {0x24, 0xFA, 0xFF, 0xFF}},
        {"2.5", {0x02, 0x00, 0x00, 0x00}},
        {"3.5", {0x04, 0x00, 0x00, 0x00}},
        {"12.7", {0x0D, 0x00, 0x00, 0x00}},
        {"12.3", {0x0C, 0x00, 0x00, 0x00}},
        {"-0.5", {0x00, 0x00, 0x00, 0x00}},
        {"-1.5", {0xFE, 0xFF, 0xFF, 0xFF}},
        {"-2.7", {0xFD, 0xFF, 0xFF, 0xFF}},
        {"0." + std::string(400, '0') + "1", {0x00, 0x00, 0x00, 0x00}},
        {"2147483647.4", {0xFF, 0xFF, 0xFF, 0x7F}},
        {"-2147483648.5", {0x00, 0x00, 0x00, 0x80}},
    };
    for (const Button& b : buttons) {
        for (const Case& c : cases) {
            SCOPED_TRACE(b.button.qualifiedName() + " " + c.score.substr(0, 20));
            {
                std::ofstream old(file, std::ios::binary);
                old << "an older and longer score file";
            }
            b.score.setCaption(c.score);
            b.screen.show();
            EXPECT_THROW(t.game.click(b.button), GameEnded);
            EXPECT_EQ(bytesOf(file), c.bytes);
        }
        // A score that is no number or does not fit ends the game with a
        // failure naming the field; the old file stays as it was.
        for (const std::string& bad : {std::string("12a"), std::string(""), std::string("2147483648"),
                                       std::string("2147483647.5"), std::string("-2147483648.6"),
                                       std::string("99999999999999999999"), "1" + std::string(400, '0')}) {
            SCOPED_TRACE(b.button.qualifiedName() + " " + bad.substr(0, 20));
            b.score.setCaption(bad);
            try {
                t.game.click(b.button);
                ADD_FAILURE() << "no failure";
            } catch (const GameFailure& failure) {
                EXPECT_NE(failure.message().find(b.score.qualifiedName()), std::string::npos)
                    << failure.message();
            }
            EXPECT_EQ(bytesOf(file), (std::vector<unsigned char>{0x00, 0x00, 0x00, 0x80}));
        }
    }
}

}  // namespace
}  // namespace balvorin

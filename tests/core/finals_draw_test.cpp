// "Mistrovství světa": the field of 32 in its pots with the continental
// picks, and the eight finals groups drawn from the pots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/failure.h"
#include "core/fake_host.h"
#include "playoff/playoff.h"
#include "screens/draw_pots.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/playoff.h"

namespace balvorin {
namespace {

// qualify puts this team on the play-off screen. The tests then expect it at pot 1 or pot 2, slot
// 5.
constexpr const char* kUser = "Česká republika";
// These names are written to play-off fields p[1] to p[12] in this order. "Francie" lands in p[4]
// and "Polsko" in p[12], and the tests later find them at pot 1 slot 4 and pot 2 slot 8.
const std::vector<std::string> kEuropeans = {"Nizozemsko", "Turecko", "Portugalsko", "Francie",
                                             "Itálie",     "Anglie",  "Španělsko",   "Švédsko",
                                             "Rumunsko",   "Dánsko",  "Irsko",       "Polsko"};

struct FinalsDraw : ::testing::Test {
    // The twelve European qualifiers on the play-off screen, the user's
    // team as the winner of group a or of tie 1.
    static void qualify(test::TestGame& t, bool userWonGroup) {
        auto& p = t.game.get<PlayoffScreen>();
        // n - 1 turns the 1-based field index into a vector index.
        for (int n = 1; n <= 12; ++n) p.p[n].setCaption(kEuropeans[static_cast<std::size_t>(n - 1)]);
        // The user's team overwrites p[1] ("Nizozemsko") or p[9] ("Rumunsko"), so that European
        // drops out of the field.
        p.p[userWonGroup ? 1 : 9].setCaption(kUser);
        // The tests check that this marker score turns up unchanged on the finals hub.
        p.score.setCaption("-12345");
        p.show();
        // Enabling the label lets the click in the seed test be accepted; game.click returns false
        // otherwise.
        p.mslabel.setEnabled(true);
    }
    // Sets make the comparison ignore slot order. pot gathers the eight names of pot n.
    static std::set<std::string> pot(const DrawPots& pots, int n) {
        std::set<std::string> out;
        for (int i = 1; i <= 8; ++i) out.insert(pots.q(n, i).text());
        return out;
    }
    // position gathers place n of groups a to h. Equality with pot n means each group took exactly
    // one team from that pot.
    static std::set<std::string> position(const FinalsTablesScreen& tables, int n) {
        std::set<std::string> out;
        for (char g = 'a'; g <= 'h'; ++g) out.insert(tables.t(g, n).caption());
        return out;
    }
};

TEST_F(FinalsDraw, InvariantsOverManySeeds) {
    // There are 300 seeds. Even seeds have the user's team win group a, and odd seeds have it win
    // tie 1.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        test::TestGame t;
        t.game.random().setSeed(seed);
        const bool userWonGroup = seed % 2 == 0;
        qualify(t, userWonGroup);
        ASSERT_TRUE(t.game.click(t.game.get<PlayoffScreen>().mslabel));

        const auto& pots = t.game.get<DrawPots>();
        const auto& tables = t.game.get<FinalsTablesScreen>();
        EXPECT_FALSE(t.game.get<PlayoffScreen>().shown());
        EXPECT_TRUE(tables.shown());
        // This is the 11 reseeds of the continental picks, as counted in
        // PicksRedrawUntilNewWithOneReseedEach, plus 31 from the group draw.
        EXPECT_EQ(t.game.random().reseeds(), 11u + 31u);

        std::set<std::string> all;
        for (int n = 1; n <= 4; ++n)
            for (int i = 1; i <= 8; ++i) all.insert(pots.q(n, i).text());
        // 32 distinct names over 32 slots means no team sits in two slots.
        EXPECT_EQ(all.size(), 32u);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(position(tables, n), pot(pots, n)) << "position " << n;
        EXPECT_EQ(tables.t('a', 1).caption(), "Německo");
        // The user's team where the finals look for it.
        std::vector<std::string> places;
        for (char g = 'a'; g <= 'h'; ++g)
            for (int n = 1; n <= 4; ++n)
                if (tables.t(g, n).caption() == kUser)
                    places.push_back(std::string(1, g) + std::to_string(n));
        ASSERT_EQ(places.size(), 1u);
        // places holds entries such as "c2", and index 1 is the position digit.
        EXPECT_EQ(places[0][1], userWonGroup ? '1' : '2');
        EXPECT_EQ(pots.q(userWonGroup ? 1 : 2, 5).text(), kUser);
        EXPECT_EQ(t.game.get<FinalsHub>().score.caption(), "-12345");
        // The third picks alone reach the last candidate.
        for (const char* only3 : {"Chile", "Kanada"})
            for (int n = 1; n <= 4; ++n)
                for (int i = 1; i <= 8; ++i)
                    if (pots.q(n, i).text() == only3) {
                        // Chile and Kanada can only come as third picks, which fill pot 4's slots
                        // 8 and 7.
                        EXPECT_TRUE(n == 4 && (i == 8 || i == 7)) << only3;
                    }
    }
}

TEST_F(FinalsDraw, PicksRedrawUntilNewWithOneReseedEach) {
    test::TestGame t;
    qualify(t, true);
    // Each value maps to the index in its comment, which is the value times 30 rounded down: 0.65
    // gives 19 and 0.9334 gives 28. A pick that repeats a team already in the field is drawn
    // again.
    t.game.random().feed({
        0.0,             // South America 1: 0, Uruguay
        0.0, 0.5,        // 2: Uruguay again, then 15, Paraguay
        0.0, 0.5, 0.99,  // 3: Uruguay, Paraguay, then 29, Chile
        0.99,            // North and Central America 1: 29, Trinidad a T.
        0.99, 0.65,      // 2: Trinidad a T. again, then 19, Kostarika
        0.9667,          // 3: 29, Kanada
        0.6,             // Asia 1: 18, Čína
        0.5, 0.0,        // 2: 15, Čína again, then Saúdská Arábie
        0.9334,          // 3: 28, Irák
        0.0, 0.0, 0.8,   // Africa: Jižní Afrika; again, then 24, Tunisko
    });
    playoff::fillFinalsField(t.game);
    const auto& pots = t.game.get<DrawPots>();
    EXPECT_EQ(pots.q(3, 1).text(), "Uruguay");
    EXPECT_EQ(pots.q(3, 2).text(), "Paraguay");
    EXPECT_EQ(pots.q(4, 8).text(), "Chile");
    EXPECT_EQ(pots.q(4, 3).text(), "Trinidad a T.");
    EXPECT_EQ(pots.q(4, 6).text(), "Kostarika");
    EXPECT_EQ(pots.q(4, 7).text(), "Kanada");
    EXPECT_EQ(pots.q(3, 6).text(), "Čína");
    EXPECT_EQ(pots.q(4, 2).text(), "Saúdská Arábie");
    EXPECT_EQ(pots.q(4, 5).text(), "Irák");
    EXPECT_EQ(pots.q(3, 4).text(), "Jižní Afrika");
    EXPECT_EQ(pots.q(4, 4).text(), "Tunisko");
    EXPECT_EQ(pots.team.text(), "24");
    // All 17 fed values are used, but there are only 11 reseeds, one per pick: redraws do not
    // reseed.
    EXPECT_EQ(t.game.random().draws(), 17u);
    EXPECT_EQ(t.game.random().reseeds(), 11u);
    // The Europeans in their slots.
    EXPECT_EQ(pots.q(1, 5).text(), kUser);
    EXPECT_EQ(pots.q(1, 4).text(), "Francie");
    EXPECT_EQ(pots.q(2, 8).text(), "Polsko");
}

TEST_F(FinalsDraw, TheHostIsPlacedAndPotOneSkipsItsSlot) {
    test::TestGame t;
    qualify(t, true);
    playoff::fillFinalsField(t.game);
    const auto& pots = t.game.get<DrawPots>();
    // Draws are counted from here, so the check at the end sees only the group draw.
    const auto before = t.game.random().draws();
    // Group b: index 3 gives the fourth slot; group c: index 3 again (taken),
    // then index 1.
    t.game.random().feed({2.5 / 7, 2.5 / 7, 0.5 / 7});
    playoff::drawFinalsGroups(t.game);
    const auto& tables = t.game.get<FinalsTablesScreen>();
    EXPECT_EQ(tables.t('a', 1).caption(), "Německo");
    EXPECT_EQ(tables.t('b', 1).caption(), pots.q(1, 4).text());
    EXPECT_EQ(tables.t('c', 1).caption(), pots.q(1, 1).text());
    // Pot 1 takes 3 draws for groups b and c (c draws twice) and 5 for groups d to h, and pots 2
    // to 4 take 8 each. Further draws are allowed, so this is only a lower bound.
    EXPECT_GE(t.game.random().draws() - before, 3u + 5u + 3u * 8u);
}

TEST_F(FinalsDraw, APotThatCannotYieldANewTeamIsAFailureNotAHang) {
    struct Case {
        int pot, slot;
        const char* name;
        const char* message;
    };
    // Each case writes a name into one pot slot so that the pot can no longer yield a new team.
    // The failure must name the pot, as "koš 2".
    const Case cases[] = {
        {2, 2, "Nigérie", "koš 2"}, {1, 1, "Německo", "koš 1"}, {4, 8, "Austrálie", "koš 4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        test::TestGame t;
        qualify(t, true);
        playoff::fillFinalsField(t.game);
        t.game.get<DrawPots>().q(c.pot, c.slot).setText(c.name);
        try {
            playoff::drawFinalsGroups(t.game);
            // Reaching this line means the draw returned instead of throwing.
            FAIL() << "no failure";
        } catch (const GameFailure& failure) {
            // find lets the message carry other text around the pot name.
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
}  // namespace balvorin

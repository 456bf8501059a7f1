// The finals hub's play day, its loader and the finals kick-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/venues.h"
#include "core/fake_host.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/match.h"
#include "screens/name_store.h"

namespace balvorin {
namespace {

// A game folder with a squad and the line-up files of a few finals teams.
std::string finalsFolder() {
    // Every call returns this same folder and rewrites its files, so the several games a test
    // builds all read identical data.
    const std::string dir = ::testing::TempDir() + "/finals";
    std::filesystem::create_directories(dir + "/data");
    std::ofstream squad(dir + "/data/roster.blv");
    // Sixteen groups of four lines each: the name Hrac, two values of 12, then CM. That is why the
    // reloaded first name is Hrac and every rating later reads 12.
    for (int i = 0; i < 64; ++i) squad << (i % 4 == 0 ? "Hrac" : i % 4 == 3 ? "CM" : "12") << "\n";
    for (const char* stem : {"france", "brazil", "neutral"}) {
        std::ofstream file(dir + "/data/" + stem + ".blv");
        // Each opponent file holds eleven lines "<stem> n"; the first of them is what the name
        // store shows at Text[12].
        for (int n = 1; n <= 11; ++n) file << stem << " " << n << "\n";
    }
    return dir;
}

// The fixture leaves the hub shown on the first group day, at home against Francie in Frankfurt.
struct FinalsDay : ::testing::Test {
    FinalsDay() : t(finalsFolder()) {
        // As the finals dispatcher leaves the hub before a group match.
        hub().home.setCaption("Česká republika");
        hub().away.setCaption("Francie");
        hub().place.setCaption(std::string(venue::Frankfurt));
        hub().xmatches.setCaption("0");
        hub().show();
    }
    FinalsHub& hub() { return t.game.get<FinalsHub>(); }
    FinalsLineup& lineup() { return t.game.get<FinalsLineup>(); }
    FinalsMatch& match() { return t.game.get<FinalsMatch>(); }
    test::TestGame t;
};

TEST_F(FinalsDay, ReplacesTheScoreOnLaterGroupDaysOnly) {
    struct Case {
        int position, points, scored, conceded;
        const char* score;
    };
    // Each case puts the user's team in one row of the group table with its points and goals. The
    // expected score replaces the preset 999 completely; nothing is added to it.
    const Case cases[] = {
        {2, 3, 2, 1, "4700"}, {4, 0, 0, 3, "-11700"}, {1, 6, 4, 1, "12300"}, {3, 1, 1, 4, "-5300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        test::TestGame g(finalsFolder());
        auto& h = g.game.get<FinalsHub>();
        h.show();
        h.xmatches.setCaption("1");
        h.score.setCaption("999");
        // Only the case's row carries the user's team; the other three rows are Korea.
        for (int n = 1; n <= 4; ++n) h.tn[n].setCaption(n == c.position ? "Česká republika" : "Korea");
        h.pts[c.position].setNumber(c.points);
        h.s1.setNumber(c.scored);
        h.s2.setNumber(c.conceded);
        g.game.click(h.Label10);
        EXPECT_EQ(h.score.caption(), c.score);
    }
    // The first group day and the knock-out days keep the score.
    for (auto [xmatches, caption] : {std::pair{"0", "Hrací den"}, std::pair{"3", "Vyřazovací část"}}) {
        test::TestGame g(finalsFolder());
        auto& h = g.game.get<FinalsHub>();
        h.show();
        h.xmatches.setCaption(xmatches);
        h.Label10.setCaption(caption);
        h.score.setCaption("999");
        h.tn[1].setCaption("Česká republika");
        g.game.click(h.Label10);
        EXPECT_EQ(h.score.caption(), "999");
        EXPECT_TRUE(g.game.get<FinalsLineup>().shown());
    }
}

// With the home caption "n/a" the hub opens no line-up. It opens the bracket for the stage in
// kolo: stages 0 to 3 go to the round-of-16 screen and 4 and 5 to the semi-final screen. It also
// sets htt to 1 and pokracovani to 0.
TEST_F(FinalsDay, LeadsToTheBracketOnceTheTeamIsOut) {
    for (int stage = 0; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        test::TestGame g(finalsFolder());
        auto& h = g.game.get<FinalsHub>();
        h.show();
        h.home.setCaption("n/a");
        h.Label10.setCaption("Vyřazovací část");
        h.score.setCaption("777");
        g.game.get<RoundOf16Screen>().kolo.setNumber(stage);
        g.game.click(h.Label10);
        EXPECT_FALSE(h.shown());
        EXPECT_EQ(g.game.get<RoundOf16Screen>().shown(), stage <= 3);
        EXPECT_EQ(g.game.get<SemiFinalsScreen>().shown(), stage > 3);
        EXPECT_EQ(h.htt.text(), "1");
        EXPECT_EQ(h.score.caption(), "777");
        EXPECT_EQ(h.pokracovani.text(), "0");
    }
}

// The loader works on the finals line-up alone: its own form values gain
// Int(r × 5) after a reseed each, a negative sum becomes 0 once all sixteen
// are drawn, the rows return to the file's order, and the opponent's form
// is the seventeenth draw. The qualification line-up keeps its values.
TEST_F(FinalsDay, DrawsTheFormOfItsOwnRowsThenTheOpponentsForm) {
    // The qualification line-up is checked only to show that the finals loader never touches it.
    auto& rosters = t.game.get<QualificationLineup>();
    std::vector<double> draws;
    for (int k = 1; k <= 16; ++k) {
        lineup().f[k].setCaption(k % 2 == 1 ? "-1" : "2");
        rosters.f[k].setCaption("7");
        // The loader turns each draw into Int(r × 5). For example, k = 3 gives 0.7, then 3.5, then
        // a gain of 3.
        draws.push_back((k % 5 + 0.5) / 5);  // gains 1, 2, 3, 4, 0, 1, …
    }
    draws.push_back(0.999999);  // the opponent's form: 55
    // The loader reloads every name from the squad file, so this caption must return to Hrac.
    lineup().name[1].setCaption("on the bench after a swap");
    // The loader sets changes to 3 and poradi to 10, whatever they held before.
    lineup().changes.setText("0");
    match().poradi.setText("40");
    t.game.random().feed(draws);
    t.game.click(hub().Label10);
    EXPECT_EQ(t.game.random().draws(), 17u);
    // Each of the seventeen draws follows its own reseed.
    EXPECT_EQ(t.game.random().reseeds(), 17u);
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        const int gain = k % 5;
        // For example, k = 2 gives 2 + 2 = 4. For k = 5 the sum is -1 + 0 = -1, which is shown as
        // 0.
        const int form = (k % 2 == 1 ? -1 : 2) + gain;
        EXPECT_EQ(lineup().f[k].caption(), std::to_string(form < 0 ? 0 : form));
        EXPECT_EQ(rosters.f[k].caption(), "7");
    }
    EXPECT_EQ(lineup().randform.text(), "55");
    EXPECT_EQ(lineup().name[1].caption(), "Hrac");
    EXPECT_EQ(hub().htt.text(), "0");
    EXPECT_EQ(lineup().changes.text(), "3");
    EXPECT_EQ(match().poradi.text(), "10");
    EXPECT_EQ(lineup().flag2.picture(), "images/france.blv");
}

TEST_F(FinalsDay, LoadsTheOpponentsOneRowOnEitherSide) {
    struct Case {
        const char *home, *away, *htq, *atq, *attack, *defence;
    };
    // htq follows the home caption and atq the away caption, while attack and defence are always
    // the opponent's. Francie gives 252 and 213 on either side.
    const Case cases[] = {
        {"Česká republika", "Francie", "90", "94", "252", "213"},
        {"Francie", "Česká republika", "94", "90", "252", "213"},
        {"Kuvajt", "Česká republika", "28", "90", "95", "77"},
        {"Česká republika", "Austrálie", "90", "60", "155", "130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " – " + c.away);
        test::TestGame g(finalsFolder());
        auto& h = g.game.get<FinalsHub>();
        auto& l = g.game.get<FinalsLineup>();
        h.show();
        h.home.setCaption(c.home);
        h.away.setCaption(c.away);
        g.game.click(h.Label10);
        EXPECT_TRUE(l.shown());
        EXPECT_FALSE(h.shown());
        EXPECT_EQ(l.htq.text(), c.htq);
        EXPECT_EQ(l.atq.text(), c.atq);
        EXPECT_EQ(l.s_us.text(), c.attack);
        EXPECT_EQ(l.s_os.text(), c.defence);
        // A normal load sets pokracovani to 1, where the knock-out redirect sets it to 0.
        EXPECT_EQ(h.pokracovani.text(), "1");
        EXPECT_EQ(l.team1.caption(), c.home);
    }
}

TEST_F(FinalsDay, KicksOffWithVenueNamesAndStrengthsWithoutHomeFactors) {
    t.game.click(hub().Label10);
    auto& l = lineup();
    EXPECT_EQ(l.flag1.picture(), "images/czech.blv");
    EXPECT_EQ(l.flag2.picture(), "images/france.blv");
    for (int r = 1; r <= 16; ++r) l.f[r].setCaption("1");
    l.randform.setText("10");
    l.hodnota.setWidth(1065);  // attack 23, defence -21
    // The kick-off resets this flag to 0, as checked below.
    t.game.get<FinalsTablesScreen>().max.setText("1");
    t.game.click(l.Label10);
    auto& m = match();
    EXPECT_TRUE(m.shown());
    EXPECT_EQ(m.stadion.caption(), "Waldstadion (Frankfurt)");
    EXPECT_EQ(m.stad.picture(), "images/st_frankfurt.blv");
    // Eleven ratings of 12 and form 1 each: 23 + 132 + 45 + 11 and -21 + 132 + 45 + 11.
    EXPECT_EQ(m.team1us.text(), "211");
    // The 45 is Int(90 / 2), half of the user's quality, just as 47 is half of Francie's 94.
    // Neither side is scaled by a home factor.
    EXPECT_EQ(m.team1os.text(), "167");
    EXPECT_EQ(m.team2us.text(), "309");  // Int(94 / 2) + 10 + 252
    // That is Int(94 / 2) + 10 + 213.
    EXPECT_EQ(m.team2os.text(), "270");
    EXPECT_EQ(t.game.get<NameStore>().Text[12].text(), "france 1");
    EXPECT_EQ(t.game.get<NameStore>().Text[1].text(), "Hrac");
    EXPECT_EQ(t.game.get<FinalsTablesScreen>().max.text(), "0");
    // A new finals match starts with poradi at 10, as after the qualification kick-off.
    EXPECT_EQ(m.poradi.text(), "10");
    EXPECT_TRUE(m.maintimer.on());
}

TEST_F(FinalsDay, AnUnknownVenueKeepsThePictureAndAnOpponentWithoutAFileReadsTheNeutralOne) {
    // Away at Brazílie in Berlin, then at home against Moldavsko (no file
    // in this folder) at a venue text that is no key.
    hub().home.setCaption("Brazílie");
    hub().away.setCaption("Česká republika");
    hub().place.setCaption(std::string(venue::Berlin));
    t.game.click(hub().Label10);
    t.game.click(lineup().Label10);
    EXPECT_EQ(match().stad.picture(), "images/st_berlin.blv");
    EXPECT_EQ(t.game.get<NameStore>().Text[12].text(), "brazil 1");

    // Empties the fake host's set of paths that are reported as missing.
    t.host.missing.clear();
    // Restoring the caption makes the second click a new match rather than a resume.
    lineup().Label10.setCaption("Hrát zápas");
    hub().home.setCaption("Česká republika");
    hub().away.setCaption("Moldávie");
    // This text is no venue key. It is shown as the stadium name unchanged, and the picture stays
    // the one loaded for Berlin.
    hub().place.setCaption("Stadion (Stuttgart)");
    // The screens are put back as the dispatcher leaves them before a match: only the hub shown.
    hub().show();
    lineup().hide();
    match().hide();
    t.game.click(hub().Label10);
    t.game.click(lineup().Label10);
    EXPECT_EQ(match().stadion.caption(), "Stadion (Stuttgart)");
    EXPECT_EQ(match().stad.picture(), "images/st_berlin.blv");
    EXPECT_EQ(t.game.get<NameStore>().Text[12].text(), "neutral 1");
}

TEST_F(FinalsDay, EveryFinalsVenueFindsItsPicture) {
    for (const FinalsVenue& v : kFinalsVenues) {
        SCOPED_TRACE(v.text);
        // Each pass restores the new-match caption and the shown hub, so that every venue goes
        // through the same load and kick-off.
        lineup().Label10.setCaption("Hrát zápas");
        hub().place.setCaption(std::string(v.text));
        hub().show();
        match().hide();
        t.game.click(hub().Label10);
        t.game.click(lineup().Label10);
        // Every listed venue maps to images/st_<city>.blv.
        EXPECT_EQ(match().stad.picture(), "images/st_" + std::string(v.city) + ".blv");
    }
}

}  // namespace
}  // namespace balvorin

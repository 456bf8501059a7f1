// "Hrací den" on the qualification hub and the return from the standings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/failure.h"
#include "app/textfile.h"
#include "core/bytes_read.h"
#include "core/fake_host.h"
#include "hub/hub.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/results.h"
#include "screens/tables.h"

namespace balvorin {
namespace {

// A game folder with a squad file of `lines` lines, in the squad's own
// code page.
std::string makeFolder(const std::string& name, int lines) {
    const std::string dir = ::testing::TempDir() + "/" + name;
    std::filesystem::create_directories(dir + "/data");
    std::ofstream squad(dir + "/data/roster.blv");
    for (int i = 1; i <= lines; ++i) {
        const int field = (i - 1) % 4;  // name, attack, defence, position
        squad << (field == 0   ? "Hr\xE1\xE8 " + std::to_string(i / 4 + 1)
                  : field == 3 ? std::string("CM")
                               : "10")
              << "\r\n";
    }
    return dir;
}

// A draw that makes Int(draw × n) equal `value`.
double drawFor(int value, int n) {
    return (value + 0.5) / n;
}

struct PlayDay : ::testing::Test {
    PlayDay() : t(makeFolder("squad", 64)) { t.game.get<MainHub>().show(); }
    MainHub& hub() { return t.game.get<MainHub>(); }
    QualificationLineup& rosters() { return t.game.get<QualificationLineup>(); }
    test::TestGame t;
};

TEST_F(PlayDay, ReplacesTheRunningScoreFromTheTable) {
    struct Case {
        int position, points, scored, conceded;
        const char* score;
    };
    const Case cases[] = {
        {2, 7, 5, 3, "11300"}, {7, 0, 0, 6, "-14900"}, {1, 10, 8, 2, "19100"}, {4, 4, 3, 5, "3400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        test::TestGame game(makeFolder("score", 64));
        auto& h = game.game.get<MainHub>();
        h.show();
        h.matches.setCaption("3");
        h.score.setCaption("123456");  // the old score never matters
        h.tn[c.position].setCaption("Česká republika");
        h.tn[3].setCaption(c.position == 3 ? "Česká republika" : "Andorra");
        h.pts[c.position].setNumber(c.points);
        h.s1.setNumber(c.scored);
        h.s2.setNumber(c.conceded);
        game.game.click(h.Label10);
        EXPECT_EQ(h.score.caption(), c.score);
    }
}

TEST_F(PlayDay, KeepsTheScoreOnTheFirstDayAndWithoutTheTeamInTheTable) {
    hub().score.setCaption("77");
    t.game.click(hub().Label10);  // matches "0"
    EXPECT_EQ(hub().score.caption(), "77");
}

TEST_F(PlayDay, PreparesTheLineupForAnAwayMatch) {
    t.game.click(hub().Label10);  // Finsko against the user's team
    auto& r = rosters();
    EXPECT_TRUE(r.shown());
    EXPECT_FALSE(hub().shown());
    EXPECT_EQ(r.flag1.picture(), "images/finland.blv");
    EXPECT_EQ(r.flag2.picture(), "images/czech.blv");
    EXPECT_EQ(r.team1.caption(), "Finsko");
    EXPECT_EQ(r.team2.caption(), "Česká republika");
    EXPECT_EQ(r.htq.text(), "50");
    EXPECT_EQ(r.s_us.text(), "160");
    EXPECT_EQ(r.s_os.text(), "122");
    EXPECT_EQ(r.atq.text(), "70");
    EXPECT_EQ(r.name[1].caption(), "Hráč 1");
    EXPECT_EQ(r.pos[16].caption(), "CM");
    EXPECT_EQ(hub().htt.text(), "0");
    EXPECT_EQ(r.changes.text(), "3");
}

TEST_F(PlayDay, DrawsTheOpponentsRandomFormLastFrom1To55) {
    // Sixteen form draws come first, then the opponent's form, each after a
    // reseed: Int(draw × 55) + 1.
    struct Case {
        double draw;
        const char* form;
    };
    const Case cases[] = {{0.0, "1"}, {drawFor(26, 55), "27"}, {0.999999, "55"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        test::TestGame g(makeFolder("squad", 64));
        auto& h = g.game.get<MainHub>();
        h.show();
        std::vector<double> draws(16, 0.0);
        draws.push_back(c.draw);
        g.game.random().feed(draws);
        g.game.click(h.Label10);
        EXPECT_EQ(g.game.random().draws(), 17u);
        EXPECT_EQ(g.game.random().reseeds(), 17u);
        EXPECT_EQ(g.game.get<QualificationLineup>().randform.text(), c.form);
    }
}

TEST_F(PlayDay, TakesTheOpponentsAwayRowAtHome) {
    hub().home.setCaption("Česká republika");
    hub().away.setCaption("Malta");
    t.game.click(hub().Label10);
    EXPECT_EQ(rosters().flag1.picture(), "images/czech.blv");
    EXPECT_EQ(rosters().flag2.picture(), "images/malta.blv");
    EXPECT_EQ(rosters().htq.text(), "90");
    EXPECT_EQ(rosters().atq.text(), "-9");
    EXPECT_EQ(rosters().s_us.text(), "47");
    EXPECT_EQ(rosters().s_os.text(), "100");
}

TEST_F(PlayDay, DrawsZeroToFourFormAndRaisesNegativesToZero) {
    // Row by row: the form before, the draw Int(r × 5), the form after. A
    // negative sum is raised to 0 only after all sixteen rows are drawn.
    struct Row {
        const char* before;
        int gain;
        const char* after;
    };
    const Row rows[16] = {
        {"-1", 0, "0"},  {"-1", 3, "2"}, {"3", 4, "7"},  {"0", 0, "0"},  {"0", 1, "1"},  {"0", 2, "2"},
        {"0", 3, "3"},   {"0", 4, "4"},  {"-1", 1, "0"}, {"-1", 4, "3"}, {"-2", 1, "0"}, {"5", 0, "5"},
        {"12", 2, "14"}, {"2", 1, "3"},  {"1", 4, "5"},  {"-1", 2, "1"},
    };
    std::vector<double> draws;
    for (int k = 1; k <= 16; ++k) {
        rosters().f[k].setCaption(rows[k - 1].before);
        draws.push_back(drawFor(rows[k - 1].gain, 5));
    }
    draws.push_back(0.0);  // the opponent's form
    t.game.random().feed(draws);
    t.game.click(hub().Label10);
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rosters().f[k].caption(), rows[k - 1].after);
    }
}

TEST_F(PlayDay, TheSameSeedAndClockDrawTheSameForm) {
    t.game.click(hub().Label10);
    test::TestGame again(makeFolder("squad", 64));
    auto& h = again.game.get<MainHub>();
    h.show();
    again.game.click(h.Label10);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(again.game.get<QualificationLineup>().f[k].caption(), rosters().f[k].caption());
    EXPECT_EQ(again.game.get<QualificationLineup>().randform.text(), rosters().randform.text());
}

TEST_F(PlayDay, ARestDayRunsTheMatchdayAtOnce) {
    hub().home.setCaption("n/a");
    hub().away.setCaption("n/a");
    hub().place.setCaption("n/a");
    t.game.get<TablesScreen>().max.setText("1");
    rosters().name[1].setCaption("untouched");
    t.game.click(hub().Label10);
    EXPECT_FALSE(hub().shown());
    EXPECT_FALSE(rosters().shown());
    EXPECT_EQ(t.game.get<TablesScreen>().max.text(), "0");
    EXPECT_EQ(t.game.get<QualificationMatch>().kolo.text(), "1");
    EXPECT_EQ(rosters().name[1].caption(), "untouched");
}

// Every line of the squad file lands in its own field, as it stands: line
// 4k-3 the name of row k, then attack, defence and position code. Values
// distinct per line, so that two swapped columns show; lines after the 64th
// are never taken.
TEST(PlayDaySquad, FillsEachRowFromItsFourLinesAsTheyStand) {
    const std::string dir = ::testing::TempDir() + "/squad-lines";
    std::filesystem::create_directories(dir + "/data");
    auto line = [](int i) {
        switch ((i - 1) % 4) {
            case 0:
                return "Hr\xE1\xE8 \"" + std::to_string(i) + "\", st.";  // name with quotes and a comma
            case 1:
                return " " + std::to_string(i);  // a blank before the digits stays
            case 2:
                return std::to_string(i);
            default:
                return "P" + std::to_string(i);
        }
    };
    {
        std::ofstream squad(dir + "/data/roster.blv");
        for (int i = 1; i <= 70; ++i) squad << (i > 64 ? std::string("x") : line(i)) << "\r\n";
    }
    test::TestGame t(dir);
    auto& hub = t.game.get<MainHub>();
    hub.show();
    auto& r = t.game.get<QualificationLineup>();
    r.name[3].setCaption("swapped in the last match");
    t.game.click(hub.Label10);
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.name[k].caption(), "Hráč \"" + std::to_string(4 * k - 3) + "\", st.");
        EXPECT_EQ(r.us[k].caption(), " " + std::to_string(4 * k - 2));
        EXPECT_EQ(r.os[k].caption(), std::to_string(4 * k - 1));
        EXPECT_EQ(r.pos[k].caption(), "P" + std::to_string(4 * k));
    }
}

// An opponent the qualification does not know is a day without a match:
// the score and the resets are done, the user's flag stays written, and the
// matchday runs as on a rest day.
TEST_F(PlayDay, AnOpponentOutsideTheTwelveRunsTheMatchdayInstead) {
    hub().matches.setCaption("2");
    hub().home.setCaption("Česká republika");
    hub().away.setCaption("Francie");
    hub().place.setCaption("Letná (Praha)");
    hub().tn[1].setCaption("Česká republika");
    hub().pts[1].setCaption("6");
    rosters().changes.setText("1");
    rosters().team2.setCaption("untouched");
    rosters().f[1].setCaption("2");
    t.game.get<TablesScreen>().max.setText("1");
    t.game.click(hub().Label10);
    EXPECT_EQ(hub().score.caption(), "11500");
    EXPECT_EQ(hub().htt.text(), "0");
    EXPECT_EQ(rosters().changes.text(), "3");
    EXPECT_EQ(rosters().flag1.picture(), "images/czech.blv");
    EXPECT_EQ(rosters().team2.caption(), "untouched");
    EXPECT_EQ(rosters().f[1].caption(), "2");  // no form drawn
    EXPECT_FALSE(rosters().shown());
    EXPECT_EQ(t.game.get<TablesScreen>().max.text(), "0");
    EXPECT_EQ(t.game.get<QualificationMatch>().kolo.text(), "1");
}

TEST(PlayDaySquad, AShortSquadFileEndsTheGameNamingIt) {
    test::TestGame t(makeFolder("short", 63));
    auto& hub = t.game.get<MainHub>();
    hub.show();
    try {
        t.game.click(hub.Label10);
        FAIL();
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("data/roster.blv"), std::string::npos);
        EXPECT_NE(std::string(f.what()).find("64"), std::string::npos);
    }
}

// The play day reads the first 64 lines of the squad file and nothing
// after them: a squad padded to 64 MiB (a hole, which costs no disk)
// fills the rows as the short file does, and no more of it is read than
// the block that holds those lines. A reader of the whole file would read
// all 64 MiB.
TEST(PlayDaySquad, ReadsTheFirst64LinesAndNothingAfterThem) {
    const std::string dir = makeFolder("tail", 64);
    std::filesystem::resize_file(dir + "/data/roster.blv", std::uint64_t{64} << 20);
    test::TestGame t(dir);
    auto& hub = t.game.get<MainHub>();
    auto& rosters = t.game.get<QualificationLineup>();
    hub.show();
    const std::uint64_t before = test::bytesReadSoFar();
    t.game.click(hub.Label10);
    const std::uint64_t read = test::bytesReadSoFar() - before;
    // The block, and small reads besides (the lines of /proc the first look
    // took, the converter of the code page loaded on first use): not a
    // second block.
    EXPECT_LT(read, 2 * TextFile::kBlock);
    for (int r = 1; r <= 16; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rosters.name[r].caption(), "Hráč " + std::to_string(r));
        EXPECT_EQ(rosters.us[r].caption(), "10");
        EXPECT_EQ(rosters.os[r].caption(), "10");
        EXPECT_EQ(rosters.pos[r].caption(), "CM");
    }
}

// The colours of the hub's table, row by row: after the group the first
// two rows turn yellow and green, the other five stay white.
void expectTableColours(const MainHub& hub, bool groupOver) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        const Rgb want = !groupOver ? colour::White
                         : n == 1   ? colour::Yellow
                         : n == 2   ? Rgb{0, 255, 0}
                                    : colour::White;
        EXPECT_EQ(hub.tn[n].colour(), want);
        EXPECT_EQ(hub.pts[n].colour(), want);
    }
}

// The return from the standings after matchday 14.
struct EndOfGroup : ::testing::Test {
    EndOfGroup() {
        auto& hub = t.game.get<MainHub>();
        for (int r = 2; r <= 14; ++r) hub.round.advance();
        hub.htt.setText("0");
        t.game.get<QualificationMatch>().team1.setCaption("Arménie");
        tables().show();
    }
    TablesScreen& tables() { return t.game.get<TablesScreen>(); }
    test::TestGame t;
};

TEST_F(EndOfGroup, PutsThePlayoffFirstLegOnTheHubForTheRunnerUp) {
    tables().t('a', 1).setCaption("Nizozemsko");
    tables().t('a', 2).setCaption("Česká republika");
    tables().b('a', 2).setCaption("25");
    tables().t('h', 2).setCaption("Švédsko");
    t.game.click(tables().Label8);
    auto& hub = t.game.get<MainHub>();
    EXPECT_TRUE(hub.shown());
    EXPECT_EQ(hub.round.text(), "15");
    EXPECT_EQ(hub.matches.caption(), "14");
    EXPECT_EQ(hub.Label10.caption(), "Baráže a postupy");
    EXPECT_EQ(hub.home.caption(), "Česká republika");
    EXPECT_EQ(hub.away.caption(), "Švédsko");
    EXPECT_EQ(hub.place.caption(), "Letná (Praha)");
    EXPECT_EQ(hub.date.caption(), "28. listopadu 2005");
    EXPECT_EQ(hub.flag1.picture(), "images/cze.blv");
    EXPECT_EQ(hub.flag2.picture(), "images/swe.blv");
    EXPECT_EQ(hub.tn[2].caption(), "Česká republika");
    EXPECT_EQ(hub.pts[2].caption(), "25");
    expectTableColours(hub, true);
    // A later visit only switches screens.
    ::balvorin::hub::showTables(hub.game());
    hub.Label10.setCaption("changed");
    t.game.click(tables().Label8);
    EXPECT_EQ(hub.round.text(), "15");
    EXPECT_EQ(hub.Label10.caption(), "changed");
}

TEST_F(EndOfGroup, ShowsNoFixtureWhenTheTeamIsNotSecond) {
    tables().t('a', 1).setCaption("Česká republika");
    tables().t('a', 2).setCaption("Nizozemsko");
    t.game.click(tables().Label8);
    auto& hub = t.game.get<MainHub>();
    EXPECT_EQ(hub.home.caption(), "n/a");
    EXPECT_EQ(hub.away.caption(), "n/a");
    EXPECT_EQ(hub.place.caption(), "n/a");
    EXPECT_EQ(hub.date.caption(), "28. listopadu 2005");
    EXPECT_EQ(hub.flag1.picture(), "images/n-a.blv");
    EXPECT_EQ(hub.flag2.picture(), "images/n-a.blv");
    EXPECT_EQ(hub.Label10.caption(), "Baráže a postupy");
    expectTableColours(hub, true);
}

TEST(TablesReturn, ClosesAMatchdayOnceAndAdvancesTheRoundOnlyForNewResults) {
    test::TestGame t;
    auto& hub = t.game.get<MainHub>();
    auto& tables = t.game.get<TablesScreen>();
    auto& results = t.game.get<ResultsScreen>();
    tables.show();
    hub.htt.setText("0");      // a play day
    results.htt.setText("0");  // the matchday's results written
    tables.b('a', 1).setCaption("3");
    t.game.click(tables.Label8);
    EXPECT_EQ(hub.round.text(), "2");
    EXPECT_EQ(hub.home.caption(), "Česká republika");
    EXPECT_EQ(hub.pts[1].caption(), "3");
    EXPECT_EQ(results.htt.text(), "1");
    expectTableColours(hub, false);  // the group goes on
    // "Zápasy" and back: view only, nothing advances.
    ::balvorin::hub::showTables(hub.game());
    t.game.click(tables.Label13);
    EXPECT_TRUE(results.shown());
    EXPECT_EQ(tables.max.text(), "1");
    t.game.click(results.Label13);
    t.game.click(tables.Label8);
    EXPECT_EQ(hub.round.text(), "2");
    // A play day of the play-off's first leg: the table is copied again but
    // the round stays, since no qualification results came.
    tables.b('a', 1).setCaption("4");
    ::balvorin::hub::showTables(hub.game());
    hub.htt.setText("0");
    t.game.click(tables.Label8);
    EXPECT_EQ(hub.round.text(), "2");
    EXPECT_EQ(hub.pts[1].caption(), "4");
}

}  // namespace
}  // namespace balvorin

// "Hrát zápas": the strengths handed to the match, the reset of a new
// match, the names, and the resume after a pause.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/failure.h"
#include "app/textfile.h"
#include "core/bytes_read.h"
#include "core/fake_host.h"
#include "screens/lineup.h"
#include "screens/match.h"
#include "screens/name_store.h"
#include "screens/tables.h"

namespace balvorin {
namespace {

std::string folderWithOpponents() {
    const std::string dir = ::testing::TempDir() + "/kickoff";
    std::filesystem::create_directories(dir + "/data");
    for (const char* stem : {"finland", "malta"}) {
        std::ofstream file(dir + "/data/" + stem + ".blv");
        for (int n = 1; n <= 12; ++n) file << stem << " " << n << "\n";
    }
    return dir;
}

struct Kickoff : ::testing::Test {
    Kickoff() : t(folderWithOpponents()) {
        // The user's team away at Finsko, every rating 0 so that each test
        // sets only what it looks at.
        auto& r = rosters();
        r.team1.setCaption("Finsko");
        r.team2.setCaption("Česká republika");
        for (int row = 1; row <= 16; ++row) {
            r.us[row].setCaption("0");
            r.os[row].setCaption("0");
            r.f[row].setCaption("0");
            r.name[row].setCaption("Hráč " + std::to_string(row));
        }
        r.htq.setText("0");
        r.atq.setText("0");
        r.s_us.setText("0");
        r.s_os.setText("0");
        r.randform.setText("0");
        r.show();
    }
    QualificationLineup& rosters() { return t.game.get<QualificationLineup>(); }
    QualificationMatch& match() { return t.game.get<QualificationMatch>(); }
    void kickOff() { ASSERT_TRUE(t.game.click(rosters().Label10)); }
    test::TestGame t;
};

TEST_F(Kickoff, TakesTheBalanceTermsFromTheBarsWidthBand) {
    struct Case {
        int width;
        const char *defence, *attack;
    };
    const Case cases[] = {{1000, "-20", "22"}, {440, "52", "6"}, {520, "20", "9"},
                          {1500, "-75", "42"}, {40, "60", "0"},  {2120, "-87", "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        rosters().show();
        rosters().hodnota.setWidth(c.width);
        kickOff();
        EXPECT_EQ(rosters().t_os.text(), c.defence);
        EXPECT_EQ(rosters().t_us.text(), c.attack);
    }
}

TEST_F(Kickoff, BuildsBothSidesAwayAndAppliesTheHomeFactors) {
    // Away at Finsko: Finsko's half quality, random form and base values;
    // the user's side from the bar, the eleven and its own half quality.
    auto& r = rosters();
    r.hodnota.setWidth(1000);  // attack 22, defence -20
    for (int row = 1; row <= 11; ++row) {
        r.us[row].setCaption("17");
        r.os[row].setCaption("15");
        r.f[row].setCaption(row == 1 ? "3" : "0");
    }
    r.us[12].setCaption("99");  // the bench takes no part
    r.htq.setText("50");
    r.atq.setText("70");
    r.s_us.setText("160");
    r.s_os.setText("122");
    r.randform.setText("20");
    r.taktika.setCaption("5 - 4 - 1");  // the formation changes nothing
    kickOff();
    EXPECT_EQ(r.totalform.text(), "3");
    EXPECT_EQ(r.t_us.text(), "244");              // 22 + 187 + 35
    EXPECT_EQ(r.t_os.text(), "180");              // -20 + 165 + 35
    EXPECT_EQ(match().team1us.text(), "215.25");  // (25 + 20 + 160) × 1.05
    EXPECT_EQ(match().team1os.text(), "167");     // 25 + 20 + 122
    EXPECT_EQ(match().team2us.text(), "229.71");  // (244 + 3) × 0.93
    EXPECT_EQ(match().team2os.text(), "183");
    EXPECT_EQ(match().team1.caption(), "Finsko");
    EXPECT_EQ(match().team2.caption(), "Česká republika");
    EXPECT_TRUE(match().shown());
    EXPECT_FALSE(r.shown());
    EXPECT_TRUE(match().maintimer.on());
    EXPECT_EQ(match().stadion.caption(), "Olympijský Stadion (Helsinki)");
    EXPECT_EQ(match().stad.picture(), "images/finstad.blv");
    auto& names = t.game.get<NameStore>();
    EXPECT_EQ(names.Text[12].text(), "finland 1");
    EXPECT_EQ(names.Text[22].text(), "finland 11");
    EXPECT_EQ(names.Text[1].text(), "Hráč 1");
}

TEST_F(Kickoff, AtHomeAgainstANegativeQuality) {
    // Attack 300 at home and 241 away before the factors end as 315 and
    // 224.13; Malta's away quality -9 gives it -5.
    auto& r = rosters();
    r.team1.setCaption("Česká republika");
    r.team2.setCaption("Malta");
    r.hodnota.setWidth(1000);
    for (int row = 1; row <= 11; ++row) r.us[row].setCaption(row == 1 ? "23" : "21");
    r.htq.setText("90");
    r.atq.setText("-9");
    r.s_us.setText("200");
    r.s_os.setText("100");
    r.randform.setText("46");
    kickOff();
    EXPECT_EQ(match().team1us.text(), "315");
    EXPECT_EQ(match().team2us.text(), "224.13");
    EXPECT_EQ(match().team2os.text(), "141");  // -5 + 46 + 100
    EXPECT_EQ(match().stadion.caption(), "Stadion Letná (Praha)");
    EXPECT_EQ(t.game.get<NameStore>().Text[12].text(), "malta 1");
}

TEST_F(Kickoff, ANewMatchResetsTheMatchScreen) {
    auto& m = match();
    m.minuta.setCaption("90");
    m.score1.setCaption("4");
    m.textminuta[19].setCaption("88");
    m.i[3].setVisible(true);
    m.poradi.setText("30");
    t.game.get<TablesScreen>().max.setText("1");
    kickOff();
    EXPECT_EQ(m.minuta.caption(), "0");
    EXPECT_EQ(m.score1.caption(), "0");
    EXPECT_EQ(m.textminuta[19].caption(), "");
    EXPECT_FALSE(m.i[3].visible());
    EXPECT_EQ(m.poradi.text(), "10");
    EXPECT_EQ(t.game.get<TablesScreen>().max.text(), "0");
}

TEST_F(Kickoff, AResumeKeepsTheMatchAndNamesTheSubstitute) {
    // The starter going off and the substitute differ in every rating, so
    // the resumed strengths show whose ratings they were built from.
    auto& r = rosters();
    r.us[1].setCaption("5");
    r.os[1].setCaption("4");
    r.f[1].setCaption("1");
    r.us[13].setCaption("30");
    r.os[13].setCaption("12");
    r.f[13].setCaption("2");
    r.htq.setText("50");
    r.atq.setText("70");
    r.s_us.setText("100");
    r.s_os.setText("70");
    r.randform.setText("10");
    kickOff();
    auto& m = match();
    EXPECT_EQ(m.team2us.text(), "58.59");  // (22 + 5 + 35 + 1) × 0.93
    m.minuta.setCaption("60");
    m.score2.setCaption("2");
    m.textminuta[11].setCaption("12");
    m.stadion.setCaption("kept");
    // Lowered by the clock since the kick-off (goals, red cards).
    m.team1us.setText("10");
    m.team1os.setText("10");
    m.team2us.setText("10");
    m.team2os.setText("10");
    // The pause, a substitution, the resume.
    m.maintimer.setOn(false);
    r.Label10.setCaption("Pokračovat");
    r.show();
    t.game.click(r.out[1]);
    t.game.click(r.in[2]);
    t.game.scheduler().runSteps();
    EXPECT_EQ(r.name[1].caption(), "Hráč 13");
    EXPECT_EQ(r.changes.text(), "2");
    kickOff();
    EXPECT_EQ(m.minuta.caption(), "60");
    EXPECT_EQ(m.score2.caption(), "2");
    EXPECT_EQ(m.textminuta[11].caption(), "12");
    EXPECT_EQ(m.stadion.caption(), "kept");
    // Recomputed from the line-up as it stands, home factors included.
    EXPECT_EQ(r.totalform.text(), "2");
    EXPECT_EQ(m.team2us.text(), "82.77");   // (22 + 30 + 35 + 2) × 0.93
    EXPECT_EQ(m.team2os.text(), "29");      // -20 + 12 + 35 + 2
    EXPECT_EQ(m.team1us.text(), "141.75");  // (25 + 10 + 100) × 1.05
    EXPECT_EQ(m.team1os.text(), "105");     // 25 + 10 + 70
    EXPECT_TRUE(m.maintimer.on());
    auto& names = t.game.get<NameStore>();
    EXPECT_EQ(names.Text[1].text(), "Hráč 13");
    EXPECT_EQ(names.Text[12].text(), "finland 1");
}

// An opponent without a line-up file of its own, as "n/a", reads no file in
// the qualification (there is no stand-in as in the finals) and leaves the
// opponent's names as they were; the user's eleven are named all the same.
TEST_F(Kickoff, AnOpponentWithoutALineupFileReadsNone) {
    rosters().team1.setCaption("n/a");
    kickOff();
    auto& names = t.game.get<NameStore>();
    EXPECT_EQ(names.Text[12].text(), "Text1");
    EXPECT_EQ(names.Text[22].text(), "Text11");
    EXPECT_EQ(names.Text[1].text(), "Hráč 1");
    EXPECT_TRUE(match().maintimer.on());
}

// Only the first eleven lines are read: a line-up file that goes on for
// 64 MiB in all (a hole, which costs no disk) names the same players,
// and no more of it is read than the block that holds them. A reader of
// the whole file would read all 64 MiB.
TEST_F(Kickoff, ReadsTheFirstElevenLinesAndNothingAfterThem) {
    const std::string path = ::testing::TempDir() + "/kickoff/data/finland.blv";
    std::filesystem::resize_file(path, std::uint64_t{64} << 20);
    const std::uint64_t before = test::bytesReadSoFar();
    kickOff();
    const std::uint64_t read = test::bytesReadSoFar() - before;
    // The block, and small reads besides (the lines of /proc the first look
    // took, the converter of the code page loaded on first use): not a
    // second block.
    EXPECT_LT(read, 2 * TextFile::kBlock);
    auto& names = t.game.get<NameStore>();
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(names.Text[11 + n].text(), "finland " + std::to_string(n));
}

TEST_F(Kickoff, BadDataEndsTheGameNamingWhereItLies) {
    // A missing or short line-up file names the file; a rating that is not
    // a number names the field it stands in.
    {
        const std::string dir = folderWithOpponents();
        std::ofstream shortFile(dir + "/data/macedonia.blv");
        for (int n = 1; n <= 10; ++n) shortFile << "macedonia " << n << "\n";
        // Neither a folder nor a FIFO is a line-up file; the FIFO has no
        // writer, and opening it must not wait for one.
        std::filesystem::create_directories(dir + "/data/estonia.blv");
        std::filesystem::remove(dir + "/data/latvia.blv");
        ASSERT_EQ(::mkfifo((dir + "/data/latvia.blv").c_str(), 0600), 0);
    }
    struct Case {
        const char *opponent, *rating, *named;
    };
    const Case cases[] = {
        {"Andorra", "12", "data/andorra.blv"},
        {"Makedonie", "12", "data/macedonia.blv"},
        {"Estonsko", "12", "Soubor data/estonia.blv nelze otevřít."},
        {"Lotyšsko", "12", "Soubor data/latvia.blv nelze otevřít."},
        {"Finsko", "3a", "rosters.us4"},
        {"Finsko", "", "rosters.us4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        test::TestGame g(folderWithOpponents());
        auto& r = g.game.get<QualificationLineup>();
        r.team1.setCaption(c.opponent);
        for (int row = 1; row <= 11; ++row) r.us[row].setCaption(row == 4 ? c.rating : "12");
        r.show();
        try {
            g.game.click(r.Label10);
            FAIL();
        } catch (const GameFailure& f) {
            EXPECT_NE(std::string(f.what()).find(c.named), std::string::npos) << f.what();
        }
    }
}

}  // namespace
}  // namespace balvorin

// The line-up screens: formation selector, balance bar and substitutions,
// driven by clicks as the player makes them.
#include "screens/lineup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fake_host.h"
#include "screens/match.h"

namespace balvorin {
namespace {

// Each test gets a fresh game with both line-up screens shown; `t` is declared before the two
// references below, so it is built first and `get` is called on a live game.
struct LineupTest : ::testing::Test {
    LineupTest() {
        rosters.show();
        msrosters.show();
    }

    // Running the scheduler after every click lets the work a click defers, such as timer steps,
    // finish before anything is checked.
    void click(Field& field) {
        t.game.click(field);
        t.game.scheduler().runSteps();
    }
    // Picks starter row k, then bench button j; button j stands for bench row 11 + j, so in[3]
    // swaps with row 14.
    void swap(LineupScreen& screen, int k, int j) {
        click(screen.out[k]);
        click(screen.in[j]);
    }
    // How many of the 25 bench labels and 5 bench buttons are enabled.
    static int benchEnabled(const LineupScreen& screen) {
        // Five bench rows (12 to 16) times five columns plus five buttons, so 30 means the bench
        // is fully open and 0 fully closed.
        int n = 0;
        for (int r = 12; r <= 16; ++r)
            for (const Family<Label>* column : {&screen.pos, &screen.name, &screen.us, &screen.os, &screen.f})
                n += (*column)[r].enabled();
        for (int j = 1; j <= 5; ++j) n += screen.in[j].enabled();
        return n;
    }
    // The column order is the same as in setRow, so a row read back can be compared with the
    // values that were written.
    static std::vector<std::string> rowOf(const LineupScreen& screen, int r) {
        return {screen.pos[r].caption(), screen.name[r].caption(), screen.us[r].caption(),
                screen.os[r].caption(), screen.f[r].caption()};
    }
    static void setRow(LineupScreen& screen, int r, const std::vector<std::string>& values) {
        Family<Label>* columns[] = {&screen.pos, &screen.name, &screen.us, &screen.os, &screen.f};
        for (int c = 0; c < 5; ++c) (*columns[c])[r].setCaption(values[c]);
    }

    test::TestGame t;
    QualificationLineup& rosters = t.game.get<QualificationLineup>();
    FinalsLineup& msrosters = t.game.get<FinalsLineup>();
};

// Image3 steps to the next formation and Image2 to the previous one; each step must also set the
// attack and defence figures, and the table's ends are held rather than wrapped.
TEST_F(LineupTest, TheFormationSelectorWalksTheTableAndStopsAtItsEnds) {
    struct Step {
        bool next;
        const char* caption;
        const char *attack, *defence;
    };
    const Step walk[] = {
        {true, "3 - 4 - 3", "38", "12"},  {true, "3 - 4 - 3", "38", "12"},  // no next after the last
        {false, "3 - 5 - 2", "25", "25"}, {false, "4 - 3 - 3", "34", "16"}, {false, "4 - 4 - 2", "22", "28"},
        {false, "4 - 5 - 1", "13", "37"}, {false, "5 - 3 - 2", "9", "41"},  {false, "5 - 4 - 1", "4", "46"},
        {false, "5 - 4 - 1", "4", "46"},  // no previous before the first
        {true, "5 - 3 - 2", "9", "41"},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.caption);
        click(step.next ? rosters.Image3 : rosters.Image2);
        EXPECT_EQ(rosters.taktika.caption(), step.caption);
        EXPECT_EQ(rosters.t_us.text(), step.attack);
        EXPECT_EQ(rosters.t_os.text(), step.defence);
    }
    // Only the caption says where the selector stands: an unknown one is stuck.
    rosters.taktika.setCaption("4-4-2");
    click(rosters.Image3);
    click(rosters.Image2);
    EXPECT_EQ(rosters.taktika.caption(), "4-4-2");
    EXPECT_EQ(rosters.t_us.text(), "9");
    // The finals screen keeps its own formation.
    EXPECT_EQ(msrosters.taktika.caption(), "3 - 5 - 2");
}

TEST_F(LineupTest, TheBarStopsAtItsEndsOnBothScreens) {
    struct Case {
        LineupScreen* screen;
        int design, shorterPresses, shortest, longest;
    };
    // Each press moves the bar by 80: 1000 − 12 × 80 = 40 and 40 + 26 × 80 = 2120; on the finals
    // screen, 1065 − 13 × 80 = 25 and 25 + 26 × 80 = 2105.
    const Case cases[] = {{&rosters, 1000, 12, 40, 2120}, {&msrosters, 1065, 13, 25, 2105}};
    for (const Case& c : cases) {
        LineupScreen& s = *c.screen;
        SCOPED_TRACE(s.Screen::name());
        EXPECT_EQ(s.hodnota.width(), c.design);
        for (int i = 0; i < c.shorterPresses; ++i) click(s.Image5);
        EXPECT_EQ(s.hodnota.width(), c.shortest);
        click(s.Image5);
        EXPECT_EQ(s.hodnota.width(), c.shortest);
        for (int i = 0; i < 26; ++i) click(s.Image4);
        EXPECT_EQ(s.hodnota.width(), c.longest);
        click(s.Image4);
        EXPECT_EQ(s.hodnota.width(), c.longest);
    }
}

// A swap is spent only while the screen's own match is under way; before a
// kick-off the minute reads 0 or, after an earlier match, 90.
TEST_F(LineupTest, ASwapCostsASubstitutionOnlyDuringItsOwnMatch) {
    struct Case {
        bool finals;
        const char *ownMinute, *otherMinute, *changesAfter;
    };
    // Only minute 45 of the screen's own match costs a substitution; the other match's minute
    // never counts.
    const Case cases[] = {
        {false, "0", "45", "3"}, {false, "45", "0", "2"}, {false, "90", "45", "3"},
        {true, "0", "45", "3"},  {true, "45", "0", "2"},  {true, "90", "45", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.finals ? "msrosters" : "rosters") + " at minute " + c.ownMinute);
        // The cast gives both branches of the conditional the same type.
        LineupScreen& screen = c.finals ? static_cast<LineupScreen&>(msrosters) : rosters;
        Label& own = c.finals ? t.game.get<FinalsMatch>().minuta : t.game.get<QualificationMatch>().minuta;
        Label& other = c.finals ? t.game.get<QualificationMatch>().minuta : t.game.get<FinalsMatch>().minuta;
        own.setCaption(c.ownMinute);
        other.setCaption(c.otherMinute);
        screen.changes.setText("3");
        swap(screen, 2, 4);
        EXPECT_EQ(screen.changes.text(), c.changesAfter);
    }
}

TEST_F(LineupTest, ASwapExchangesTheWholeRowsAndClosesTheBench) {
    const std::vector<std::string> starter = {"DM", "Karel Veselý", "61", "74", "2"};
    const std::vector<std::string> substitute = {"CF", "Ondřej Malý", "83", "20", "-1"};
    setRow(rosters, 4, starter);
    setRow(rosters, 14, substitute);

    // Picking a starter records its row in outindex and opens the whole bench.
    click(rosters.out[4]);
    EXPECT_EQ(rosters.outindex.text(), "4");
    EXPECT_EQ(benchEnabled(rosters), 30);
    // in[3] is bench row 14, the substitute's row.
    click(rosters.in[3]);

    EXPECT_EQ(rowOf(rosters, 4), substitute);
    EXPECT_EQ(rowOf(rosters, 14), starter);
    EXPECT_EQ(benchEnabled(rosters), 0);
    EXPECT_TRUE(rosters.out[4].enabled());
    // The help labels end empty once the rows have been exchanged.
    for (const Label* copy :
         {&rosters.helppos, &rosters.helpname, &rosters.helpus, &rosters.helpos, &rosters.helpf})
        EXPECT_EQ(copy->caption(), "");
    EXPECT_EQ(rosters.outindex.text(), "0");
    EXPECT_EQ(rosters.inindex.text(), "0");
    EXPECT_FALSE(rosters.intimer.on());
    // The finals screen's rows are its own.
    EXPECT_EQ(rowOf(msrosters, 4), (std::vector<std::string>{"LB", "NAME_OF_THE_PLAYER", "00", "00", "0"}));
}

// With no substitutions left, a pick waits on outtimer instead of opening the bench.
TEST_F(LineupTest, TheBenchWaitsForSubstitutionsAndThenOpensForTheOldPick) {
    const std::vector<std::string> starter = rowOf(rosters, 5);
    setRow(rosters, 12, {"GK", "Jan Novotný", "10", "80", "3"});
    rosters.changes.setText("0");
    click(rosters.out[5]);
    // An extra scheduler run shows that the wait does not clear by itself.
    t.game.scheduler().runSteps();
    EXPECT_EQ(benchEnabled(rosters), 0);
    EXPECT_TRUE(rosters.outtimer.on());
    // Clicking a closed bench button is refused.
    EXPECT_FALSE(t.game.click(rosters.in[1]));

    rosters.changes.setText("3");  // as the next play day does
    // Once substitutions are back, outtimer's step opens the bench and stops, and the earlier pick
    // of row 5 is still the one used.
    t.game.scheduler().runSteps();
    EXPECT_EQ(benchEnabled(rosters), 30);
    EXPECT_FALSE(rosters.outtimer.on());
    click(rosters.in[1]);
    EXPECT_EQ(rosters.name[5].caption(), "Jan Novotný");
    EXPECT_EQ(rowOf(rosters, 12), starter);
}

// At minute 60 each swap is counted, so three of them use up the starting 3.
TEST_F(LineupTest, ThreeCountedSwapsCloseTheBenchForTheRestOfTheMatch) {
    t.game.get<QualificationMatch>().minuta.setCaption("60");
    for (int k : {1, 2, 3}) swap(rosters, k, k);
    EXPECT_EQ(rosters.changes.text(), "0");
    // A new pick after that leaves the bench closed and the count at 0.
    click(rosters.out[7]);
    EXPECT_EQ(benchEnabled(rosters), 0);
    EXPECT_FALSE(t.game.click(rosters.in[1]));
    EXPECT_EQ(rosters.changes.text(), "0");
}

}  // namespace
}  // namespace balvorin

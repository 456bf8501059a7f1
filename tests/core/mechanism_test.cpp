// The rules every screen rests on: procedure calls, step timers, clicks,
// creation on first use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/decimal.h"
#include "app/failure.h"
#include "app/game.h"
#include "app/textfile.h"
#include "core/fake_host.h"
#include "screens/main_hub.h"
#include "screens/tables.h"

namespace balvorin {
namespace {

// A screen of its own for the tests, outside the game's catalogue.
class Bench : public Screen {
public:
    explicit Bench(Game& game) : Screen(game, "bench", {}) {}
    TextField outer{*this, "outer", "0"};
    TextField inner{*this, "inner", "4"};
    Label button{*this, "button", {.caption = "Go"}};
    Timer step{*this, "step", 1, false};
    Timer other{*this, "other", 1, false};
    Timer periodic{*this, "periodic", 100, false};
    Timer periodic2{*this, "periodic2", 100, false};
    std::vector<std::string> log;
};

struct MechanismTest : ::testing::Test {
    test::TestGame t;
    Bench bench{t.game};
};

TEST_F(MechanismTest, ANestedProcedureCallFinishesInsideTheWrite) {
    bench.inner.onChange([&] { bench.log.push_back("inner " + bench.inner.text()); });
    bench.outer.onChange([&] {
        bench.log.push_back("outer");
        bench.inner.advance();
        bench.log.push_back("outer sees " + bench.inner.text());
    });
    bench.outer.advance();
    bench.log.push_back("writer sees " + bench.inner.text());
    EXPECT_EQ(bench.outer.text(), "1");
    EXPECT_EQ(bench.log, (std::vector<std::string>{"outer", "inner 5", "outer sees 5", "writer sees 5"}));
}

TEST_F(MechanismTest, WritingTheCurrentTextAgainRunsNoHandler) {
    int calls = 0;
    bench.inner.onChange([&] { ++calls; });
    bench.inner.setText("4");
    bench.inner.setNumber(4);
    EXPECT_TRUE(bench.inner.setProperty("text", "4"));  // the driver's write
    EXPECT_EQ(calls, 0);
    bench.inner.setText("5");
    EXPECT_EQ(calls, 1);
}

TEST_F(MechanismTest, AProcedureCallOfANonNumberFails) {
    bench.outer.setText("n/a");
    EXPECT_THROW(bench.outer.advance(), GameFailure);
}

TEST_F(MechanismTest, StepTimersTickOnceAfterTheChain) {
    int ticks = 0;
    bench.step.onTick([&] {
        ++ticks;
        bench.step.setOn(false);
    });
    // Enabled and disabled within one chain: never ticks.
    bench.step.setOn(true);
    bench.step.setOn(false);
    t.game.scheduler().runSteps();
    EXPECT_EQ(ticks, 0);
    // Enabled twice before its tick: ticks once.
    bench.step.setOn(true);
    bench.step.setOn(true);
    t.game.scheduler().runSteps();
    t.game.scheduler().runSteps();
    EXPECT_EQ(ticks, 1);
}

TEST_F(MechanismTest, AChainOfStepsRunsOneAfterTheOther) {
    bench.step.onTick([&] {
        bench.step.setOn(false);
        bench.log.push_back("first");
        bench.other.setOn(true);
    });
    bench.other.onTick([&] {
        bench.other.setOn(false);
        bench.log.push_back("second");
    });
    bench.step.setOn(true);
    bench.log.push_back("chain done");
    t.game.scheduler().runSteps();
    EXPECT_EQ(bench.log, (std::vector<std::string>{"chain done", "first", "second"}));
    EXPECT_FALSE(t.game.scheduler().stepPending());
}

TEST_F(MechanismTest, TimersDueTogetherTickInTheOrderTheyWereSwitchedOn) {
    // Switched on against the order of declaration, so neither order could pass by accident.
    auto logTick = [&](Timer& timer, bool oneShot) {
        timer.onTick([&, oneShot] {
            if (oneShot) timer.setOn(false);
            bench.log.push_back(timer.name());
        });
    };
    logTick(bench.step, true);
    logTick(bench.other, true);
    bench.other.setOn(true);
    bench.step.setOn(true);
    t.game.scheduler().runSteps();
    EXPECT_EQ(bench.log, (std::vector<std::string>{"other", "step"}));

    bench.log.clear();
    logTick(bench.periodic, false);
    logTick(bench.periodic2, false);
    auto& s = t.game.scheduler();
    const auto start = s.now();
    bench.periodic2.setOn(true);
    bench.periodic.setOn(true);
    s.advanceTo(start + 100);
    s.advanceTo(start + 200);  // and again at the next tick
    EXPECT_EQ(bench.log, (std::vector<std::string>{"periodic2", "periodic", "periodic2", "periodic"}));
}

TEST_F(MechanismTest, AStepThatStaysOnRunsOncePerPass) {
    int ticks = 0;
    bench.step.onTick([&] { ++ticks; });  // waits for a condition, never turns itself off
    bench.step.setOn(true);
    t.game.scheduler().runSteps();
    EXPECT_EQ(ticks, 1);
    t.game.scheduler().advanceTo(t.game.scheduler().now() + 5);
    EXPECT_EQ(ticks, 2);  // at most one pending tick, however late
}

TEST_F(MechanismTest, AClickWaitsForThePendingSteps) {
    // A pending step that disables the button runs before the click acts.
    bench.show();
    int clicks = 0;
    bench.button.onClick([&] { ++clicks; });
    bench.step.onTick([&] {
        bench.step.setOn(false);
        bench.button.setEnabled(false);
    });
    bench.step.setOn(true);
    EXPECT_FALSE(t.game.click(bench.button));
    EXPECT_EQ(clicks, 0);
    bench.button.setEnabled(true);
    EXPECT_TRUE(t.game.click(bench.button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MechanismTest, ClicksReachOnlyVisibleEnabledButtonsOfShownScreens) {
    int clicks = 0;
    bench.button.onClick([&] { ++clicks; });
    EXPECT_FALSE(t.game.click(bench.button));  // screen not shown
    bench.show();
    bench.button.setVisible(false);
    EXPECT_FALSE(t.game.click(bench.button));
    bench.button.setVisible(true);
    bench.button.setEnabled(false);
    EXPECT_FALSE(t.game.click(bench.button));
    EXPECT_FALSE(t.game.click(bench.inner));  // not a button
    EXPECT_EQ(clicks, 0);
}

TEST_F(MechanismTest, PeriodicTimersTickEveryIntervalWhileOn) {
    int ticks = 0;
    bench.periodic.onTick([&] { ++ticks; });
    bench.periodic.setOn(true);
    auto& s = t.game.scheduler();
    const auto start = s.now();
    s.advanceTo(start + 99);
    EXPECT_EQ(ticks, 0);
    s.advanceTo(start + 100);
    EXPECT_EQ(ticks, 1);
    s.advanceTo(start + 200);
    EXPECT_EQ(ticks, 2);
    bench.periodic.setInterval(500);  // later ticks at the new interval
    s.advanceTo(start + 699);
    EXPECT_EQ(ticks, 2);
    s.advanceTo(start + 700);
    EXPECT_EQ(ticks, 3);
    bench.periodic.setOn(false);
    s.advanceTo(start + 5000);
    EXPECT_EQ(ticks, 3);
}

TEST(ScreenCreation, HappensOnFirstUseHiddenWithDesignValues) {
    test::TestGame t;
    EXPECT_EQ(t.game.existing("tables"), nullptr);
    auto& tables = t.game.get<TablesScreen>();
    EXPECT_FALSE(tables.shown());
    EXPECT_EQ(tables.max.text(), "0");
    EXPECT_EQ(tables.Label8.caption(), "Hlavní menu");
    EXPECT_EQ(t.game.screen("no-such-screen"), nullptr);
}

TEST(ScreenCreation, StartsTheTimersOnAtDesign) {
    test::TestGame t;
    t.game.scheduler().advanceTo(1000);
    auto& hub = t.game.get<MainHub>();  // created at 1000 ms: its blink starts now
    EXPECT_TRUE(hub.Timer1.on());
    EXPECT_EQ(t.game.scheduler().nextDue(), 1100);
}

TEST(ScreenCreation, AMissingPictureLeavesTheFieldEmpty) {
    test::TestGame t;
    t.host.missing.insert("images/fin.blv");
    auto& hub = t.game.get<MainHub>();
    EXPECT_EQ(hub.flag1.picture(), "");
    EXPECT_EQ(hub.flag2.picture(), "images/cze.blv");
    ASSERT_EQ(t.host.warnings.size(), 1u);
    EXPECT_NE(t.host.warnings[0].find("images/fin.blv"), std::string::npos);
}

TEST(Families, RefuseANumberOutsideTheFamily) {
    test::TestGame t;
    auto& hub = t.game.get<MainHub>();
    EXPECT_EQ(hub.tn[7].caption(), "Rumunsko");
    EXPECT_THROW(hub.tn[8], GameFailure);
    EXPECT_THROW(hub.tn[0], GameFailure);
}

struct TextFileTest : ::testing::Test {
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    std::string dir = ::testing::TempDir();
    test::FakeHost host;
    Game game{host, dir, 1, [] { return 0.0; }};
};

TEST_F(TextFileTest, ReadsWindows1250LinesAndDropsCarriageReturns) {
    write("squad.blv", "Ji\xF8\xED \x8Atef\xE1nek\r\n12\n\x9Eluva\n");
    TextFile file(game, "squad.blv");
    EXPECT_EQ(file.readLine(), "Jiří Štefánek");
    EXPECT_EQ(file.readLine(), "12");
    EXPECT_EQ(file.readLine(), "žluva");
    try {
        file.readLine();
        FAIL();
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("squad.blv"), std::string::npos);
        EXPECT_NE(std::string(f.what()).find("4"), std::string::npos);
    }
}

TEST(Windows1250, EveryCzechLetterMakesTheRoundTrip) {
    const std::string letters = "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
    // The code page's own bytes: Latin-2 would differ at š, ť, ž and their capitals.
    const std::string bytes =
        "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E"
        "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";
    EXPECT_EQ(toWindows1250(letters), bytes);
    EXPECT_EQ(fromWindows1250(bytes), letters);
}

TEST(Windows1250, UndefinedBytesShowAsAMarkAndUnwritableTextFails) {
    // 0x81, 0x83, 0x88, 0x90 and 0x98 have no character in the code page.
    EXPECT_EQ(fromWindows1250("a\x81\x83\x88\x90\x98z"), "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz");
    EXPECT_EQ(fromWindows1250("\x80\x98"), "€\uFFFD");
    EXPECT_THROW(toWindows1250("Ελλάδα"), GameFailure);
    EXPECT_THROW(toWindows1250("Ji\xC5"), GameFailure);  // cut in the middle of a letter
    EXPECT_THROW(toWindows1250("\xFF"), GameFailure);
}

TEST_F(TextFileTest, AMissingFileIsAFailureNamingIt) {
    try {
        TextFile file(game, "data/nothing.blv");
        FAIL();
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("data/nothing.blv"), std::string::npos);
    }
}

// What each file holds, line by line, and the failure past its last line.
TEST_F(TextFileTest, SplitsLinesAtLfAndDropsTheCrBeforeIt) {
    const std::string longest(TextFile::kLongestLine, 'x');
    std::string blocks;  // longest lines whose ends fall across the read blocks
    for (int n = 0; n < 7; ++n) blocks += longest + "\r\n";
    // A CR that ends one read block, its LF the first byte of the next.
    const std::string thousand(1000, 'x');
    std::string split;
    for (int n = 0; n < 4; ++n) split += thousand + "\r\n";
    const std::string last(TextFile::kBlock - 1 - split.size(), 'y');
    split += last + "\r\nz";
    ASSERT_EQ(split.substr(TextFile::kBlock - 1, 2), "\r\n");
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"no LF after the last line", "a\nb", {"a", "b"}},
        {"LF after the last line", "a\n", {"a"}},
        {"empty lines", "\n\r\n\n", {"", "", ""}},
        {"a CR elsewhere stays", "a\rb\r\nc\r", {"a\rb", "c"}},
        {"a NUL byte stays", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"longest lines", blocks, std::vector<std::string>(7, longest)},
        {"CR and LF in two read blocks", split, {thousand, thousand, thousand, thousand, last, "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("lines.blv", c.bytes);
        TextFile file(game, "lines.blv");
        for (const std::string& line : c.lines) EXPECT_EQ(file.readLine(), line);
        try {
            file.readLine();
            FAIL() << "read past the end";
        } catch (const GameFailure& f) {
            EXPECT_EQ(f.message(), "Soubor lines.blv je příliš krátký: chybí řádek " +
                                       std::to_string(c.lines.size() + 1) + ".");
        }
    }
}

TEST_F(TextFileTest, ALineTooLongIsAFailureNamingFileAndLine) {
    const std::string tooLong(TextFile::kLongestLine + 1, 'x');
    for (const std::string& second : {tooLong + "\n", tooLong + "\r\n", tooLong + tooLong + tooLong}) {
        write("long.blv", "Jan\n" + second + "12\n");
        TextFile file(game, "long.blv");
        EXPECT_EQ(file.readLine(), "Jan");
        try {
            file.readLine();
            FAIL() << "a line too long read";
        } catch (const GameFailure& f) {
            EXPECT_EQ(f.message(), "Soubor long.blv má příliš dlouhý řádek 2 (nejvýše 1024 znaků).");
        }
    }
}

// A folder, a FIFO (with no writer: the open must not wait for one) or a
// device in place of a data file is a file that cannot be opened.
TEST_F(TextFileTest, OnlyAPlainFileOpens) {
    namespace fs = std::filesystem;
    const std::string folder = dir + "/open";
    fs::remove_all(folder);
    fs::create_directories(folder + "/folder.blv");
    ASSERT_EQ(::mkfifo((folder + "/fifo.blv").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder + "/zero.blv");
    for (const char* name : {"open/folder.blv", "open/fifo.blv", "open/zero.blv", "open/missing.blv"}) {
        SCOPED_TRACE(name);
        try {
            TextFile file(game, name);
            FAIL() << "opened";
        } catch (const GameFailure& f) {
            EXPECT_EQ(f.message(), std::string("Soubor ") + name + " nelze otevřít.");
        }
    }
}

// what() is a C string; the message a failure hands to the top of the chain
// is its whole text, and a data text it quotes is cut short.
TEST(Failure, KeepsItsWholeTextAndQuotesDataShort) {
    const std::string nul("12\0xyz", 6);
    EXPECT_EQ(GameFailure("„" + nul + "“").message(), "„" + nul + "“");

    const std::string forty(kExcerptLength, 'x');
    const std::string czech = "ž" + std::string(kExcerptLength - 2, 'x') + "č";  // 40 characters
    struct Case {
        std::string text, quoted;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {forty, forty},
        {czech, czech},
        {forty + "y", forty + "…"},
        {czech + "řř", czech + "…"},
        {nul, nul},
        {std::string(1 << 20, 'x'), forty + "…"},
    };
    for (const Case& c : cases) EXPECT_EQ(excerpt(c.text), c.quoted) << c.text.size();

    try {
        toWindows1250(std::string(1 << 20, 'x') + "Ω");
        FAIL() << "written";
    } catch (const GameFailure& f) {
        EXPECT_EQ(f.message(), "Text „" + forty + "…“ nelze zapsat v kódování Windows-1250.");
    }
    // A squad line that is no number, as the field it landed in reports it.
    try {
        toNumber(std::string(1 << 20, '7') + "x", "rosters.us1");
        FAIL() << "read";
    } catch (const GameFailure& f) {
        EXPECT_EQ(f.message(), "rosters.us1 neobsahuje číslo: „" + std::string(kExcerptLength, '7') + "…“.");
    }
}

}  // namespace
}  // namespace balvorin

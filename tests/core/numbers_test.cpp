/*
 * Checks the decimal text reader and writer, the floor-style whole part, binary text comparison
 * and the seeded random source. toNumber gets a table of texts it must accept or refuse. A refusal
 * must be a GameFailure whose message joins the field name, one of two wordings and an excerpt of
 * the text. toText must write plain digits with no exponent, and what it writes must read back
 * through toNumber. Each Random is built from a seed and a clock function that returns a fixed
 * time, so its draws depend only on those and on the order of reseed and next calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/decimal.h"
#include "app/failure.h"
#include "app/random.h"

namespace balvorin {
namespace {

TEST(DecimalText, ReadsOnlyWholeNumbers) {
    // Four hundred zeros put digits far beyond any double. As leading zeros they leave the value
    // alone. After a decimal point they push it below the least denormal. After a leading one they
    // push it above max.
    const std::string zeros(400, '0');
    // In the expected message each wording sits between the field name and the excerpt of the
    // text, and a closing quote and a full stop follow.
    const std::string noNumber = " neobsahuje číslo: „", outOfRange = " obsahuje číslo mimo rozsah: „";
    // An empty value means the text must be refused; failure then picks the wording, and it is
    // never read for accepted texts.
    struct Case {
        std::string text;
        std::optional<double> value;
        std::string failure = "";
    };
    // The accepted form is an optional minus, digits, and optionally a point followed by more
    // digits, with blanks around it. A plus, a bare or trailing point, an exponent, a comma, inner
    // blanks and words such as inf are all refused as not a number, 1e400 among them. In the
    // denormal cases, 2 after 323 zeros is 2e-324, below half of denorm_min (about 4.94e-324), so
    // it rounds to zero, while 3e-324 is above that half and rounds to denorm_min.
    const Case cases[] = {
        {"7", 7},
        {" 42 ", 42},
        {"-16", -16},
        {"224.13", 224.13},
        {"0.5", 0.5},
        {"-0.5", -0.5},
        {"3a", {}, noNumber},
        {"", {}, noNumber},
        {"n/a", {}, noNumber},
        {" ", {}, noNumber},
        {"-", {}, noNumber},
        {"7.", {}, noNumber},
        {".5", {}, noNumber},
        {"-.5", {}, noNumber},
        {"-7.", {}, noNumber},
        {".", {}, noNumber},
        {"-.", {}, noNumber},
        {"3 4", {}, noNumber},
        {"1e5", {}, noNumber},
        {"1e400", {}, noNumber},
        {"inf", {}, noNumber},
        {"+3", {}, noNumber},
        {"4.5.1", {}, noNumber},
        {"- 3", {}, noNumber},
        {"3,5", {}, noNumber},
        // Too small for a double: the nearest double, a zero of the number's
        // sign, or the least denormal for what rounds to it.
        {"0." + zeros + "1", 0.0},
        {" -0." + zeros + "1 ", -0.0},
        {"0." + std::string(323, '0') + "2", 0.0},
        {"0." + std::string(323, '0') + "3", std::numeric_limits<double>::denorm_min()},
        {"-0." + std::string(323, '0') + "3", -std::numeric_limits<double>::denorm_min()},
        // Long but in range.
        {zeros + "7." + zeros, 7},
        // Too large for a double: a number still, but out of range.
        {"1" + zeros, {}, outOfRange},
        {"-1" + zeros + ".5", {}, outOfRange},
        {"17976931348623159" + std::string(292, '0'), {}, outOfRange},
        {"0" + zeros + "1" + zeros, {}, outOfRange},
    };
    for (const Case& c : cases) {
        // Only 60 characters go into the trace, since several texts run to hundreds.
        SCOPED_TRACE(c.text.substr(0, 60));
        if (c.value) {
            const double read = toNumber(c.text, "f");
            EXPECT_EQ(read, *c.value);  // exact: the nearest double, as the literal is
            // EXPECT_EQ counts -0.0 equal to 0.0, so the sign bit is compared separately; only
            // this tells the " -0.…1 " case from the plain zero.
            EXPECT_EQ(std::signbit(read), std::signbit(*c.value));
            continue;
        }
        try {
            toNumber(c.text, "f");
            // Reached only when a text meant to be refused was read as a number.
            ADD_FAILURE() << "read as a number";
        } catch (const GameFailure& f) {
            // Building the expectation through excerpt keeps the check independent of how long
            // texts are shortened.
            EXPECT_EQ(f.message(), "f" + c.failure + excerpt(c.text) + "“.");
        }
    }
}

TEST(DecimalText, FailureNamesTheField) {
    try {
        toNumber("3a", "rosters.us3");
        FAIL();
    } catch (const GameFailure& f) {
        // The field name must reach what() as well, not just message().
        EXPECT_NE(std::string(f.what()).find("rosters.us3"), std::string::npos);
    }
}

TEST(DecimalText, WholePartRoundsDown) {
    // whole rounds towards minus infinity: -0.5 gives -1 and -4.5 gives -5, where a cast to int
    // would give 0 and -4.
    EXPECT_EQ(whole(-0.5), -1);
    EXPECT_EQ(whole(7.999), 7);
    EXPECT_EQ(whole(-4.5), -5);
    EXPECT_EQ(whole(4), 4);
}

TEST(DecimalText, WritesPlainDecimals) {
    EXPECT_EQ(toText(7), "7");
    EXPECT_EQ(toText(-1), "-1");
    // Negative zero is written without its sign.
    EXPECT_EQ(toText(-0.0), "0");
    EXPECT_EQ(toText(201 * 0.93), "186.93");
    EXPECT_EQ(toText(210 * 1.05), "220.5");
    // 0.1 + 0.2 is not exactly 0.3 as a double, so these lines check that the binary noise of sums
    // and products is rounded away in the text.
    EXPECT_EQ(toText(0.1 + 0.2), "0.3");
    EXPECT_EQ(toText(123456789012.0), "123456789012");
    // toText takes a field name as an optional second argument; infinity and NaN both throw
    // instead of giving text.
    EXPECT_THROW(toText(std::numeric_limits<double>::infinity(), "x"), GameFailure);
    EXPECT_THROW(toText(std::nan("")), GameFailure);
}

// Every text the game writes must read back: whole numbers as their exact
// digits at any size, fractions to 15 significant digits and never with an
// exponent, which the reader refuses.
TEST(DecimalText, EveryWrittenNumberReadsBack) {
    const double max = std::numeric_limits<double>::max();
    // The whole-number text expected for max: all 309 digits, with no exponent.
    const std::string maxDigits =
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
        "7154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586"
        "8508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184"
        "124858368";
    struct Case {
        double value;
        std::string text;
    };
    // Whole values get every digit, so 2^53 + 2 is written exactly. Fractions are rounded to 15
    // significant digits: 2^51 + 0.5 is 2251799813685248.5 and becomes 2251799813685250, and
    // 0.9999999999999999 becomes 1.
    const Case cases[] = {
        {1e15, "1000000000000000"},
        {1e15 + 2, "1000000000000002"},
        {-1e15, "-1000000000000000"},
        {0x1p53, "9007199254740992"},
        {-0x1p53, "-9007199254740992"},
        {0x1p53 + 2, "9007199254740994"},
        {0x1p63, "9223372036854775808"},
        {-0x1p63, "-9223372036854775808"},
        {0x1p64, "18446744073709551616"},
        {1e20, "100000000000000000000"},
        {max, maxDigits},
        {-max, "-" + maxDigits},
        {1e-20, "0.00000000000000000001"},
        {-1e-20, "-0.00000000000000000001"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {123456.7890123456789, "123456.789012346"},
        {0.9999999999999999, "1"},
        {1e15 + 0.5, "1000000000000000"},
        {0x1p51 + 0.5, "2251799813685250"},
        {999999999999999.5, "1000000000000000"},
        {0.000012345, "0.000012345"},
        {std::numeric_limits<double>::min(), "0." + std::string(307, '0') + "22250738585072"},
        {std::numeric_limits<double>::denorm_min(), "0." + std::string(323, '0') + "494065645841247"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const std::string text = toText(c.value);
        EXPECT_EQ(text, c.text);
        const double back = toNumber(text, "f");
        // Only whole values must read back exactly; a fraction cut to 15 digits reads back as a
        // nearby double, so for it only the text must stay stable.
        if (c.value == std::floor(c.value)) {
            EXPECT_EQ(back, c.value);
        }
        // Written again, it is the same text.
        EXPECT_EQ(toText(back), text);
    }
}

TEST(TextComparison, IsBinary) {
    // "10" sorts before "9" because '1' is below '9', and the empty text sorts before any other.
    EXPECT_LT(compareText("10", "9"), 0);
    EXPECT_LT(compareText("", "0"), 0);
    EXPECT_EQ(compareText("Finsko", "Finsko"), 0);
    EXPECT_NE(compareText("Finsko ", "Finsko"), 0);
    EXPECT_GT(compareText("Česká republika", "Zimbabwe"), 0);  // by character code, not alphabet
}

TEST(RandomDraws, AreRepeatableForOneSeedAndClock) {
    // Both sources have seed 7 and a clock fixed at 100, and they must stay in step over five
    // reseed-and-draw rounds.
    Random a(7, [] { return 100.0; }), b(7, [] { return 100.0; });
    for (int i = 0; i < 5; ++i) {
        a.reseed();
        b.reseed();
        EXPECT_EQ(a.next(), b.next());
    }
}

TEST(RandomDraws, AReseedContinuesTheSequence) {
    // Two reseeds within one tick of the clock still give different draws.
    Random r(7, [] { return 100.0; });
    r.reseed();
    double first = r.next();
    // The clock reads the same value as at the first reseed, so a different draw shows that the
    // reseed builds on the sequence so far instead of restarting from seed and clock.
    r.reseed();
    EXPECT_NE(r.next(), first);
}

TEST(RandomDraws, IntegerDrawsStayInRange) {
    Random r(3, [] { return 0.0; });
    bool seen[5] = {};
    for (int i = 0; i < 1000; ++i) {
        // Over 1000 draws every value from 0 to 4 must turn up, so a draw stuck on one value or
        // missing an end fails.
        int d = r.draw(5, 0);
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 4);
        seen[d] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    for (int i = 0; i < 1000; ++i) {
        // next must stay in [0, 1), so Int(next × n) never reaches n.
        double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

}  // namespace
}  // namespace balvorin

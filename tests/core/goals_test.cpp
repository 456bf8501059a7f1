// Results are decided by goal counts, not by the text order of the captions.
#include "app/goals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/failure.h"

namespace balvorin {
namespace {

// Only the sign of the result is checked, never its size.
TEST(Goals, CompareAsNumbers) {
    struct Case {
        const char* home;
        const char* away;
        int sign;
    };
    // As text "10" sorts before "9"; as goals it wins. The shoot-out mark
    // takes no part.
    const Case cases[] = {
        {"10", "9", 1},  {"9", "10", -1},     {"2", "2", 0},     {"0", "1", -1},
        {"2p.", "2", 0}, {"3 p.", "4p.", -1}, {"12", "3 p.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " : " + c.away);
        const int r = goals::compare(c.home, c.away);
        // Folds any positive or negative result to 1 or -1 before comparing.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

// Only digits are accepted, with surrounding spaces, leading zeros and one trailing "p."
// (optionally after a space). Signs, fractions, other text, an empty caption and a count too large
// to fit all throw GameFailure.
TEST(Goals, CountIsDigitsAndAtMostAShootOutMark) {
    struct Case {
        const char* caption;
        std::optional<int> goals;
    };
    const Case cases[] = {
        {"0", 0},   {"10", 10},  {"4p.", 4},  {"3 p.", 3},   {" 7 ", 7},    {"007", 7},
        {"", {}},   {"p.", {}},  {"???", {}}, {"n/a", {}},   {"-1", {}},    {"+3", {}},
        {"3a", {}}, {"3.5", {}}, {"3 p", {}}, {"3p.p.", {}}, {"2 : 1", {}}, {"99999999999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        if (c.goals) {
            EXPECT_EQ(goals::count(c.caption), *c.goals);
        } else {
            EXPECT_THROW(goals::count(c.caption), GameFailure);
        }
    }
}

// The failure's message must contain the caption that could not be read.
TEST(Goals, ABadCaptionFailsNamingItsText) {
    try {
        goals::compare("2", "???");
        FAIL();
    } catch (const GameFailure& f) {
        EXPECT_NE(std::string(f.what()).find("???"), std::string::npos);
    }
}

}  // namespace
}  // namespace balvorin

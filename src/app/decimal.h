// Every number of the game lives as decimal text in a screen field.
#pragma once

#include <string>
#include <string_view>

namespace balvorin {

// Reads the whole text as one number: an optional minus, digits, an optional
// "." followed by digits, blanks around it ignored ("7." and ".5" are not
// numbers). Anything else, the empty text included, is a failure naming
// `what` (a field or a file line). A number is read as the double nearest
// to it: one too small for a double reads as 0, one too large is a failure
// that says it is out of range.
double toNumber(std::string_view text, std::string_view what);

// The whole part, towards minus infinity: Int(-0.5) is -1.
double whole(double x);

// Plain decimal text: no leading blank, "." as separator whatever the
// locale, whole numbers as digits, fractions to 15 significant digits.
// A number that is not finite is an overflow failure naming `what`.
std::string toText(double x, std::string_view what = "");

// Binary text comparison, character code by character code: "10" < "9".
inline int compareText(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace balvorin

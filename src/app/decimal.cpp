#include "app/decimal.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/failure.h"

namespace balvorin {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits; false when there is none.
bool digits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i > start;
}

// Strict shape check, an optional minus, digits, and an optional "."
// followed by digits: "7." and ".5" are not numbers. std::from_chars alone
// would also accept "1e5" and "inf".
bool wellFormed(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    if (!digits(s, i)) return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits(s, i)) return false;
    }
    return i == s.size();
}

// A number with a fraction, rounded to 15 significant digits and laid out
// as plain decimals: the reader takes no exponent, so neither 1e-20 nor a
// fraction that rounds to a whole number of 10^15 and more may come out in
// one. Trailing zeros of the fraction are dropped.
std::string fraction(double x) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));  // "-d.dddddddddddddde-XX"
    std::string out;
    if (s.front() == '-') {
        out = "-";
        s.remove_prefix(1);
    }
    const std::size_t e = s.find('e');
    std::string digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    std::string_view exp = s.substr(e + 1);
    const bool below = exp.front() == '-';
    int power = 0;
    std::from_chars(exp.data() + 1, exp.data() + exp.size(), power);
    // How many digits stand before the decimal point; for a number below 0.1,
    // minus the count of zeros between the point and the first digit.
    const long long point = below ? 1LL - power : 1LL + power;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const auto count = static_cast<long long>(digits.size());
    if (point <= 0)
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point >= count)
        out += digits + std::string(static_cast<std::size_t>(point - count), '0');
    else
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    return out;
}

}  // namespace

double toNumber(std::string_view text, std::string_view what) {
    std::string_view s = text;
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    if (!wellFormed(s)) throw GameFailure(std::string(what) + " neobsahuje číslo: „" + excerpt(text) + "“.");
    double value = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), value).ec == std::errc()) return value;
    // Out of range: from_chars leaves the value as it was. A number of the
    // shape above is below 1 in size when its whole part is all zeros; then
    // it is too small for a double, and its nearest double is a zero of its
    // sign (a number that rounds to the least denormal or above is read as
    // that, not as out of range). Otherwise it is too large for one.
    const bool negative = s.front() == '-';
    std::string_view wholePart = s.substr(negative ? 1 : 0);
    wholePart = wholePart.substr(0, wholePart.find('.'));
    if (wholePart.find_first_not_of('0') == std::string_view::npos) return negative ? -0.0 : 0.0;
    throw GameFailure(std::string(what) + " obsahuje číslo mimo rozsah: „" + excerpt(text) + "“.");
}

double whole(double x) {
    return std::floor(x);
}

std::string toText(double x, std::string_view what) {
    if (!std::isfinite(x))
        throw GameFailure("Přetečení čísla" + (what.empty() ? std::string() : " v " + std::string(what)) +
                          ".");
    if (x == 0) return "0";  // also turns -0 into "0"
    if (x != std::floor(x)) return fraction(x);
    if (std::fabs(x) < 0x1p63) return std::to_string(static_cast<long long>(x));
    // Beyond the integers: every whole double still has exact digits, at
    // most 309 of them.
    char buf[330];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

}  // namespace balvorin

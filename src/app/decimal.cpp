#include "app/decimal.h"

#include <charconv>
#include <cmath>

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

}  // namespace

double toNumber(std::string_view text, std::string_view what) {
    std::string_view s = text;
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    double value = 0;
    if (wellFormed(s)) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(value)) return value;
    }
    throw GameFailure(std::string(what) + " neobsahuje číslo: „" + std::string(text) + "“.");
}

double whole(double x) {
    return std::floor(x);
}

std::string toText(double x, std::string_view what) {
    if (!std::isfinite(x))
        throw GameFailure("Přetečení čísla" + (what.empty() ? std::string() : " v " + std::string(what)) +
                          ".");
    if (x == 0) return "0";  // also turns -0 into "0"
    char buf[64];
    std::to_chars_result r{};
    if (x == std::floor(x) && std::fabs(x) < 1e15)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
    else
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

}  // namespace balvorin

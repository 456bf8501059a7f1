// Goal captions as numbers: "10" beats "9", and a shoot-out mark "p." after
// the digits takes no part.
#pragma once

#include <string>
#include <string_view>

#include "app/decimal.h"
#include "app/failure.h"

namespace balvorin::goals {

// The goals of a caption, without a trailing "p." or " p.".
inline int count(std::string_view caption) {
    std::string_view digits = caption;
    if (digits.ends_with("p.")) digits.remove_suffix(2);
    if (digits.ends_with(' ')) digits.remove_suffix(1);
    const double n = whole(toNumber(digits, "Počet gólů"));
    if (n < -1e9 || n > 1e9) throw GameFailure("Počet gólů „" + std::string(caption) + "“ je mimo rozsah.");
    return static_cast<int>(n);
}

// Below 0 when home scored fewer, 0 when level, above 0 when more.
inline int compare(std::string_view home, std::string_view away) {
    const int h = count(home);
    const int a = count(away);
    return h < a ? -1 : (h > a ? 1 : 0);
}

}  // namespace balvorin::goals

// Goals as the game decides results with them: whole numbers, whatever a
// caption adds after them (a " p." for a penalty shoot-out), so that "10"
// beats "9".
#pragma once

#include <string_view>

#include "app/decimal.h"

namespace balvorin::goals {

// The goals a caption holds; a caption that is not a number is a failure.
inline int count(std::string_view caption) {
    std::string_view s = caption;
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.ends_with("p.")) s.remove_suffix(2);
    return static_cast<int>(whole(toNumber(s, caption)));
}

// Below, equal to or above zero as the home side scored fewer, as many or more.
inline int compare(std::string_view home, std::string_view away) {
    const int h = count(home), a = count(away);
    return (h > a) - (h < a);
}

}  // namespace balvorin::goals

// Goal captions compared as numbers: "10" beats "9", and a shoot-out mark
// "p." after the goals takes no part.
#pragma once

#include <string>
#include <string_view>

#include "app/decimal.h"
#include "app/failure.h"

namespace balvorin::goals {

inline int count(std::string_view caption) {
    std::string_view text = caption;
    if (text.ends_with("p.")) text.remove_suffix(2);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const double goals = whole(toNumber(text, caption));
    if (goals < -1e9 || goals > 1e9)
        throw GameFailure("Počet gólů " + std::string(caption) + " je mimo rozsah.");
    return static_cast<int>(goals);
}

inline int compare(std::string_view home, std::string_view away) {
    const int h = count(home);
    const int a = count(away);
    return h < a ? -1 : (h > a ? 1 : 0);
}

}  // namespace balvorin::goals

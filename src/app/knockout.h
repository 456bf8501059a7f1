// Which bracket screen shows a knock-out stage: the round of 16 and the
// quarter-finals stand on `medal`, the semi-finals, the match for third
// place and the final on `medal2`. Every place that chooses asks here.
#pragma once

#include <string_view>

namespace balvorin {

inline constexpr std::string_view bracketScreenFor(double knockoutStage) {
    return knockoutStage <= 3 ? "medal" : "medal2";
}

}  // namespace balvorin

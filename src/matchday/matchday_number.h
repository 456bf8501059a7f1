// The matchday the counter holds, as the fixture pattern and the goal
// factors count it.
#pragma once

#include "app/decimal.h"
#include "app/groups.h"
#include "screens/match.h"

namespace balvorin::matchday {

// 1 to 14, or 0 for any other value (no matchday has fixtures then).
inline int matchdayNumber(const QualificationMatch& match) {
    const double n = match.kolo.number();
    return n == whole(n) && n >= 1 && n <= groups::kMatchdays ? static_cast<int>(n) : 0;
}

}  // namespace balvorin::matchday

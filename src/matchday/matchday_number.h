// The matchday the counter holds, as the fixture patterns and the goal
// factors count it, and the user's own result copied over its fixture.
#pragma once

#include "app/decimal.h"
#include "app/finals_groups.h"
#include "app/groups.h"
#include "screens/group_screens.h"
#include "screens/match.h"

namespace balvorin::matchday {

// 1 to `last` when the counter holds a whole number in that range, else 0
// (no matchday has fixtures then).
inline int matchdayIn(const TextField& counter, int last) {
    const double n = counter.number();
    return n == whole(n) && n >= 1 && n <= last ? static_cast<int>(n) : 0;
}

// 1 to 14, or 0.
inline int matchdayNumber(const QualificationMatch& match) {
    return matchdayIn(match.kolo, groups::kMatchdays);
}

// 1 to 3, or 0.
inline int finalsMatchdayNumber(const FinalsMatch& match) {
    return matchdayIn(match.kolo, finals_groups::kMatchdays);
}

// The four captions of the user's match, unchanged, into its fixture: the
// home side's goals into the odd slot.
inline void copyUserResult(const MatchScreen& match, FixtureBoardScreen& results, char group, int homeSlot) {
    results.ht(group, homeSlot).setCaption(match.polocas1.caption());
    results.ht(group, homeSlot + 1).setCaption(match.polocas2.caption());
    results.ft(group, homeSlot).setCaption(match.score1.caption());
    results.ft(group, homeSlot + 1).setCaption(match.score2.caption());
}

}  // namespace balvorin::matchday

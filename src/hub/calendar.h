// The user's programme in qualification group a: fourteen matchdays, one
// row each, shown on the hub as the calendar round advances.
#pragma once

#include <array>
#include <string_view>

namespace balvorin::hub {

struct CalendarRow {
    std::string_view home;
    std::string_view away;
    std::string_view place;
    std::string_view date;
};

// Row R is kCalendar[R - 1]; the user's team rests on matchdays 5 and 12.
extern const std::array<CalendarRow, 14> kCalendar;

// "I" … "XIV".
std::string_view romanNumeral(int n);

}  // namespace balvorin::hub

/*
 * Builds the fourteen calendar rows at compile time from the fixture pattern, and copies the
 * current round's row onto the hub each time calendarStep runs. The same step counts the match and
 * writes the round in Roman numerals into the tables and results headings, so all three screens
 * name the same matchday.
 */
#include "hub/calendar.h"

#include <string>

#include "app/decimal.h"
#include "app/game.h"
#include "app/groups.h"
#include "app/teams.h"
#include "app/venues.h"
#include "hub/hub.h"
#include "screens/main_hub.h"
#include "screens/results.h"
#include "screens/tables.h"

namespace balvorin::hub {

namespace {
constexpr std::string_view kLetna = venue::Letna;
constexpr std::string_view kNone = kNoTeam;

// Matchday N: the user's fixture as the fixture pattern gives it, with its
// venue and date.
constexpr CalendarRow day(int n, std::string_view place, std::string_view date) {
    const auto fixture = groups::userFixture(n);
    // When the pattern has no fixture for the day, both sides become the no-team marker, the value
    // the rest-day rows also use for their venue.
    return {fixture ? fixture->home : kNone, fixture ? fixture->away : kNone, place, date};
}
}  // namespace

// A row whose place is kNone reaches hub.place unchanged, and the qualification play day reads
// that marker as a day without a match.
const std::array<CalendarRow, 14> kCalendar = {{
    day(1, venue::Helsinki, "4. září 2004"),
    day(2, kLetna, "8. září 2004"),
    day(3, venue::Skopje, "11. listopadu 2004"),
    day(4, kLetna, "15. listopadu 2004"),
    day(5, kNone, "26. března 2005"),
    day(6, venue::Amsterdam, "30. března 2005"),
    day(7, kLetna, "24. dubna 2005"),
    day(8, kLetna, "28. dubna 2005"),
    day(9, venue::Bucharest, "4. června 2005"),
    day(10, kLetna, "8. června 2005"),
    day(11, venue::AndorraLaVella, "3. září 2005"),
    day(12, kNone, "7. září 2005"),
    day(13, kLetna, "12. listopadu 2005"),
    day(14, venue::Yerevan, "16. listopadu 2005"),
}};

std::string_view romanNumeral(int n) {
    static constexpr std::array<std::string_view, 14> kRoman = {
        "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV"};
    return n >= 1 && n <= 14 ? kRoman[static_cast<std::size_t>(n - 1)] : "";
}

void calendarStep(Game& game) {
    MainHub& hub = game.get<MainHub>();
    const double round = hub.round.number();
    // Round 1 is never written here, because the hub's initial place and date already hold
    // matchday one's. A fractional round, or one outside 2 to 14, leaves the hub as it is.
    if (round != whole(round) || round < 2 || round > 14) return;
    const int r = static_cast<int>(round);
    const CalendarRow& row = kCalendar[static_cast<std::size_t>(r - 1)];
    const std::string roman(romanNumeral(r));
    hub.home.setCaption(std::string(row.home));
    hub.place.setCaption(std::string(row.place));
    hub.away.setCaption(std::string(row.away));
    hub.matches.setNumber(whole(hub.matches.number()) + 1);
    hub.flag1.load(*flagByCode(row.home));
    hub.flag2.load(*flagByCode(row.away));
    hub.date.setCaption(std::string(row.date));
    // For round 3 this gives "Tabulky po III. kole", and the next line gives "III. kolo - 11.
    // listopadu 2004".
    game.get<TablesScreen>().datex.setCaption("Tabulky po " + roman + ". kole");
    game.get<ResultsScreen>().date.setCaption(roman + ". kolo - " + std::string(row.date));
}

}  // namespace balvorin::hub

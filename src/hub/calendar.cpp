#include "hub/calendar.h"

#include <string>

#include "app/decimal.h"
#include "app/game.h"
#include "app/teams.h"
#include "app/venues.h"
#include "hub/hub.h"
#include "screens/main_hub.h"
#include "screens/results.h"
#include "screens/tables.h"

namespace balvorin::hub {

namespace {
constexpr std::string_view kLetna = "Letná (Praha)";
constexpr std::string_view kUs = kUserTeam;
constexpr std::string_view kNone = kNoTeam;
}  // namespace

const std::array<CalendarRow, 14> kCalendar = {{
    {"Finsko", kUs, venue::Helsinki, "4. září 2004"},
    {kUs, "Rumunsko", kLetna, "8. září 2004"},
    {"Makedonie", kUs, venue::Skopje, "11. listopadu 2004"},
    {kUs, "Andorra", kLetna, "15. listopadu 2004"},
    {kNone, kNone, kNone, "26. března 2005"},
    {"Nizozemsko", kUs, venue::Amsterdam, "30. března 2005"},
    {kUs, "Arménie", kLetna, "24. dubna 2005"},
    {kUs, "Finsko", kLetna, "28. dubna 2005"},
    {"Rumunsko", kUs, venue::Bucharest, "4. června 2005"},
    {kUs, "Makedonie", kLetna, "8. června 2005"},
    {"Andorra", kUs, venue::AndorraLaVella, "3. září 2005"},
    {kNone, kNone, kNone, "7. září 2005"},
    {kUs, "Nizozemsko", kLetna, "12. listopadu 2005"},
    {"Arménie", kUs, venue::Yerevan, "16. listopadu 2005"},
}};

std::string_view romanNumeral(int n) {
    static constexpr std::array<std::string_view, 14> kRoman = {
        "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV"};
    return n >= 1 && n <= 14 ? kRoman[static_cast<std::size_t>(n - 1)] : "";
}

void calendarStep(Game& game) {
    MainHub& hub = game.get<MainHub>();
    const double round = hub.round.number();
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
    game.get<TablesScreen>().datex.setCaption("Tabulky po " + roman + ". kole");
    game.get<ResultsScreen>().date.setCaption(roman + ". kolo - " + std::string(row.date));
}

}  // namespace balvorin::hub

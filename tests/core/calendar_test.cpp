// The qualification calendar walks the hub through rows 2 to 14.
#include "hub/calendar.h"

#include <gtest/gtest.h>

#include "core/fake_host.h"
#include "screens/main_hub.h"
#include "screens/results.h"
#include "screens/tables.h"

namespace balvorin {
namespace {

// The test advances the round counter thirteen times, from 1 to 14, and after each step checks the
// hub's sides, venue, date, both flag pictures, the tables heading, the results heading and the
// played-matches count against one row of the table.
TEST(Calendar, EachAdvanceShowsTheNextRow) {
    struct Row {
        const char *home, *away, *place, *date, *flag1, *flag2, *tables, *results;
    };
    // Row k holds what is shown once the counter reads k + 1. The fifth and twelfth rows expect
    // "n/a" for every caption and images/n-a.blv for both flags.
    const Row rows[] = {
        {"Česká republika", "Rumunsko", "Letná (Praha)", "8. září 2004", "images/cze.blv", "images/rom.blv",
         "Tabulky po II. kole", "II. kolo - 8. září 2004"},
        {"Makedonie", "Česká republika", "Skopje City Stadion (Skopje)", "11. listopadu 2004",
         "images/mac.blv", "images/cze.blv", "Tabulky po III. kole", "III. kolo - 11. listopadu 2004"},
        {"Česká republika", "Andorra", "Letná (Praha)", "15. listopadu 2004", "images/cze.blv",
         "images/and.blv", "Tabulky po IV. kole", "IV. kolo - 15. listopadu 2004"},
        {"n/a", "n/a", "n/a", "26. března 2005", "images/n-a.blv", "images/n-a.blv", "Tabulky po V. kole",
         "V. kolo - 26. března 2005"},
        {"Nizozemsko", "Česká republika", "The Amsterdam Arena (Amsterdam)", "30. března 2005",
         "images/ned.blv", "images/cze.blv", "Tabulky po VI. kole", "VI. kolo - 30. března 2005"},
        {"Česká republika", "Arménie", "Letná (Praha)", "24. dubna 2005", "images/cze.blv", "images/arm.blv",
         "Tabulky po VII. kole", "VII. kolo - 24. dubna 2005"},
        {"Česká republika", "Finsko", "Letná (Praha)", "28. dubna 2005", "images/cze.blv", "images/fin.blv",
         "Tabulky po VIII. kole", "VIII. kolo - 28. dubna 2005"},
        {"Rumunsko", "Česká republika", "The Lia Manoliu Stadium (Bucharesti)", "4. června 2005",
         "images/rom.blv", "images/cze.blv", "Tabulky po IX. kole", "IX. kolo - 4. června 2005"},
        {"Česká republika", "Makedonie", "Letná (Praha)", "8. června 2005", "images/cze.blv",
         "images/mac.blv", "Tabulky po X. kole", "X. kolo - 8. června 2005"},
        {"Andorra", "Česká republika", "The Éstadi Comunal (Andorra la Vella)", "3. září 2005",
         "images/and.blv", "images/cze.blv", "Tabulky po XI. kole", "XI. kolo - 3. září 2005"},
        {"n/a", "n/a", "n/a", "7. září 2005", "images/n-a.blv", "images/n-a.blv", "Tabulky po XII. kole",
         "XII. kolo - 7. září 2005"},
        {"Česká republika", "Nizozemsko", "Letná (Praha)", "12. listopadu 2005", "images/cze.blv",
         "images/ned.blv", "Tabulky po XIII. kole", "XIII. kolo - 12. listopadu 2005"},
        {"Arménie", "Česká republika", "The Hrozdan National Stadium (Yerevan)", "16. listopadu 2005",
         "images/arm.blv", "images/cze.blv", "Tabulky po XIV. kole", "XIV. kolo - 16. listopadu 2005"},
    };
    // TestGame gives a fixed seed and a still clock, so the hub starts at round 1 on every run.
    test::TestGame t;
    auto& hub = t.game.get<MainHub>();
    auto& tables = t.game.get<TablesScreen>();
    auto& results = t.game.get<ResultsScreen>();
    // round mirrors the counter: it starts at 1, so the first advance is checked against "2" and
    // the last against "14".
    int round = 1;
    for (const Row& row : rows) {
        hub.round.advance();
        ++round;
        // Each failure is tagged with its round number, so a mismatch names its matchday.
        SCOPED_TRACE(round);
        EXPECT_EQ(hub.round.text(), std::to_string(round));
        EXPECT_EQ(hub.home.caption(), row.home);
        EXPECT_EQ(hub.away.caption(), row.away);
        EXPECT_EQ(hub.place.caption(), row.place);
        EXPECT_EQ(hub.date.caption(), row.date);
        EXPECT_EQ(hub.flag1.picture(), row.flag1);
        EXPECT_EQ(hub.flag2.picture(), row.flag2);
        EXPECT_EQ(tables.datex.caption(), row.tables);
        EXPECT_EQ(results.date.caption(), row.results);
        // The played-matches count trails the round by one: at round 2 it reads "1", and at round
        // 14 it reads "13".
        EXPECT_EQ(hub.matches.caption(), std::to_string(round - 1));
    }
    // After the last matchday the round reads 15, and nothing moves.
    hub.round.advance();
    // The counter itself still moves on past 14.
    EXPECT_EQ(hub.round.text(), "15");
    // "Arménie" is the home side of the last row, so the hub still shows round 14's fixture.
    EXPECT_EQ(hub.home.caption(), "Arménie");
    EXPECT_EQ(hub.matches.caption(), "13");
    EXPECT_EQ(tables.datex.caption(), "Tabulky po XIV. kole");
}

}  // namespace
}  // namespace balvorin

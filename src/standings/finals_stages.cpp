// The finals group standings: one stage routine, run once per group
// matchday in a chain of two step timers. A stage credits the matchday's
// full-time results to the master table by the fixture pattern, copies the
// master table to the tables screen and sorts every group by points.
#include "app/decimal.h"
#include "app/finals_groups.h"
#include "app/goals.h"
#include "screens/finals_master.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/match.h"
#include "standings/standings.h"

namespace balvorin::standings {
namespace {

void addPoints(Label& points, int gained) {
    points.setNumber(whole(points.number()) + gained);
}

// Three points for a win, one each for a draw; the loser's points are
// written back as they were.
void credit(Game& game, int matchday) {
    auto& master = game.get<FinalsMasterTable>();
    auto& results = game.get<FinalsResultsScreen>();
    for (char group : finals_groups::kLetters)
        for (int m = 1; m <= 2; ++m) {
            const finals_groups::Fixture& f = finals_groups::fixture(matchday, m);
            const int outcome =
                goals::compare(results.ft(group, 2 * m - 1).caption(), results.ft(group, 2 * m).caption());
            addPoints(master.b(group, f.home), outcome > 0 ? 3 : outcome == 0 ? 1 : 0);
            addPoints(master.b(group, f.away), outcome < 0 ? 3 : outcome == 0 ? 1 : 0);
        }
}

// The tables screen becomes the master table, position n master slot n.
void copyMaster(Game& game) {
    auto& master = game.get<FinalsMasterTable>();
    auto& tables = game.get<FinalsTablesScreen>();
    for (char group : finals_groups::kLetters)
        for (int n = 1; n <= finals_groups::kTeams; ++n)
            tables.t(group, n).setCaption(master.t(group, n).caption());
    for (char group : finals_groups::kLetters)
        for (int n = 1; n <= finals_groups::kTeams; ++n)
            tables.b(group, n).setCaption(master.b(group, n).caption());
}

void exchange(Label& upper, Label& lower, TextField& scratch) {
    scratch.setText(upper.caption());
    upper.setCaption(lower.caption());
    lower.setCaption(scratch.text());
}

// Six bubble passes per group; only strictly more points move a team up,
// so teams level on points stay in draw order.
void sort(Game& game) {
    auto& tables = game.get<FinalsTablesScreen>();
    for (char group : finals_groups::kLetters)
        for (int pass = 0; pass < 6; ++pass)
            for (int n = 1; n < finals_groups::kTeams; ++n) {
                if (whole(tables.b(group, n + 1).number()) <= whole(tables.b(group, n).number())) continue;
                exchange(tables.t(group, n), tables.t(group, n + 1), tables.Text1);
                exchange(tables.b(group, n), tables.b(group, n + 1), tables.Text2);
            }
}

void stage(Game& game, int matchday) {
    if (game.get<FinalsTablesScreen>().max.number() == 1) return;
    if (game.get<FinalsMatch>().kolo.number() != matchday) return;
    credit(game, matchday);
    copyMaster(game);
    sort(game);
}

}  // namespace

void finalsStandingsMatchday1(Game& game) {
    stage(game, 1);
    game.get<FinalsResultsScreen>().Tablestimer1.setOn(true);
}

void finalsStandingsMatchday2(Game& game) {
    stage(game, 2);
    auto& results = game.get<FinalsResultsScreen>();
    results.Tablestimer1.setOn(false);
    results.tablestimer2.setOn(true);
}

void finalsStandingsMatchday3(Game& game) {
    stage(game, 3);
    auto& results = game.get<FinalsResultsScreen>();
    results.tablestimer2.setOn(false);
    results.hide();
    game.get<FinalsTablesScreen>().show();
}

void viewFinalsResults(Game& game) {
    game.get<FinalsTablesScreen>().hide();
    game.get<FinalsResultsScreen>().show();
    game.get<FinalsTablesScreen>().max.setText("1");
}

}  // namespace balvorin::standings

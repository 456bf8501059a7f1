// The finals' standings: the eight groups of four, the three group
// matchdays in a chain of two step timers, the fixture pattern of the
// finals; the last step ends on the finals tables screen.
#include <string>

#include "app/failure.h"
#include "app/finals_groups.h"
#include "screens/finals_master.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/match.h"
#include "standings/stage.h"
#include "standings/standings.h"

namespace balvorin::standings {
namespace {

constexpr int kSortPasses = 6;

std::optional<Row> finalsRow(int matchday, char /*group*/, int m) {
    if (matchday < 1 || matchday > finals_groups::kMatchdays || m < 1 || m > 2) return std::nullopt;
    const finals_groups::Fixture& f = finals_groups::fixture(matchday, m);
    return Row{f.home, f.away};
}

constexpr std::array<StageStep, finals_groups::kMatchdays> kChain = {{{1, 0}, {2, 0}, {3, 0}}};

constexpr Competition kFinals{
    .groups = finals_groups::kSizes,
    .rows = 2,
    .row = finalsRow,
    .sortPasses = kSortPasses,
    .chain = kChain,
    .handOverStep = finals_groups::kMatchdays - 1,
    .tablesShownFirst = false,
};

StandingsFields fields(Game& game) {
    return fieldsOf<FinalsResultsScreen, FinalsMasterTable, FinalsTablesScreen, FinalsMatch>(
        game, [](FinalsResultsScreen& results, int k) -> Timer& {
            if (k == 1) return results.Tablestimer1;
            if (k == 2) return results.tablestimer2;
            throw GameFailure("Řetězec tabulek nemá časovač " + std::to_string(k) + ".");
        });
}

}  // namespace

void finalsStandingsMatchday1(Game& game) {
    runStep(kFinals, fields(game), 0);
}

void finalsStandingsMatchday2(Game& game) {
    runStep(kFinals, fields(game), 1);
}

void finalsStandingsMatchday3(Game& game) {
    runStep(kFinals, fields(game), 2);
}

void viewFinalsResults(Game& game) {
    game.get<FinalsTablesScreen>().hide();
    game.get<FinalsResultsScreen>().show();
    game.get<FinalsTablesScreen>().max.setText("1");
}

}  // namespace balvorin::standings

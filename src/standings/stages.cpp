// The qualification's standings: the eight groups of seven and six, the
// fourteen matchdays in a chain of twelve step timers, the stage of
// matchday 1 in the click on "Pokračovat".
#include <string>

#include "app/failure.h"
#include "app/groups.h"
#include "screens/master_table.h"
#include "screens/match.h"
#include "screens/results.h"
#include "screens/tables.h"
#include "standings/stage.h"
#include "standings/standings.h"

namespace balvorin::standings {
namespace {

constexpr int kSortPasses = 8;

std::optional<Row> qualificationRow(int matchday, char group, int m) {
    const QualificationGroup* g = groups::find(group);
    if (g == nullptr) return std::nullopt;
    const auto slots = groups::masterSlots(matchday, *g, m);
    if (!slots) return std::nullopt;
    return Row{slots->home, slots->away};
}

// The chain ends with a step of no stage: the twelfth timer only stops.
constexpr std::array<StageStep, ResultsScreen::kStageTimers + 1> kChain = [] {
    std::array<StageStep, ResultsScreen::kStageTimers + 1> out{};
    for (std::size_t k = 0; k < kStageMatchdays.size(); ++k) out[k] = kStageMatchdays[k];
    return out;
}();

constexpr Competition kQualification{
    .groups = groups::kSizes,
    .rows = groups::kRows,
    .row = qualificationRow,
    .sortPasses = kSortPasses,
    .chain = kChain,
    .handOverStep = 0,
    .tablesShownFirst = true,
};

StandingsFields fields(Game& game) {
    return fieldsOf<ResultsScreen, MasterTable, TablesScreen, QualificationMatch>(
        game, [](ResultsScreen& results, int k) -> Timer& { return results.stageTimer[k]; });
}

}  // namespace

void creditFirstMatchdayAndShowTables(Game& game) {
    runStep(kQualification, fields(game), 0);
}

void runStageStep(Game& game, int k) {
    if (k < 1 || k >= ResultsScreen::kStageTimers)
        throw GameFailure("Řetězec tabulek nemá krok " + std::to_string(k) + ".");
    runStep(kQualification, fields(game), k);
}

void endStageChain(Game& game) {
    runStep(kQualification, fields(game), ResultsScreen::kStageTimers);
}

}  // namespace balvorin::standings

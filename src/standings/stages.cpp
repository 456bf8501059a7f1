// The standings stage, one routine for every matchday: the guard, the
// crediting of each played row to the master slots the fixture pattern
// gives, the rebuild of the credited groups, and the hand-over to the next
// step of the chain.
#include <string>
#include <vector>

#include "app/decimal.h"
#include "app/failure.h"
#include "app/goals.h"
#include "app/groups.h"
#include "screens/master_table.h"
#include "screens/match.h"
#include "screens/results.h"
#include "screens/tables.h"
#include "standings/standings.h"

namespace balvorin::standings {
namespace {

constexpr int kWin = 3;
constexpr int kDraw = 1;
constexpr int kSortPasses = 8;

void addPoints(Label& points, int add) {
    points.setNumber(whole(points.number()) + add);
}

// One result row: the full-time goals compared as numbers, the points to
// the two master slots of the row.
void creditRow(const Label& home, const Label& away, Label& homePoints, Label& awayPoints) {
    (void)home.number();  // goals that are not a number fail naming their field
    (void)away.number();
    const int outcome = goals::compare(home.caption(), away.caption());
    addPoints(homePoints, outcome > 0 ? kWin : outcome == 0 ? kDraw : 0);
    addPoints(awayPoints, outcome < 0 ? kWin : outcome == 0 ? kDraw : 0);
}

// Credits the matchday and returns the groups it credited: all eight, or
// a to c on the days when the groups of six have no fixture.
std::vector<char> creditMatchday(Game& game, int matchday) {
    auto& results = game.get<ResultsScreen>();
    auto& master = game.get<MasterTable>();
    std::vector<char> credited;
    for (const QualificationGroup& group : kQualificationGroups) {
        if (groups::idle(matchday, group)) continue;
        const char g = group.letter;
        for (int row = 1; row <= groups::kRows; ++row) {
            const auto slots = groups::masterSlots(matchday, group, row);
            creditRow(results.ft(g, 2 * row - 1), results.ft(g, 2 * row), master.b(g, slots->home),
                      master.b(g, slots->away));
        }
        credited.push_back(g);
    }
    return credited;
}

// The stage of one step of the chain; a stage whose matchday is not the
// one on the results screen, or a second look at the results, changes nothing.
void runStage(Game& game, int step) {
    if (game.get<TablesScreen>().max.number() == 1) return;
    const double matchday = game.get<QualificationMatch>().kolo.number();
    for (int candidate : kStageMatchdays[static_cast<std::size_t>(step)]) {
        if (candidate == 0 || matchday != candidate) continue;
        const std::vector<char> credited = creditMatchday(game, candidate);
        rebuildDisplayTable(game, credited);
        return;
    }
}

void sortGroup(TablesScreen& tables, char g, int size) {
    for (int pass = 0; pass < kSortPasses; ++pass) {
        for (int n = 1; n < size; ++n) {
            if (whole(tables.b(g, n + 1).number()) <= whole(tables.b(g, n).number())) continue;
            tables.Text1.setText(tables.t(g, n).caption());
            tables.t(g, n).setCaption(tables.t(g, n + 1).caption());
            tables.t(g, n + 1).setCaption(tables.Text1.text());
            tables.Text2.setText(tables.b(g, n).caption());
            tables.b(g, n).setCaption(tables.b(g, n + 1).caption());
            tables.b(g, n + 1).setCaption(tables.Text2.text());
        }
    }
}

}  // namespace

void rebuildDisplayTable(Game& game, std::span<const char> groupLetters) {
    auto& master = game.get<MasterTable>();
    auto& tables = game.get<TablesScreen>();
    auto sizeOf = [](char g) {
        const QualificationGroup* group = groups::find(g);
        return group ? group->size() : 0;
    };
    for (char g : groupLetters)
        for (int n = 1; n <= sizeOf(g); ++n) tables.t(g, n).setCaption(master.t(g, n).caption());
    for (char g : groupLetters)
        for (int n = 1; n <= sizeOf(g); ++n) tables.b(g, n).setCaption(master.b(g, n).caption());
    for (char g : groupLetters) sortGroup(tables, g, sizeOf(g));
}

void creditFirstMatchdayAndShowTables(Game& game) {
    runStage(game, 0);
    game.get<TablesScreen>().show();
    auto& results = game.get<ResultsScreen>();
    results.hide();
    results.stageTimer[1].setOn(true);
}

void runStageStep(Game& game, int k) {
    if (k < 1 || k >= ResultsScreen::kStageTimers)
        throw GameFailure("Řetězec tabulek nemá krok " + std::to_string(k) + ".");
    runStage(game, k);
    auto& results = game.get<ResultsScreen>();
    results.stageTimer[k].setOn(false);
    results.stageTimer[k + 1].setOn(true);
}

void endStageChain(Game& game) {
    game.get<ResultsScreen>().stageTimer[ResultsScreen::kStageTimers].setOn(false);
}

}  // namespace balvorin::standings

// The one standings stage of both competitions: a guard, the crediting of
// every result row to the two master slots the fixture pattern gives it,
// the rebuild of the display table from the master table, and the tail
// that hands over to the next step of the chain of one-shot timers. The
// qualification and the finals differ only in the tables below: their
// groups, their fixture pattern, their sort, their chain and their fields.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "app/fields.h"
#include "app/game.h"
#include "app/group_size.h"
#include "app/screen.h"

namespace balvorin::standings {

// One result row in master slots, the home side first.
struct Row {
    int home;
    int away;
};

// The matchdays whose stage a step of the chain runs (one or two; 0 is
// none): step 0 in the click on the results screen, step k in the tick of
// step timer k.
using StageStep = std::array<int, 2>;

struct Competition {
    std::span<const GroupSize> groups;  // crediting and rebuild in this order
    int rows;                           // result rows of a group on a matchday
    // Row m of a group on a matchday in master slots; none for a group that
    // has no fixture that day (nor any other row).
    std::optional<Row> (*row)(int matchday, char group, int m);
    int sortPasses;
    std::span<const StageStep> chain;  // timers 1 … chain.size() - 1
    int handOverStep;                  // the step whose tail turns from the results to the tables
    bool tablesShownFirst;             // the hand-over shows the tables before it hides the results
};

// The fields a competition's stages read and write.
struct StandingsFields {
    std::function<const Label&(char group, int slot)> fullTime;  // results screen, full-time goals
    std::function<const Label&(char group, int slot)> masterName;
    std::function<Label&(char group, int slot)> masterPoints;
    std::function<Label&(char group, int n)> shownName;  // display table, position n
    std::function<Label&(char group, int n)> shownPoints;
    TextField& nameInTransit;    // Text1 of the display table's screen
    TextField& pointsInTransit;  // Text2
    const TextField& viewOnly;   // "1": the results are only being looked at again
    const TextField& matchday;   // the matchday whose results stand on the results screen
    Screen& results;
    Screen& tables;
    std::function<Timer&(int k)> timer;
};

// The fields of a competition whose screens have the same shape: the
// results screen's full-time goals, the master and the display table (with
// its exchange fields and view-only flag) and the match screen's counter.
template <class Results, class Master, class Tables, class Match>
StandingsFields fieldsOf(Game& game, std::function<Timer&(Results&, int)> timer) {
    auto& results = game.get<Results>();
    auto& master = game.get<Master>();
    auto& tables = game.get<Tables>();
    return {
        .fullTime = [&results](char g, int n) -> const Label& { return results.ft(g, n); },
        .masterName = [&master](char g, int n) -> const Label& { return master.t(g, n); },
        .masterPoints = [&master](char g, int n) -> Label& { return master.b(g, n); },
        .shownName = [&tables](char g, int n) -> Label& { return tables.t(g, n); },
        .shownPoints = [&tables](char g, int n) -> Label& { return tables.b(g, n); },
        .nameInTransit = tables.Text1,
        .pointsInTransit = tables.Text2,
        .viewOnly = tables.max,
        .matchday = game.get<Match>().kolo,
        .results = results,
        .tables = tables,
        .timer = [&results, timer = std::move(timer)](int k) -> Timer& { return timer(results, k); },
    };
}

// Step `step` of the chain: its stage (when it has one), then its tail.
void runStep(const Competition& competition, const StandingsFields& fields, int step);

// Copies the given groups from the master table to the display table, all
// names then all points, and sorts each by points, equal points in master order.
void rebuild(const Competition& competition, const StandingsFields& fields, std::span<const char> groups);

}  // namespace balvorin::standings

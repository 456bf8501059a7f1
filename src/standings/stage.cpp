#include "standings/stage.h"

#include <vector>

#include "app/decimal.h"
#include "app/goals.h"

namespace balvorin::standings {
namespace {

constexpr int kWin = 3;
constexpr int kDraw = 1;

void addPoints(Label& points, int gained) {
    points.setNumber(whole(points.number()) + gained);
}

// One result row: the full-time goals compared as numbers ("10" beats
// "9"); the loser's points are written back as they were. Goals that are
// no count fail naming their field.
void creditRow(const Label& home, const Label& away, Label& homePoints, Label& awayPoints) {
    const int homeGoals = goals::count(home);
    const int awayGoals = goals::count(away);
    const int outcome = homeGoals - awayGoals;
    addPoints(homePoints, outcome > 0 ? kWin : outcome == 0 ? kDraw : 0);
    addPoints(awayPoints, outcome < 0 ? kWin : outcome == 0 ? kDraw : 0);
}

// Credits the matchday and returns the groups it credited: every group
// with a fixture that day.
std::vector<char> credit(const Competition& c, const StandingsFields& f, int matchday) {
    std::vector<char> credited;
    for (const GroupSize& group : c.groups) {
        const char g = group.letter;
        if (!c.row(matchday, g, 1)) continue;
        for (int m = 1; m <= c.rows; ++m) {
            const auto slots = c.row(matchday, g, m);
            if (!slots) continue;
            creditRow(f.fullTime(g, 2 * m - 1), f.fullTime(g, 2 * m), f.masterPoints(g, slots->home),
                      f.masterPoints(g, slots->away));
        }
        credited.push_back(g);
    }
    return credited;
}

int sizeOf(const Competition& c, char letter) {
    for (const GroupSize& group : c.groups)
        if (group.letter == letter) return group.size;
    return 0;
}

void exchange(Label& upper, Label& lower, TextField& transit) {
    transit.setText(upper.caption());
    upper.setCaption(lower.caption());
    lower.setCaption(transit.text());
}

// A fixed number of bubble passes; only strictly more points move a team
// up, so teams level on points keep master order.
void sortGroup(const Competition& c, const StandingsFields& f, char g) {
    const int size = sizeOf(c, g);
    for (int pass = 0; pass < c.sortPasses; ++pass)
        for (int n = 1; n < size; ++n) {
            if (whole(f.shownPoints(g, n + 1).number()) <= whole(f.shownPoints(g, n).number())) continue;
            exchange(f.shownName(g, n), f.shownName(g, n + 1), f.nameInTransit);
            exchange(f.shownPoints(g, n), f.shownPoints(g, n + 1), f.pointsInTransit);
        }
}

// The stage of a step: only the stage of the matchday on the results
// screen credits, and none while the results are only being looked at.
void stage(const Competition& c, const StandingsFields& f, const StageStep& matchdays) {
    if (matchdays[0] == 0) return;
    if (f.viewOnly.number() == 1) return;
    const double matchday = f.matchday.number();
    for (int candidate : matchdays) {
        if (candidate == 0 || matchday != candidate) continue;
        const std::vector<char> credited = credit(c, f, candidate);
        rebuild(c, f, credited);
        return;
    }
}

void handOver(const Competition& c, const StandingsFields& f) {
    if (c.tablesShownFirst) {
        f.tables.show();
        f.results.hide();
    } else {
        f.results.hide();
        f.tables.show();
    }
}

}  // namespace

void rebuild(const Competition& c, const StandingsFields& f, std::span<const char> groups) {
    for (char g : groups)
        for (int n = 1; n <= sizeOf(c, g); ++n) f.shownName(g, n).setCaption(f.masterName(g, n).caption());
    for (char g : groups)
        for (int n = 1; n <= sizeOf(c, g); ++n)
            f.shownPoints(g, n).setCaption(f.masterPoints(g, n).caption());
    for (char g : groups) sortGroup(c, f, g);
}

void runStep(const Competition& c, const StandingsFields& f, int step) {
    const int timers = static_cast<int>(c.chain.size()) - 1;
    stage(c, f, c.chain[static_cast<std::size_t>(step)]);
    if (step > 0) f.timer(step).setOn(false);
    if (step == c.handOverStep) handOver(c, f);
    if (step < timers) f.timer(step + 1).setOn(true);
}

}  // namespace balvorin::standings

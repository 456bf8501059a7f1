// The matchday router and the two fixture lists: every fixture of the
// eight groups for the matchday, by the one fixture pattern, onto the
// results screen, before the results are drawn.
#include <string>

#include "app/decimal.h"
#include "app/groups.h"
#include "matchday/matchday.h"
#include "matchday/matchday_number.h"
#include "screens/match.h"
#include "screens/name_store.h"
#include "screens/results.h"

namespace balvorin::matchday {
namespace {

constexpr int kLastOfFirstList = 6;
constexpr int kCursorStep = 10;  // the group cursor reads 10, 20, … 80 for groups a to h

// Each group in turn: its seed list into the name store's scratch list,
// then each result row's two names from that list, home in the odd slot;
// a group without a fixture on the matchday shows six empty names.
void listFixtures(Game& game, TextField& results) {
    auto& match = game.get<QualificationMatch>();
    auto& screen = game.get<ResultsScreen>();
    auto& store = game.get<NameStore>();
    match.hide();
    screen.htt.setText("0");
    screen.show();
    const int matchday = matchdayNumber(match);
    for (const QualificationGroup& group : kQualificationGroups) {
        for (int seed = 1; seed <= group.size(); ++seed)
            store.t[seed].setText(std::string(groups::resultsName(group, seed)));
        for (int row = 1; row <= groups::kRows; ++row) {
            const auto pair = groups::seeds(matchday, group, row);
            screen.t(group.letter, 2 * row - 1).setCaption(pair ? store.t[pair->home].text() : "");
            screen.t(group.letter, 2 * row).setCaption(pair ? store.t[pair->away].text() : "");
        }
        if (group.letter != 'h') match.poradi.setNumber(whole(match.poradi.number()) + kCursorStep);
    }
    results.advance();
}

}  // namespace

void routeMatchday(Game& game) {
    auto& match = game.get<QualificationMatch>();
    if (match.kolo.number() <= kLastOfFirstList)
        match.kolo1.advance();
    else
        match.kolo2.advance();
}

void listFixturesOfFirstHalf(Game& game) {
    listFixtures(game, game.get<QualificationMatch>().Text1);
}

void listFixturesOfSecondHalf(Game& game) {
    listFixtures(game, game.get<QualificationMatch>().Text2);
}

}  // namespace balvorin::matchday

// After a finals match: the knock-out bracket, or the group matchday's
// fixture lines of all eight groups from the frozen draw.
#include "app/captions.h"
#include "app/decimal.h"
#include "app/finals_groups.h"
#include "app/knockout.h"
#include "matchday/matchday.h"
#include "matchday/matchday_number.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_master.h"
#include "screens/finals_results.h"
#include "screens/match.h"
#include "screens/name_store.h"

namespace balvorin::matchday {
namespace {

// One group's fixture lines of a matchday: its four teams go through the
// name store's scratch list in draw order, then into the slots by the
// fixture pattern.
void writeGroupFixtures(Game& game, char group, int matchday) {
    auto& master = game.get<FinalsMasterTable>();
    auto& scratch = game.get<NameStore>().t;
    auto& results = game.get<FinalsResultsScreen>();
    for (int n = 1; n <= finals_groups::kTeams; ++n) scratch[n].setText(master.t(group, n).caption());
    for (int slot = 1; slot <= finals_groups::kTeams; ++slot)
        results.t(group, slot).setCaption(scratch[finals_groups::positionInSlot(matchday, slot)].text());
}

// Group a first, then the group the cursor names after each raise by 10
// (20 b … 80 h); the lists end after group h or at a cursor that names no
// group. The play day and the kick-off set the cursor to 10, so a run
// covers all eight groups.
void writeFixtures(Game& game, int matchday) {
    TextField& cursor = game.get<FinalsMatch>().poradi;
    char group = 'a';
    for (;;) {
        writeGroupFixtures(game, group, matchday);
        if (group == 'h') return;
        cursor.setText(toText(whole(cursor.number()) + 10));
        const double next = cursor.number();
        if (next < 20 || next > 80 || next != whole(next) || static_cast<int>(next) % 10 != 0) return;
        group = static_cast<char>('a' + static_cast<int>(next) / 10 - 1);
    }
}

}  // namespace

void dispatchFinalsMatchday(Game& game) {
    auto& match = game.get<FinalsMatch>();
    match.hide();
    if (game.get<FinalsHub>().Label10.caption() == caption::KnockoutStage) {
        game.screen(bracketScreenFor(game.get<RoundOf16Screen>().kolo.number()))->show();
        return;
    }
    game.get<FinalsResultsScreen>().show();
    // The group stage meets only matchdays 1 to 3; any other counter lists
    // nothing and leaves the screen as it was.
    if (const int matchday = finalsMatchdayNumber(match)) writeFixtures(game, matchday);
    match.Text1.advance();
}

}  // namespace balvorin::matchday

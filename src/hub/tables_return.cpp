// The buttons of the standings screen that lead back: "Zápasy" to the
// results, and the exit, where each qualification matchday ends and, after
// the last one, the group.
#include <string>

#include "app/captions.h"
#include "app/game.h"
#include "app/teams.h"
#include "app/venues.h"
#include "hub/hub.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/results.h"
#include "screens/tables.h"

namespace balvorin::hub {
namespace {

constexpr std::string_view kPlayoffDate = "28. listopadu 2005";
// The home side of the user's last qualification match, which only the
// last matchday has.
constexpr std::string_view kLastMatchdayHome = "Arménie";

// After matchday 14: the hub turns to the play-off, with the user's first
// leg when the team came second, the no-fixture marker otherwise.
void endOfGroup(MainHub& hub, const TablesScreen& tables) {
    hub.matches.setCaption("14");
    hub.Label10.setCaption(std::string(caption::Playoff));
    if (tables.t('a', 2).caption() == kUserTeam) {
        hub.home.setCaption(std::string(kUserTeam));
        hub.away.setCaption(tables.t('h', 2).caption());
        hub.date.setCaption(std::string(kPlayoffDate));
        hub.flag1.load("images/cze.blv");
        if (auto flag = flagByCode(hub.away.caption())) hub.flag2.load(*flag);
        hub.place.setCaption(std::string(venue::Letna));
    } else {
        hub.home.setCaption(std::string(kNoTeam));
        hub.away.setCaption(std::string(kNoTeam));
        hub.date.setCaption(std::string(kPlayoffDate));
        hub.flag1.load("images/n-a.blv");
        hub.flag2.load("images/n-a.blv");
        hub.place.setCaption(std::string(kNoTeam));
    }
    hub.tn[1].setColour(colour::Yellow);
    hub.pts[1].setColour(colour::Yellow);
    hub.tn[2].setColour(colour::Green);
    hub.pts[2].setColour(colour::Green);
}

}  // namespace

void backToResults(Game& game) {
    TablesScreen& tables = game.get<TablesScreen>();
    tables.hide();
    game.get<ResultsScreen>().show();
    tables.max.setText("1");
}

void closeMatchday(Game& g) {
    TablesScreen& tables = g.get<TablesScreen>();
    if (tables.Label8.caption() == caption::ToPlayoff) {
        g.get<PlayoffScreen>().show();
        tables.hide();
        return;
    }
    MainHub& hub = g.get<MainHub>();
    if (hub.htt.number() == 1) {
        hub.show();
        tables.hide();
        return;
    }
    // The first press since the play day closes the matchday.
    hub.htt.setText("1");
    ResultsScreen& results = g.get<ResultsScreen>();
    if (results.htt.number() == 0) hub.round.advance();
    results.htt.setText("1");
    tables.hide();
    for (int n = 1; n <= 7; ++n) hub.tn[n].setCaption(tables.t('a', n).caption());
    for (int n = 1; n <= 7; ++n) hub.pts[n].setCaption(tables.b('a', n).caption());
    if (g.get<QualificationMatch>().team1.caption() == kLastMatchdayHome) endOfGroup(hub, tables);
    hub.show();
    tables.hide();
}

}  // namespace balvorin::hub

// "Hrací den" on the qualification hub: the running score, then either the
// line-up screen prepared for the user's match, or a day without one run
// at once.
#include <array>
#include <string>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/game.h"
#include "app/teams.h"
#include "hub/hub.h"
#include "hub/match_day.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/tables.h"

namespace balvorin::hub {
namespace {

// Bonus of the user's team's position 1 … 7 in the hub's group table.
constexpr std::array<int, 7> kPlaceBonus = {2500, 500, -500, -1500, -3500, -7500, -12500};

bool isQualificationOpponent(std::string_view team) {
    return team != kUserTeam && qualificationStrength(team) != nullptr;
}

}  // namespace

void qualificationPlayDay(Game& g) {
    MainHub& hub = g.get<MainHub>();
    // The score follows from the group table and the goals as they stand;
    // not on the first day, nor on a day without a match.
    const bool firstDay = hub.matches.number() == 0;
    const bool noMatch = hub.place.caption() == kNoTeam;
    if (!firstDay && !noMatch) replaceRunningScore(hub.score, hub.tn, hub.pts, kPlaceBonus, hub.s1, hub.s2);
    hub.htt.setText("0");
    auto& rosters = g.get<QualificationLineup>();
    auto& match = g.get<QualificationMatch>();
    rosters.changes.setText("3");
    match.poradi.setText("10");

    if (hub.home.caption() != kNoTeam) {
        const bool atHome = hub.home.caption() == kUserTeam;
        const std::string opponent = atHome ? hub.away.caption() : hub.home.caption();
        (atHome ? rosters.flag1 : rosters.flag2).load(*flagByStem(kUserTeam));
        if (isQualificationOpponent(opponent)) {
            (atHome ? rosters.flag2 : rosters.flag1).load(*flagByStem(opponent));
            rosters.team1.setCaption(hub.home.caption());
            rosters.team2.setCaption(hub.away.caption());
            loadSquad(rosters);
            drawForm(rosters, g.random());
            if (hub.home.caption() == kUserTeam) {
                rosters.htq.setText("90");
            } else if (const QualificationRow* row = qualificationStrength(hub.home.caption())) {
                rosters.htq.setNumber(row->home.quality);
                rosters.s_us.setNumber(row->home.attack);
                rosters.s_os.setNumber(row->home.defence);
            }
            if (hub.away.caption() == kUserTeam) {
                rosters.atq.setText("70");
            } else if (const QualificationRow* row = qualificationStrength(hub.away.caption())) {
                rosters.atq.setNumber(row->away.quality);
                rosters.s_us.setNumber(row->away.attack);
                rosters.s_os.setNumber(row->away.defence);
            }
            drawRandomForm(rosters, g.random());
            rosters.show();
            hub.hide();
            return;
        }
    }

    // A day without a match of the user's team runs at once.
    hub.hide();
    if (hub.Label10.caption() == caption::PlayDay) {
        g.get<TablesScreen>().max.setText("0");
        match.kolo.advance();
    } else {
        match.kolo3.advance();
    }
}

}  // namespace balvorin::hub

// "Hrací den" on the finals hub, and the loader it hands over to: the
// finals twin of the qualification play day.
#include <array>
#include <string>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/game.h"
#include "app/knockout.h"
#include "app/teams.h"
#include "hub/hub.h"
#include "hub/match_day.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/lineup.h"
#include "screens/match.h"

namespace balvorin::hub {
namespace {

// Bonus of the user's team's position 1 … 4 in its finals group.
constexpr std::array<int, 4> kPlaceBonus = {2500, 0, -5500, -10500};

// The quality of a finals side and, for the opponent, its base strengths;
// one row serves at home and away, the user's team has 90 either way.
void setSide(FinalsLineup& lineup, const std::string& team, TextField& quality) {
    if (team == kUserTeam) {
        quality.setText("90");
    } else if (auto row = finalsStrength(team)) {
        quality.setNumber(row->quality);
        lineup.s_us.setNumber(row->attack);
        lineup.s_os.setNumber(row->defence);
    }
}

}  // namespace

void finalsPlayDay(Game& g) {
    FinalsHub& hub = g.get<FinalsHub>();
    // Once the user's team is out, the hub only leads to the bracket of the
    // stage under way.
    if (hub.home.caption() == kNoTeam && hub.Label10.caption() == caption::KnockoutStage) {
        hub.hide();
        const double stage = g.get<RoundOf16Screen>().kolo.number();
        g.screen(bracketScreenFor(stage))->show();
        return;
    }
    const bool firstDay = hub.xmatches.number() == 0;
    const bool noMatch = hub.place.caption() == kNoTeam;
    const bool knockout = hub.Label10.caption() == caption::KnockoutStage;
    if (!firstDay && !noMatch && !knockout)
        replaceRunningScore(hub.score, hub.tn, hub.pts, kPlaceBonus, hub.s1, hub.s2);
    hub.htt.setText("0");
    auto& lineup = g.get<FinalsLineup>();
    lineup.changes.setText("3");
    g.get<FinalsMatch>().poradi.setText("10");
    if (auto flag = flagByStem(hub.away.caption())) lineup.flag2.load(*flag);
    if (auto flag = flagByStem(hub.home.caption())) lineup.flag1.load(*flag);
    lineup.team1.setCaption(hub.home.caption());
    lineup.team2.setCaption(hub.away.caption());
    hub.pokracovani.advance();
}

void loadFinalsMatchDay(Game& g) {
    FinalsHub& hub = g.get<FinalsHub>();
    auto& lineup = g.get<FinalsLineup>();
    loadSquad(lineup);
    drawForm(lineup, g.random());
    setSide(lineup, hub.home.caption(), lineup.htq);
    setSide(lineup, hub.away.caption(), lineup.atq);
    drawRandomForm(lineup, g.random());
    lineup.show();
    hub.hide();
}

}  // namespace balvorin::hub

// "Hrací den" on the finals hub, and the loader it hands over to: the
// finals twin of the qualification play day.
#include <array>
#include <string>

#include "app/decimal.h"
#include "app/game.h"
#include "app/teams.h"
#include "finals/bracket_screens.h"
#include "hub/finals_hub.h"
#include "hub/match_day.h"
#include "lineup/lineup_screen.h"
#include "match/match_screen.h"

namespace balvorin {
namespace {

constexpr std::string_view kKnockout = "Vyřazovací část";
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

void FinalsHub::Label10_Click() {
    Game& g = game();
    // Once the user's team is out, the hub only leads to the bracket of the
    // stage under way.
    if (home.caption() == kNoTeam && Label10.caption() == kKnockout) {
        hide();
        if (g.get<RoundOf16Screen>().kolo.number() <= 3)
            g.get<RoundOf16Screen>().show();
        else
            g.get<SemiFinalsScreen>().show();
        return;
    }
    const bool firstDay = xmatches.number() == 0;
    const bool noMatch = place.caption() == kNoTeam;
    const bool knockout = Label10.caption() == kKnockout;
    if (!firstDay && !noMatch && !knockout) replaceRunningScore(score, tn, pts, kPlaceBonus, s1, s2);
    htt.setText("0");
    auto& lineup = g.get<FinalsLineup>();
    lineup.changes.setText("3");
    g.get<FinalsMatch>().poradi.setText("10");
    if (auto flag = flagByStem(away.caption())) lineup.flag2.load(*flag);
    if (auto flag = flagByStem(home.caption())) lineup.flag1.load(*flag);
    lineup.team1.setCaption(home.caption());
    lineup.team2.setCaption(away.caption());
    pokracovani.advance();
}

void FinalsHub::pokracovani_Change() {
    Game& g = game();
    auto& lineup = g.get<FinalsLineup>();
    loadSquad(lineup);
    drawForm(lineup, g.random());
    setSide(lineup, home.caption(), lineup.htq);
    setSide(lineup, away.caption(), lineup.atq);
    drawRandomForm(lineup, g.random());
    lineup.show();
    hide();
}

}  // namespace balvorin

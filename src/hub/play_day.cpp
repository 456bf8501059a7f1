// "Hrací den" on the qualification hub: the running score, then either the
// line-up screen prepared for the user's match, or a day without one run
// at once.
#include <array>
#include <string>

#include "app/decimal.h"
#include "app/game.h"
#include "app/teams.h"
#include "app/textfile.h"
#include "hub/main_hub.h"
#include "lineup/lineup_screen.h"
#include "match/match_screen.h"
#include "standings/tables_screen.h"

namespace balvorin {
namespace {

// Bonus of the user's team's position 1 … 7 in the hub's group table.
constexpr std::array<int, 7> kPlaceBonus = {2500, 500, -500, -1500, -3500, -7500, -12500};

// The running score is replaced, not added to: it follows from the group
// table and the goals as they stand.
void replaceScore(MainHub& hub) {
    const bool firstDay = hub.matches.number() == 0;
    const bool noMatch = hub.place.caption() == kNoTeam;
    if (firstDay || noMatch) return;
    for (int k = 1; k <= 7; ++k) {
        if (hub.tn[k].caption() != kUserTeam) continue;
        hub.score.setNumber(hub.pts[k].number() * 1500 + hub.s1.number() * 300 - hub.s2.number() * 400 +
                            kPlaceBonus[static_cast<std::size_t>(k - 1)]);
        return;
    }
}

// Every match day starts with the squad in file order.
void loadSquad(LineupScreen& lineup) {
    TextFile file(lineup.game(), "data/roster.blv");
    std::array<std::string, 64> lines;
    for (std::string& line : lines) line = file.readLine();
    auto field = [&](int row, int line) { return lines[static_cast<std::size_t>(4 * (row - 1) + line - 1)]; };
    for (int r = 1; r <= 16; ++r) lineup.pos[r].setCaption(field(r, 4));
    for (int r = 1; r <= 16; ++r) lineup.name[r].setCaption(field(r, 1));
    for (int r = 1; r <= 16; ++r) lineup.us[r].setCaption(field(r, 2));
    for (int r = 1; r <= 16; ++r) lineup.os[r].setCaption(field(r, 3));
}

// Each row gains 0 to 4; a value still negative after all sixteen draws
// becomes 0.
void drawForm(LineupScreen& lineup, Random& random) {
    for (int k = 1; k <= 16; ++k) {
        random.reseed();
        lineup.f[k].setNumber(whole(lineup.f[k].number()) + whole(random.next() * 5));
    }
    for (int k = 1; k <= 16; ++k)
        if (lineup.f[k].number() < 0) lineup.f[k].setCaption("0");
}

bool isQualificationOpponent(std::string_view team) {
    return team != kUserTeam && qualificationStrength(team) != nullptr;
}

}  // namespace

void MainHub::Label10_Click() {
    Game& g = game();
    replaceScore(*this);
    htt.setText("0");
    auto& rosters = g.get<QualificationLineup>();
    auto& match = g.get<QualificationMatch>();
    rosters.changes.setText("3");
    match.poradi.setText("10");

    if (home.caption() != kNoTeam) {
        const bool atHome = home.caption() == kUserTeam;
        const std::string opponent = atHome ? away.caption() : home.caption();
        (atHome ? rosters.flag1 : rosters.flag2).load(*flagByStem(kUserTeam));
        if (isQualificationOpponent(opponent)) {
            (atHome ? rosters.flag2 : rosters.flag1).load(*flagByStem(opponent));
            rosters.team1.setCaption(home.caption());
            rosters.team2.setCaption(away.caption());
            loadSquad(rosters);
            drawForm(rosters, g.random());
            if (home.caption() == kUserTeam) {
                rosters.htq.setText("90");
            } else if (const QualificationRow* row = qualificationStrength(home.caption())) {
                rosters.htq.setNumber(row->home.quality);
                rosters.s_us.setNumber(row->home.attack);
                rosters.s_os.setNumber(row->home.defence);
            }
            if (away.caption() == kUserTeam) {
                rosters.atq.setText("70");
            } else if (const QualificationRow* row = qualificationStrength(away.caption())) {
                rosters.atq.setNumber(row->away.quality);
                rosters.s_us.setNumber(row->away.attack);
                rosters.s_os.setNumber(row->away.defence);
            }
            g.random().reseed();
            rosters.randform.setNumber(whole(g.random().next() * 55) + 1);
            rosters.show();
            hide();
            return;
        }
    }

    // A day without a match of the user's team runs at once.
    hide();
    if (Label10.caption() == "Hrací den") {
        g.get<TablesScreen>().max.setText("0");
        match.kolo.advance();
    } else {
        match.kolo3.advance();
    }
}

}  // namespace balvorin

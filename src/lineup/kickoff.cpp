// "Hrát zápas" on the line-up screen: a new match from the line-up as it
// stands, or the resume of the match in progress after a pause.
#include <array>
#include <string>

#include "app/decimal.h"
#include "app/game.h"
#include "app/name_store.h"
#include "app/teams.h"
#include "app/textfile.h"
#include "app/venues.h"
#include "lineup/lineup_screen.h"
#include "match/match_screen.h"
#include "standings/tables_screen.h"

namespace balvorin {
namespace {

struct QualificationVenue {
    std::string_view home;
    std::string_view caption;
};

// The venue of a qualification or play-off match, by its home side; the
// picture is images/<code>stad.blv by the home side's flag code.
constexpr std::array<QualificationVenue, 13> kVenues = {{
    {"Andorra", venue::AndorraLaVella},
    {"Arménie", venue::Yerevan},
    {"Česká republika", "Stadion Letná (Praha)"},
    {"Finsko", venue::Helsinki},
    {"Makedonie", venue::Skopje},
    {"Nizozemsko", venue::Amsterdam},
    {"Rumunsko", venue::Bucharest},
    {"Bulharsko", venue::Sofia},
    {"Švédsko", "Raasunda (Stockholm)"},
    {"Chorvatsko", "Maksimir (Zagreb)"},
    {"Island", "Laugardalsvöllur (Reykjavik)"},
    {"Maďarsko", venue::Budapest},
    {"Malta", "Ta'Quali Stadium (Valetta-Ta'Quali)"},
}};

}  // namespace

void QualificationLineup::Label10_Click() {
    Game& g = game();
    auto& match = g.get<QualificationMatch>();
    auto& names = g.get<NameStore>();
    const bool newMatch = Label10.caption() != "Pokračovat";
    if (newMatch) {
        g.get<TablesScreen>().max.setText("0");
        match.poradi.setText("10");
        match.resetForNewMatch();
    }
    const bool userAtHome = team1.caption() == kUserTeam;
    buildUserSide(userAtHome ? htq : atq);

    match.show();
    hide();
    match.flag1.copyFrom(flag1);
    match.flag2.copyFrom(flag2);
    match.team1.setCaption(team1.caption());
    match.team2.setCaption(team2.caption());

    if (newMatch) {
        for (const QualificationVenue& v : kVenues) {
            if (v.home != match.team1.caption()) continue;
            match.stad.load("images/" + *flagCode(v.home) + "stad.blv");
            match.stadion.setCaption(std::string(v.caption));
        }
    }

    setStrengths(match, userAtHome);

    if (newMatch) {
        const std::string opponent = userAtHome ? team2.caption() : team1.caption();
        TextFile file(g, lineupFile(opponent).value_or("data/neutral.blv"));
        for (int n = 12; n <= 22; ++n) names.Text[n].setText(file.readLine());
    }
    // Also on a resume, so that a substitute who scores is named.
    for (int n = 1; n <= 11; ++n) names.Text[n].setText(name[n].caption());

    // The home side's attack is raised, the away side's lowered; the
    // products keep their fractions.
    match.team2us.setNumber(whole(match.team2us.number()) * 0.93);
    match.team1us.setNumber(whole(match.team1us.number()) * 1.05);
    match.maintimer.setOn(true);
}

}  // namespace balvorin

// "Hrát zápas" on the line-up screens: a new match from the line-up as it
// stands, or the resume of the match in progress after a pause. The
// qualification and the finals differ only in the venue, the flag that
// re-arms their standings, and the home factors of the qualification.
#include <array>
#include <string>

#include "app/decimal.h"
#include "app/game.h"
#include "app/name_store.h"
#include "app/teams.h"
#include "app/textfile.h"
#include "app/venues.h"
#include "hub/finals_hub.h"
#include "lineup/lineup_screen.h"
#include "match/match_screen.h"
#include "standings/finals_tables_screen.h"
#include "standings/tables_screen.h"

namespace balvorin {
namespace {

struct QualificationVenue {
    std::string_view home;
    std::string_view caption;
};

// The venue of a qualification or play-off match, by its home side; the
// picture is images/<code>stad.blv by the home side's flag code.
constexpr std::array<QualificationVenue, 13> kQualificationVenues = {{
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

void LineupScreen::kickOff(MatchScreen& match, TextField& viewOnly, const std::function<void()>& setVenue,
                           bool homeFactors) {
    Game& g = game();
    const bool newMatch = Label10.caption() != "Pokračovat";
    if (newMatch) {
        viewOnly.setText("0");  // the coming matchday's results are to be credited
        match.poradi.setText("10");
        match.resetForNewMatch();
    }
    buildUserSide(team1.caption() == kUserTeam ? htq : atq);

    match.show();
    hide();
    match.flag1.copyFrom(flag1);
    match.flag2.copyFrom(flag2);
    match.team1.setCaption(team1.caption());
    match.team2.setCaption(team2.caption());
    if (newMatch) setVenue();

    const bool userAtHome = match.team1.caption() == kUserTeam;
    setStrengths(match, userAtHome);

    NameStore& names = g.get<NameStore>();
    if (newMatch) {
        const std::string opponent = userAtHome ? team2.caption() : team1.caption();
        TextFile file(g, lineupFile(opponent).value_or("data/neutral.blv"));
        std::array<std::string, 11> lines;
        for (std::string& line : lines) line = file.readLine();
        for (int n = 0; n < 11; ++n) names.Text[12 + n].setText(lines[static_cast<std::size_t>(n)]);
    }
    // Also on a resume, so that a substitute who scores is named.
    for (int n = 1; n <= 11; ++n) names.Text[n].setText(name[n].caption());

    if (homeFactors) {
        // The home side's attack is raised, the away side's lowered; the
        // products keep their fractions.
        match.team2us.setNumber(whole(match.team2us.number()) * 0.93);
        match.team1us.setNumber(whole(match.team1us.number()) * 1.05);
    }
    match.maintimer.setOn(true);
}

void QualificationLineup::Label10_Click() {
    auto& match = game().get<QualificationMatch>();
    kickOff(
        match, game().get<TablesScreen>().max,
        [&] {
            for (const QualificationVenue& v : kQualificationVenues) {
                if (v.home != match.team1.caption()) continue;
                match.stad.load("images/" + *flagCode(v.home) + "stad.blv");
                match.stadion.setCaption(std::string(v.caption));
            }
        },
        true);
}

void FinalsLineup::Label10_Click() {
    auto& match = game().get<FinalsMatch>();
    kickOff(
        match, game().get<FinalsTablesScreen>().max,
        [&] {
            match.stadion.setCaption(game().get<FinalsHub>().place.caption());
            for (const FinalsVenue& v : kFinalsVenues) {
                if (v.text != match.stadion.caption()) continue;
                match.stad.load("images/st_" + std::string(v.city) + ".blv");
                break;
            }
        },
        false);
}

}  // namespace balvorin

// "Hrát zápas" on the line-up screens: a new match from the line-up as it
// stands, or the resume of the match in progress after a pause. The
// qualification and the finals differ only in the venue, the flag that
// re-arms their standings, and the home factors of the qualification.
#include <array>
#include <optional>
#include <string>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/game.h"
#include "app/teams.h"
#include "app/textfile.h"
#include "app/venues.h"
#include "lineup/lineup.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/name_store.h"
#include "screens/tables.h"

namespace balvorin::lineup {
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
    {"Česká republika", venue::LetnaStadium},
    {"Finsko", venue::Helsinki},
    {"Makedonie", venue::Skopje},
    {"Nizozemsko", venue::Amsterdam},
    {"Rumunsko", venue::Bucharest},
    {"Bulharsko", venue::Sofia},
    {"Švédsko", venue::Stockholm},
    {"Chorvatsko", venue::Zagreb},
    {"Island", venue::Reykjavik},
    {"Maďarsko", venue::Budapest},
    {"Malta", venue::Valletta},
}};

}  // namespace

void resetForNewMatch(MatchScreen& m) {
    for (Label* l : {&m.score1, &m.score2, &m.polocas1, &m.polocas2, &m.minuta}) l->setCaption("0");
    for (Label* l : {&m.score1, &m.score2, &m.polocas1, &m.polocas2, &m.zav1, &m.zav2})
        l->setColour(colour::Yellow);
    for (int k : MatchScreen::kSlots) m.i[k].setVisible(false);
    for (int k : MatchScreen::kSlots) m.i[k].load("images/ball.blv");
    m.drzeni1.setCaption("50");
    m.drzeni2.setCaption("50");
    m.ball.setLeft(MatchScreen::kBallHome);
    for (int k : MatchScreen::kSlots) m.textminuta[k].setCaption("");
    for (int k : MatchScreen::kSlots) m.textname[k].setCaption("");
    for (TextField* t : {&m.team1us, &m.team1os, &m.team2us, &m.team2os}) t->setText("0");
}

namespace {

// The kick-off of a new match or the resume, on the line-up screen's
// match screen; `viewOnly` is the standings flag a new match re-arms.
// `standIn` is read for an opponent without a line-up file of its own: the
// finals have one; in the qualification such an opponent ("n/a") reads no
// file and leaves the opponent's names as they are.
template <class SetVenue>
void kickOff(LineupScreen& s, MatchScreen& match, TextField& viewOnly, SetVenue setVenue, bool homeFactors,
             std::optional<std::string> standIn) {
    Game& g = s.game();
    const bool newMatch = s.Label10.caption() != caption::Resume;
    if (newMatch) {
        viewOnly.setText("0");  // the coming matchday's results are to be credited
        match.poradi.setText("10");
        resetForNewMatch(match);
    }
    buildUserSide(s, s.team1.caption() == kUserTeam ? s.htq : s.atq);

    match.show();
    s.hide();
    match.flag1.copyFrom(s.flag1);
    match.flag2.copyFrom(s.flag2);
    match.team1.setCaption(s.team1.caption());
    match.team2.setCaption(s.team2.caption());
    if (newMatch) setVenue();

    const bool userAtHome = match.team1.caption() == kUserTeam;
    setStrengths(s, match, userAtHome);

    NameStore& names = g.get<NameStore>();
    if (newMatch) {
        const std::string opponent = userAtHome ? s.team2.caption() : s.team1.caption();
        std::optional<std::string> path = lineupFile(opponent);
        if (!path) path = standIn;
        if (path) {
            TextFile file(g, *path);
            std::array<std::string, 11> lines;
            for (std::string& line : lines) line = file.readLine();
            for (int n = 0; n < 11; ++n) names.Text[12 + n].setText(lines[static_cast<std::size_t>(n)]);
        }
    }
    // Also on a resume, so that a substitute who scores is named.
    for (int n = 1; n <= 11; ++n) names.Text[n].setText(s.name[n].caption());

    if (homeFactors) {
        // The home side's attack is raised, the away side's lowered; the
        // products keep their fractions.
        match.team2us.setNumber(whole(match.team2us.number()) * 0.93);
        match.team1us.setNumber(whole(match.team1us.number()) * 1.05);
    }
    match.maintimer.setOn(true);
}

}  // namespace

void kickOffQualification(Game& game) {
    auto& match = game.get<QualificationMatch>();
    kickOff(
        game.get<QualificationLineup>(), match, game.get<TablesScreen>().max,
        [&] {
            for (const QualificationVenue& v : kQualificationVenues) {
                if (v.home != match.team1.caption()) continue;
                match.stad.load("images/" + *flagCode(v.home) + "stad.blv");
                match.stadion.setCaption(std::string(v.caption));
            }
        },
        true, std::nullopt);
}

void kickOffFinals(Game& game) {
    auto& match = game.get<FinalsMatch>();
    kickOff(
        game.get<FinalsLineup>(), match, game.get<FinalsTablesScreen>().max,
        [&] {
            match.stadion.setCaption(game.get<FinalsHub>().place.caption());
            for (const FinalsVenue& v : kFinalsVenues) {
                if (v.text != match.stadion.caption()) continue;
                match.stad.load("images/st_" + std::string(v.city) + ".blv");
                break;
            }
        },
        false, "data/neutral.blv");
}

}  // namespace balvorin::lineup

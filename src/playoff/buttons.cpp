// The play-off screen's buttons: the return legs, the final group tables
// and the end of the game with the score file.
#include <array>
#include <string_view>

#include "app/captions.h"
#include "app/final_score.h"
#include "app/teams.h"
#include "app/venues.h"
#include "playoff/playoff.h"
#include "playoff/ties.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/tables.h"

namespace balvorin::playoff {
namespace {

struct ReturnLegVenue {
    std::string_view home;
    std::string_view place;
};

// The user's return leg is away at the runner-up of group h; its flag
// comes from the team table.
constexpr std::array<ReturnLegVenue, 6> kReturnLegVenues = {{
    {"Bulharsko", venue::Sofia},
    {"Chorvatsko", venue::Zagreb},
    {"Švédsko", venue::Stockholm},
    {"Maďarsko", venue::Budapest},
    {"Island", venue::Reykjavik},
    {"Malta", venue::Valletta},
}};

void setUpUserReturnLeg(Game& g, PlayoffScreen& s) {
    MainHub& hub = g.get<MainHub>();
    TablesScreen& tables = g.get<TablesScreen>();
    hub.show();
    s.hide();
    hub.home.setCaption(tables.t('h', 2).caption());
    hub.away.setCaption(std::string(kUserTeam));
    hub.flag2.load("images/cze.blv");
    for (const ReturnLegVenue& v : kReturnLegVenues) {
        if (v.home != hub.home.caption()) continue;
        if (auto flag = flagByCode(v.home)) hub.flag1.load(*flag);
        hub.place.setCaption(std::string(v.place));
    }
    // A visit to the tables while the return leg waits must lead back to
    // the hub, not to the play-off screen, whose "Hrát odvety" is spent.
    tables.Label8.setCaption(std::string(caption::MainMenu));
}

}  // namespace

void playReturnLegs(Game& g) {
    PlayoffScreen& s = g.get<PlayoffScreen>();
    if (s.t[1].caption() == kUserTeam)
        setUpUserReturnLeg(g, s);
    else
        g.get<QualificationMatch>().kolo3.advance();
    s.Label1.setEnabled(false);
    for (Field* f : s.resultBox()) f->setVisible(true);
    if (userAmongQualifiers(s)) s.mslabel.setEnabled(true);
}

void showFinalTables(Game& g) {
    TablesScreen& tables = g.get<TablesScreen>();
    tables.show();
    g.get<PlayoffScreen>().hide();
    tables.Label8.setCaption(std::string(caption::ToPlayoff));
}

void endGameWithScore(Game& g) {
    saveScoreAndEnd(g, g.get<PlayoffScreen>().score);
}

}  // namespace balvorin::playoff

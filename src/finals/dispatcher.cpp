// The finals dispatcher: everything between the finals tables screen and
// the finals hub. Its steps run in a fixed order: the hub's group table,
// the set-up of the first visit after the draw, the round set-up, the
// round-of-16 bracket, the knock-out tie, the flags and the hand-off.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/finals_groups.h"
#include "app/knockout.h"
#include "app/teams.h"
#include "finals/finals.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_master.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/main_hub.h"
#include "screens/match.h"

namespace balvorin::finals {
namespace {

using finals_groups::kTeams;

// ---- Tables --------------------------------------------------------------

// Where the first visit looks for the user's team in the draw: position 1
// of groups b to h (the host holds a1), then position 2 of groups a to h.
struct DrawPlace {
    char group;
    int position;
};
constexpr std::array<DrawPlace, 15> kUserDrawPlaces = {{
    {'b', 1},
    {'c', 1},
    {'d', 1},
    {'e', 1},
    {'f', 1},
    {'g', 1},
    {'h', 1},
    {'a', 2},
    {'b', 2},
    {'c', 2},
    {'d', 2},
    {'e', 2},
    {'f', 2},
    {'g', 2},
    {'h', 2},
}};

// The headings and dates of a group matchday. The date of the user's
// match depends on its draw position (1 as group winner, 2 as play-off
// winner); the fixture itself comes from the fixture pattern.
struct RoundTexts {
    std::string_view tablesHeading;
    std::string_view resultsHeading;
    std::array<std::string_view, 2> date;  // by draw position 1, 2
};
constexpr std::array<RoundTexts, finals_groups::kMatchdays> kRounds = {{
    {"Tabulky po I. kole", "I.kolo - 12./13.června 2006", {"13. června 2006", "12. června 2006"}},
    {"Tabulky po II. kole", "II.kolo - 15./16.června 2006", {"16. června 2006", "15. června 2006"}},
    {"Tabulky po III. kole", "III.kolo - 18./19.června 2006", {"18. června 2006", "19. června 2006"}},
}};

// The round of 16: pair k is the winner of one group at home against the
// runner-up of its partner group, at the venue of medal.stad<k>.
struct BracketPair {
    char winnerGroup;
    char runnerUpGroup;
};
constexpr std::array<BracketPair, 8> kRoundOf16 = {{
    {'a', 'h'},
    {'h', 'a'},
    {'b', 'g'},
    {'g', 'b'},
    {'c', 'f'},
    {'f', 'c'},
    {'d', 'e'},
    {'e', 'd'},
}};

// A knock-out tie as the bracket screens hold it: the first slot is the
// home side, and the venue caption goes to the hub as it stands.
struct Tie {
    const Label& first;
    const Label& second;
    const Label& venue;
};
using Ties = std::vector<Tie>;

Ties roundOf16Ties(Game& game) {
    auto& m = game.get<RoundOf16Screen>();
    Ties ties;
    for (int k = 1; k <= 8; ++k) ties.push_back({m.t[2 * k - 1], m.t[2 * k], m.stad[k]});
    return ties;
}

Ties quarterFinalTies(Game& game) {
    auto& m = game.get<RoundOf16Screen>();
    Ties ties;
    for (int k = 1; k <= 4; ++k) ties.push_back({m.tq[2 * k - 1], m.tq[2 * k], m.stad[8 + k]});
    return ties;
}

Ties semiFinalTies(Game& game) {
    auto& m2 = game.get<SemiFinalsScreen>();
    return {{m2.tq[1], m2.tq[2], m2.stad[1]}, {m2.tq[3], m2.tq[4], m2.stad[2]}};
}

// The match for third place is looked at before the final.
Ties lastMatchTies(Game& game) {
    auto& m2 = game.get<SemiFinalsScreen>();
    return {{m2.bt[1], m2.bt[2], m2.stad[3]}, {m2.ft[1], m2.ft[2], m2.stad[4]}};
}

// The stage set up at each value of the knock-out counter: the bracket
// screens hand the tables back at 2, 4 and 6; 1, 3 and 5 lead to the same.
struct KnockoutStage {
    int from, to;
    Ties (*ties)(Game&);
};
constexpr std::array<KnockoutStage, 3> kKnockoutStages = {{
    {1, 2, quarterFinalTies},
    {3, 4, semiFinalTies},
    {5, 6, lastMatchTies},
}};

// ---- Steps ---------------------------------------------------------------

void setFixture(FinalsHub& hub, std::string_view home, std::string_view away, std::string_view place) {
    hub.home.setCaption(std::string(home));
    hub.away.setCaption(std::string(away));
    hub.place.setCaption(std::string(place));
}

// The user's team has no next match: no-fixture marker and flags.
void setNoFixture(FinalsHub& hub) {
    setFixture(hub, kNoTeam, kNoTeam, kNoTeam);
    const std::string noFlag = "images/" + std::string(kNoTeamCode) + ".blv";
    hub.flag1.load(noFlag);
    hub.flag2.load(noFlag);
}

// "Zpět...": the tables were only being looked at from the bracket.
void returnToBracket(Game& game) {
    auto& tables = game.get<FinalsTablesScreen>();
    tables.max.setText("0");
    game.screen(bracketScreenFor(game.get<RoundOf16Screen>().kolo.number()))->show();
    tables.hide();
}

// The user's tie of a knock-out round, the first in the round's order
// that holds the user's team; "n/a" when it is out.
void setUpKnockoutMatch(Game& game, const Ties& ties) {
    auto& hub = game.get<FinalsHub>();
    for (const Tie& tie : ties) {
        if (tie.first.caption() != kUserTeam && tie.second.caption() != kUserTeam) continue;
        setFixture(hub, tie.first.caption(), tie.second.caption(), tie.venue.caption());
        return;
    }
    setNoFixture(hub);
}

// The user's group as the tables screen shows it now, onto the hub.
void refreshHubTable(Game& game) {
    auto& hub = game.get<FinalsHub>();
    auto& tables = game.get<FinalsTablesScreen>();
    const auto* group = finals_groups::groupByHeading(hub.skupina.caption());
    if (group == nullptr) return;
    for (int n = 1; n <= kTeams; ++n) hub.tn[n].setCaption(tables.t(group->letter, n).caption());
    for (int n = 1; n <= kTeams; ++n) hub.pts[n].setCaption(tables.b(group->letter, n).caption());
}

// Once, while the tables screen still shows the draw: the points and
// "Zápasy" appear, the user's group goes to the hub with its heading and
// venue, and the draw is frozen into the master table.
void setUpFirstVisit(Game& game) {
    auto& tables = game.get<FinalsTablesScreen>();
    if (tables.datex.caption() != finals_groups::kDrawHeading) return;
    auto& hub = game.get<FinalsHub>();
    for (char group : finals_groups::kLetters)
        for (int n = 1; n <= kTeams; ++n) tables.b(group, n).setVisible(true);
    tables.Label13.setEnabled(true);
    for (const DrawPlace& place : kUserDrawPlaces) {
        if (tables.t(place.group, place.position).caption() != kUserTeam) continue;
        for (int n = 1; n <= kTeams; ++n) hub.tn[n].setCaption(tables.t(place.group, n).caption());
        hub.skupina.setCaption(
            std::string(finals_groups::kGroupTable[static_cast<std::size_t>(place.group - 'a')].heading));
        break;
    }
    if (const auto* group = finals_groups::groupByHeading(hub.skupina.caption()))
        hub.place.setCaption(std::string(group->venue));
    auto& master = game.get<FinalsMasterTable>();
    for (char group : finals_groups::kLetters)
        for (int n = 1; n <= kTeams; ++n) master.t(group, n).setCaption(tables.t(group, n).caption());
    for (int n = 1; n <= kTeams; ++n) tables.tn[n].setText(hub.tn[n].caption());
}

// The user's fixture of group matchday r: the pair of the fixture pattern
// that holds the user's draw position, with the same home side.
void setUpGroupMatch(Game& game, int round) {
    auto& hub = game.get<FinalsHub>();
    auto& tables = game.get<FinalsTablesScreen>();
    const int position = game.get<MainHub>().tn[1].caption() == kUserTeam ? 1 : 2;
    const auto& fixture = finals_groups::fixture(round, finals_groups::fixtureOf(round, position));
    auto side = [&](int drawPosition) {
        return drawPosition == position ? std::string(kUserTeam) : tables.tn[drawPosition].text();
    };
    hub.home.setCaption(side(fixture.home));
    hub.away.setCaption(side(fixture.away));
    hub.xmatches.setNumber(whole(hub.xmatches.number()) + 1);
    // The user's own flag on its side at once; the flag lookup that follows
    // loads it again with the opponent's.
    if (auto flag = flagByCode(kUserTeam)) (fixture.home == position ? hub.flag1 : hub.flag2).load(*flag);
    const RoundTexts& texts = kRounds[static_cast<std::size_t>(round - 1)];
    hub.datex.setCaption(std::string(texts.date[static_cast<std::size_t>(position - 1)]));
    tables.datex.setCaption(std::string(texts.tablesHeading));
    game.get<FinalsResultsScreen>().datex.setCaption(std::string(texts.resultsHeading));
}

// The round of 16 from the final group tables, and the user's first
// knock-out tie: the group winner at home, at the pair's venue.
void buildRoundOf16(Game& game) {
    auto& tables = game.get<FinalsTablesScreen>();
    auto& bracket = game.get<RoundOf16Screen>();
    int slot = 0;
    for (const BracketPair& pair : kRoundOf16) {
        bracket.t[++slot].setCaption(tables.t(pair.winnerGroup, 1).caption());
        bracket.t[++slot].setCaption(tables.t(pair.runnerUpGroup, 2).caption());
    }
    setUpKnockoutMatch(game, roundOf16Ties(game));
}

// The set-up step counts the rounds set up. It moves on only while it
// equals the finals matches the user's team has played, so a look at the
// tables between two matches skips no fixture: the pass after the draw
// and the pass after each played group match advance it, any other pass
// leaves the fixture as it is (and from 4 on builds the bracket again).
void setUpRound(Game& game) {
    auto& hub = game.get<FinalsHub>();
    const double round = whole(hub.round.number());
    if (round != whole(game.get<FinalsMatch>().kolo.number())) {
        if (round >= 4) buildRoundOf16(game);
        return;
    }
    const int next = static_cast<int>(round) + 1;
    hub.round.setNumber(next);
    if (next >= 1 && next <= finals_groups::kMatchdays) {
        setUpGroupMatch(game, next);
        return;
    }
    if (next == 4) hub.xmatches.setNumber(whole(hub.xmatches.number()) + 1);
    if (next >= 4) buildRoundOf16(game);
}

void groupPass(Game& game) {
    refreshHubTable(game);
    setUpFirstVisit(game);
    setUpRound(game);
}

// Each side's flag by its team name; a name without a row ("n/a") keeps
// the picture the side has.
void lookUpFlags(Game& game) {
    auto& hub = game.get<FinalsHub>();
    for (auto [name, flag] : {std::pair{&hub.home, &hub.flag1}, std::pair{&hub.away, &hub.flag2}}) {
        if (findTeam(name->caption()) == nullptr) continue;
        if (auto path = flagByCode(name->caption())) flag->load(*path);
    }
}

void handOff(Game& game) {
    auto& hub = game.get<FinalsHub>();
    auto& tables = game.get<FinalsTablesScreen>();
    tables.hide();
    hub.show();
    if (hub.round.number() == 4) {
        hub.Label10.setCaption(std::string(caption::KnockoutStage));
        hub.show();
        tables.hide();
    }
}

}  // namespace

void prepareNextFinalsMatch(Game& game) {
    if (game.get<FinalsTablesScreen>().Label8.caption() == caption::Back) {
        returnToBracket(game);
        return;
    }
    const double counter = game.get<RoundOf16Screen>().kolo.number();
    const KnockoutStage* knockout = nullptr;
    for (const KnockoutStage& stage : kKnockoutStages)
        if (counter >= stage.from && counter <= stage.to && counter == whole(counter)) knockout = &stage;
    if (knockout != nullptr)
        setUpKnockoutMatch(game, knockout->ties(game));
    else
        groupPass(game);
    lookUpFlags(game);
    handOff(game);
}

}  // namespace balvorin::finals

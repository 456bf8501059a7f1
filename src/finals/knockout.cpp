// The knock-out stage: the counter's steps on the two bracket screens and
// the simulation of a whole round of ties.
#include "app/knockout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/failure.h"
#include "app/game.h"
#include "app/goals.h"
#include "app/teams.h"
#include "finals/finals.h"
#include "screens/brackets.h"
#include "screens/finals_tables.h"
#include "screens/match.h"
#include "screens/victory.h"

namespace balvorin::finals {
namespace {

// These teams score one goal more in every simulated tie.
constexpr std::array<std::string_view, 5> kFavourites = {"Německo", "Itálie", "Francie", "Argentina",
                                                         "Brazílie"};

constexpr int kGoalDrawsPerHalf = 4;
constexpr double kRoundOf16Home = 1.35;  // group winners
constexpr double kRoundOf16Away = 1.15;  // group runners-up
constexpr double kLaterRounds = 1.25;

// Each pair of coin digits differs with probability 9/10 and a reseed never
// restarts the generator, so this many equal pairs in a row mean the
// generator is broken rather than unlucky.
constexpr int kCoinFlipGuard = 1000;

// One slot of a tie: the team caption and its two goal captions.
struct Slot {
    Label& team;
    Label& fullTime;
    Label& halfTime;
    double multiplier;
};

// A tie between two slots (numbered from 1) and where its winner and, in
// the last three rounds, its loser go.
struct Tie {
    int first;
    int second;
    Label& winnerTo;
    Label* loserTo = nullptr;
};

struct Round {
    std::vector<Slot> slots;     // slot n at n - 1
    std::vector<int> drawOrder;  // the order in which the slots' goals are drawn
    std::vector<Tie> ties;       // in the order they are decided
    TextField& coin1;
    TextField& coin2;

    Slot& slot(int n) { return slots.at(static_cast<std::size_t>(n - 1)); }
};

// The round of 16 (ties I to P): the group winners in the odd slots.
Round roundOf16(Game& game) {
    auto& m = game.get<RoundOf16Screen>();
    // Where the winners of I, J, K, L, M, N, O and P wait for the quarter-finals.
    constexpr std::array<int, 8> kWinnerTo = {1, 3, 5, 7, 8, 6, 4, 2};
    Round r{.slots = {}, .drawOrder = {}, .ties = {}, .coin1 = m.help1, .coin2 = m.help2};
    for (int n = 1; n <= 16; ++n)
        r.slots.push_back({m.t[n], m.ft[n], m.ht[n], n % 2 == 1 ? kRoundOf16Home : kRoundOf16Away});
    for (int n = 1; n <= 15; n += 2) r.drawOrder.push_back(n);
    for (int n = 2; n <= 16; n += 2) r.drawOrder.push_back(n);
    for (int k = 1; k <= 8; ++k) r.ties.push_back({2 * k - 1, 2 * k, m.tq[kWinnerTo[k - 1]]});
    return r;
}

// The quarter-finals (ties Q to T); their winners go to the semi-finals.
Round quarterFinals(Game& game) {
    auto& m = game.get<RoundOf16Screen>();
    auto& m2 = game.get<SemiFinalsScreen>();
    Round r{
        .slots = {}, .drawOrder = {1, 3, 5, 7, 2, 4, 6, 8}, .ties = {}, .coin1 = m.help1, .coin2 = m.help2};
    for (int n = 1; n <= 8; ++n) r.slots.push_back({m.tq[n], m.qft[n], m.qht[n], kLaterRounds});
    for (int k = 1; k <= 4; ++k) r.ties.push_back({2 * k - 1, 2 * k, m2.tq[k]});
    return r;
}

// The semi-finals (ties U and V): the winners to the final, the losers to
// the match for third place.
Round semiFinals(Game& game) {
    auto& m2 = game.get<SemiFinalsScreen>();
    Round r{.slots = {}, .drawOrder = {1, 2, 3, 4}, .ties = {}, .coin1 = m2.help1, .coin2 = m2.help2};
    for (int n = 1; n <= 4; ++n) r.slots.push_back({m2.tq[n], m2.qft[n], m2.qht[n], kLaterRounds});
    for (int k = 1; k <= 2; ++k) r.ties.push_back({2 * k - 1, 2 * k, m2.ft[k], &m2.bt[k]});
    return r;
}

// The match for third place (tie W): bronze and fourth place.
Round thirdPlace(Game& game) {
    auto& m2 = game.get<SemiFinalsScreen>();
    auto& v = game.get<VictoryScreen>();
    Round r{.slots = {}, .drawOrder = {1, 2}, .ties = {}, .coin1 = m2.help1, .coin2 = m2.help2};
    for (int n = 1; n <= 2; ++n) r.slots.push_back({m2.bt[n], m2.bft[n], m2.bht[n], kLaterRounds});
    r.ties.push_back({1, 2, v.bronze, &v.fourth});
    return r;
}

// The final (tie X): gold and silver.
Round finalTie(Game& game) {
    auto& m2 = game.get<SemiFinalsScreen>();
    auto& v = game.get<VictoryScreen>();
    Round r{.slots = {}, .drawOrder = {1, 2}, .ties = {}, .coin1 = m2.help1, .coin2 = m2.help2};
    for (int n = 1; n <= 2; ++n) r.slots.push_back({m2.ft[n], m2.fft[n], m2.fht[n], kLaterRounds});
    r.ties.push_back({1, 2, v.gold, &v.silver});
    return r;
}

int goalDraws(Random& random, double multiplier) {
    int goals = 0;
    for (int i = 0; i < kGoalDrawsPerHalf; ++i) goals += random.draw(multiplier, 0);
    return goals;
}

bool isFavourite(std::string_view team) {
    for (std::string_view f : kFavourites)
        if (team == f) return true;
    return false;
}

void advance(const Tie& tie, Slot& winner, Slot& loser) {
    tie.winnerTo.setCaption(winner.team.caption());
    if (tie.loserTo) tie.loserTo->setCaption(loser.team.caption());
    winner.team.setColour(colour::Green);  // on the bracket for good
}

// A level tie: two coin digits, each drawn right after a reseed, until they
// differ; the higher digit takes the first slot through. The winner gets
// the deciding goal and the second slot's score is marked "p.".
void coinFlip(Random& random, Round& round, const Tie& tie) {
    for (int attempt = 0;; ++attempt) {
        if (attempt == kCoinFlipGuard)
            throw GameFailure("Los nerozhodl zápas " + round.slot(tie.first).team.caption() + " – " +
                              round.slot(tie.second).team.caption() + ".");
        random.reseed();
        round.coin1.setNumber(random.draw(10, 0));
        random.reseed();
        round.coin2.setNumber(random.draw(10, 0));
        if (round.coin1.text() != round.coin2.text()) break;
    }
    const bool firstWins = compareText(round.coin1.text(), round.coin2.text()) > 0;
    Slot& first = round.slot(tie.first);
    Slot& second = round.slot(tie.second);
    Slot& winner = firstWins ? first : second;
    advance(tie, winner, firstWins ? second : first);
    winner.fullTime.setNumber(winner.fullTime.number() + 1);
    second.fullTime.setCaption(second.fullTime.caption() + "p.");
}

// One whole round: random results for every tie, the favourites' extra
// goal, the user's own result in its tie, then every tie decided.
void playRound(Game& game, Round round) {
    Random& random = game.random();
    random.reseed();
    for (int n : round.drawOrder) {
        Slot& s = round.slot(n);
        s.halfTime.setNumber(goalDraws(random, s.multiplier));
    }
    for (int n : round.drawOrder) {
        Slot& s = round.slot(n);
        const double halfTime = s.halfTime.number();
        s.fullTime.setNumber(halfTime + goalDraws(random, s.multiplier));
    }
    for (Slot& s : round.slots)
        if (isFavourite(s.team.caption())) s.fullTime.setNumber(s.fullTime.number() + 1);

    for (const Tie& tie : round.ties) {
        Slot& first = round.slot(tie.first);
        Slot& second = round.slot(tie.second);
        if (first.team.caption() != kUserTeam && second.team.caption() != kUserTeam) continue;
        // The user's team was the home side of the match just played.
        const auto& match = game.get<FinalsMatch>();
        first.fullTime.setCaption(match.score1.caption());
        second.fullTime.setCaption(match.score2.caption());
        first.halfTime.setCaption(match.polocas1.caption());
        second.halfTime.setCaption(match.polocas2.caption());
        break;
    }

    for (const Tie& tie : round.ties) {
        Slot& first = round.slot(tie.first);
        Slot& second = round.slot(tie.second);
        const int c = goals::compare(first.fullTime.caption(), second.fullTime.caption());
        if (c > 0)
            advance(tie, first, second);
        else if (c < 0)
            advance(tie, second, first);
        else
            coinFlip(random, round, tie);
    }
}

// What a press of "Pokračovat" does at each value of the knock-out counter.
enum class StepKind { PlayRound, TablesView };
struct Step {
    int stage;
    StepKind kind;
    Round (*round)(Game&) = nullptr;
};
constexpr std::array<Step, 8> kSteps = {{
    {0, StepKind::PlayRound, roundOf16},
    {1, StepKind::TablesView},
    {2, StepKind::PlayRound, quarterFinals},
    {3, StepKind::TablesView},
    {4, StepKind::PlayRound, semiFinals},
    {5, StepKind::TablesView},
    {6, StepKind::PlayRound, thirdPlace},
    {7, StepKind::PlayRound, finalTie},
}};
constexpr int kLastStage = 7;

}  // namespace

void nextKnockoutStep(Game& game, Screen& bracket) {
    TextField& kolo = game.get<RoundOf16Screen>().kolo;
    const double stage = kolo.number();
    for (const Step& step : kSteps) {
        // Each screen runs only the steps of the stages it shows.
        if (bracketScreenFor(step.stage) != bracket.name() || stage != step.stage) continue;
        if (step.kind == StepKind::TablesView) {
            auto& tables = game.get<FinalsTablesScreen>();
            tables.show();
            bracket.hide();
            tables.Label8.setCaption(std::string(caption::MainMenu));
        } else {
            playRound(game, step.round(game));
        }
        if (step.stage == kLastStage) {
            auto& m2 = game.get<SemiFinalsScreen>();
            m2.Label94.setEnabled(false);
            m2.Label2.setEnabled(true);
        }
        break;
    }
    kolo.setNumber(whole(kolo.number()) + 1);
}

void viewFinalsTables(Game& game, Screen& bracket) {
    auto& tables = game.get<FinalsTablesScreen>();
    tables.max.setText("1");
    tables.Label8.setCaption(std::string(caption::Back));
    tables.show();
    bracket.hide();
}

}  // namespace balvorin::finals

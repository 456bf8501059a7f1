// "Pokračovat" after the final whistle: the match screen is re-armed for
// the next match, the matchday runs inside the write of its counter, and
// only then is the user's result booked: goals for and against, the squad's
// form for the next match day and, in the knock-out rounds, the bonus on
// the running score.
#include <string>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/goals.h"
#include "app/teams.h"
#include "matchday/matchday.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"

namespace balvorin::matchday {
namespace {

// The form every line-up row takes for the next match day, by where the
// user's team played and how it ended.
struct FormByResult {
    int win, draw, loss;
};
constexpr FormByResult kHomeForm{2, 0, -1};
constexpr FormByResult kAwayForm{3, 1, 0};

// Knock-out bonus on the finals' running score, by the knock-out stage
// counter while the user's match of the round is played.
struct StageBonus {
    int win, draw;
};
StageBonus stageBonus(double stage) {
    if (stage == 0) return {70000, 17500};   // round of 16
    if (stage == 2) return {120000, 30000};  // quarter-final
    if (stage >= 4) return {180000, 45000};  // semi-final, match for third place, final
    return {0, 0};
}
constexpr int kGoalScoredBonus = 1000;
constexpr int kGoalConcededPenalty = 1500;

// The finished match stops for good, so that no tick of it runs on a
// hidden screen, and its buttons are set for the next one.
void closeMatch(MatchScreen& match, LineupScreen& lineup) {
    match.maintimer.setOn(false);
    match.othertimer.setOn(false);
    match.othertimer2.setOn(false);
    match.Label13.setEnabled(false);
    match.Label12.setEnabled(true);
    lineup.Label10.setCaption(std::string(caption::Kickoff));
}

// The user's goals and the opponent's, by which side the user's team was.
struct Result {
    const Label& mine;
    const Label& theirs;
    bool home;
    int outcome;  // >0 win, 0 draw, <0 loss, the goals counted as numbers
};

Result resultOf(const MatchScreen& match) {
    const bool home = match.team1.caption() == kUserTeam;
    const Label& mine = home ? match.score1 : match.score2;
    const Label& theirs = home ? match.score2 : match.score1;
    (void)mine.number();  // a score that is not a number fails naming its field
    (void)theirs.number();
    return {mine, theirs, home, goals::compare(mine.caption(), theirs.caption())};
}

void bookGoals(const Result& r, TextField& scored, TextField& conceded) {
    scored.setNumber(whole(scored.number()) + whole(r.mine.number()));
    conceded.setNumber(whole(conceded.number()) + whole(r.theirs.number()));
}

void bookForm(const Result& r, LineupScreen& lineup) {
    const FormByResult& table = r.home ? kHomeForm : kAwayForm;
    const int form = r.outcome > 0 ? table.win : r.outcome == 0 ? table.draw : table.loss;
    for (int row = 1; row <= LineupScreen::kRows; ++row) lineup.f[row].setNumber(form);
}

void showGoals(Label& skore, const TextField& scored, const TextField& conceded) {
    skore.setCaption(scored.text() + "-" + conceded.text());
}

void addKnockoutBonus(const Result& r, Label& score, double stage) {
    const StageBonus bonus = stageBonus(stage);
    if (r.outcome > 0) score.setNumber(whole(score.number()) + bonus.win);
    if (r.outcome == 0) score.setNumber(whole(score.number()) + bonus.draw);
    score.setNumber(whole(score.number()) + whole(r.mine.number() * kGoalScoredBonus) -
                    whole(r.theirs.number() * kGoalConcededPenalty));
}

// After the last group match the first two places of every finals group,
// those that go through, show in yellow whoever stands there.
void markQualifyingPlaces(FinalsTablesScreen& tables) {
    for (char g = 'a'; g <= 'h'; ++g)
        for (int n = 1; n <= 2; ++n) tables.t(g, n).setColour(colour::Yellow);
}

}  // namespace

void afterQualificationMatch(Game& game) {
    auto& match = game.get<QualificationMatch>();
    auto& lineup = game.get<QualificationLineup>();
    closeMatch(match, lineup);
    auto& hub = game.get<MainHub>();
    if (hub.Label10.caption() == caption::Playoff) {
        // A play-off leg: the play-off books it from the match screen itself.
        game.get<PlayoffScreen>().show();
        match.hide();
        match.kolo3.advance();
        return;
    }
    match.kolo.advance();  // the whole matchday runs inside this write
    const Result r = resultOf(match);
    bookGoals(r, hub.s1, hub.s2);
    bookForm(r, lineup);
    showGoals(hub.skore, hub.s1, hub.s2);
}

void afterFinalsMatch(Game& game) {
    auto& match = game.get<FinalsMatch>();
    auto& lineup = game.get<FinalsLineup>();
    closeMatch(match, lineup);
    match.kolo.advance();  // the finals dispatch runs inside this write
    auto& hub = game.get<FinalsHub>();
    const Result r = resultOf(match);
    bookGoals(r, hub.s1, hub.s2);
    if (hub.Label10.caption() == caption::KnockoutStage)
        addKnockoutBonus(r, hub.score, game.get<RoundOf16Screen>().kolo.number());
    bookForm(r, lineup);
    showGoals(hub.skore, hub.s1, hub.s2);
    if (match.kolo.number() == 3) markQualifyingPlaces(game.get<FinalsTablesScreen>());
}

}  // namespace balvorin::matchday

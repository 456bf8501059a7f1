// Every event of every field, bound to its handler: the one place where all
// subsystems meet. A screen is bound once, when it is first created; find a
// field here by its screen and name to learn what its click, change or
// tick does.
#include <string_view>

#include "app/game.h"
#include "finals/finals.h"
#include "hub/hub.h"
#include "lineup/lineup.h"
#include "match/match.h"
#include "matchday/matchday.h"
#include "playoff/playoff.h"
#include "screens/brackets.h"
#include "screens/finals_hub.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/results.h"
#include "screens/start.h"
#include "screens/tables.h"
#include "screens/victory.h"
#include "standings/standings.h"

namespace balvorin {
namespace {

// The start screen binds two fields. Image3 hands over to hub::openQualificationHub. Label2 calls
// end on the game directly, where the hubs and match screens call askQuit instead.
void bindStart(StartScreen& s) {
    // Each handler captures this reference to the game, not a copy. It therefore acts on the one
    // Game the screen reports, and it can only be called while that Game lives.
    Game& g = s.game();
    s.Image3.onClick([&g] { hub::openQualificationHub(g); });
    s.Label2.onClick([&g] { g.end(); });
}

void bindMainHub(MainHub& s) {
    Game& g = s.game();
    // round is bound with onChange rather than onClick, so hub::calendarStep runs when the field's
    // value changes, not on a click.
    s.round.onChange([&g] { hub::calendarStep(g); });
    s.Label10.onClick([&g] { hub::qualificationPlayDay(g); });
    // Label11 and Label13 are two separate fields bound to the same handler, so a click on either
    // runs hub::showTables.
    s.Label11.onClick([&g] { hub::showTables(g); });
    s.Label13.onClick([&g] { hub::showTables(g); });
    s.Label12.onClick([&g] { hub::showLastResults(g); });
    s.Label9.onClick([&g] { g.askQuit(); });
    s.Timer1.onTick([&g] { hub::blinkFrame(g); });
}

void bindFinalsHub(FinalsHub& s) {
    Game& g = s.game();
    s.Label10.onClick([&g] { hub::finalsPlayDay(g); });
    // pokracovani is bound with onChange, as round is on the main hub, so loading the finals match
    // day follows a change of its value.
    s.pokracovani.onChange([&g] { hub::loadFinalsMatchDay(g); });
    s.Label11.onClick([&g] { hub::showFinalsTables(g); });
    s.Label6.onClick([&g] { hub::showFinalsTables(g); });
    s.Label12.onClick([&g] { hub::showFinalsResults(g); });
    s.Label9.onClick([&g] { g.askQuit(); });
}

// Both line-up screens share their controls; only the kick-off differs.
void bindLineup(LineupScreen& s) {
    // These lambdas capture the line-up screen itself, because the lineup handlers take the screen
    // rather than the game. Only the kick-off labels, bound in the two binders below, take the
    // game.
    s.Image2.onClick([&s] { lineup::previousFormation(s); });
    s.Image3.onClick([&s] { lineup::nextFormation(s); });
    s.Image4.onClick([&s] { lineup::moreAttack(s); });
    s.Image5.onClick([&s] { lineup::moreDefence(s); });
    // Slots are numbered from 1 through kStarters inclusive. k is captured by value, so each out
    // field keeps its own index: out[3] calls pickStarter with 3 even after the loop has moved on.
    for (int k = 1; k <= LineupScreen::kStarters; ++k)
        s.out[k].onClick([&s, k] { lineup::pickStarter(s, k); });
    s.outtimer.onTick([&s] { lineup::openBench(s); });
    for (int j = 1; j <= LineupScreen::kBench; ++j)
        s.in[j].onClick([&s, j] { lineup::pickSubstitute(s, j); });
    s.intimer.onTick([&s] { lineup::swapRows(s); });
}

void bindQualificationLineup(QualificationLineup& s) {
    // The shared controls are bound first. Then comes Label10, which both line-up screens carry
    // but which calls a different kick-off in each.
    bindLineup(s);
    Game& g = s.game();
    s.Label10.onClick([&g] { lineup::kickOffQualification(g); });
}

void bindFinalsLineup(FinalsLineup& s) {
    bindLineup(s);
    Game& g = s.game();
    s.Label10.onClick([&g] { lineup::kickOffFinals(g); });
}

// Both match screens play alike; what follows the final whistle differs.
void bindMatch(MatchScreen& s) {
    // The three timers and the change of spd drive play. The common handlers take the screen,
    // while Label14's quit takes only the game.
    s.maintimer.onTick([&s] { match::playMinute(s); });
    s.othertimer.onTick([&s] { match::nameEvents(s); });
    s.othertimer2.onTick([&s] { match::nameEventsAway(s); });
    s.spd.onChange([&s] { match::applySpeed(s); });
    s.Image4.onClick([&s] { match::faster(s); });
    s.Image5.onClick([&s] { match::slower(s); });
    s.Label12.onClick([&s] { match::pauseToLineup(s); });
    Game& g = s.game();
    s.Label14.onClick([&g] { g.askQuit(); });
}

void bindQualificationMatch(QualificationMatch& s) {
    bindMatch(s);
    Game& g = s.game();
    s.Label13.onClick([&g] { matchday::afterQualificationMatch(g); });
    // kolo routes the matchday. kolo1, kolo2 and Text1 to Text3 each hand over to one
    // fixture-listing or result-drawing step. The finals match binds only kolo and Text1.
    s.kolo.onChange([&g] { matchday::routeMatchday(g); });
    s.kolo1.onChange([&g] { matchday::listFixturesOfFirstHalf(g); });
    s.kolo2.onChange([&g] { matchday::listFixturesOfSecondHalf(g); });
    s.Text1.onChange([&g] { matchday::drawResultsOfMatchdays1To6(g); });
    s.Text2.onChange([&g] { matchday::drawResultsOfMatchdays7To12(g); });
    s.Text3.onChange([&g] { matchday::drawResultsOfMatchdays13And14(g); });
    // kolo3's change leads into playoff::playoffStage. It is the one field of the qualification
    // match bound into the playoff handlers.
    s.kolo3.onChange([&g] { playoff::playoffStage(g); });
}

void bindFinalsMatch(FinalsMatch& s) {
    bindMatch(s);
    Game& g = s.game();
    s.Label13.onClick([&g] { matchday::afterFinalsMatch(g); });
    s.kolo.onChange([&g] { matchday::dispatchFinalsMatchday(g); });
    s.Text1.onChange([&g] { matchday::drawFinalsResults(g); });
}

void bindResults(ResultsScreen& s) {
    Game& g = s.game();
    s.Label13.onClick([&g] { standings::creditFirstMatchdayAndShowTables(g); });
    // The loop stops one short of kStageTimers. Timers 1 to kStageTimers - 1 each call
    // runStageStep with their own number, and the last timer is bound separately below. With
    // kStageTimers of 4, timers 1, 2 and 3 run steps 1, 2 and 3, and timer 4 calls endStageChain.
    for (int k = 1; k < ResultsScreen::kStageTimers; ++k)
        s.stageTimer[k].onTick([&g, k] { standings::runStageStep(g, k); });
    s.stageTimer[ResultsScreen::kStageTimers].onTick([&g] { standings::endStageChain(g); });
}

void bindTables(TablesScreen& s) {
    Game& g = s.game();
    s.Label13.onClick([&g] { hub::backToResults(g); });
    s.Label8.onClick([&g] { hub::closeMatchday(g); });
}

void bindPlayoff(PlayoffScreen& s) {
    Game& g = s.game();
    s.Label1.onClick([&g] { playoff::playReturnLegs(g); });
    s.Label12.onClick([&g] { playoff::showFinalTables(g); });
    s.Label9.onClick([&g] { playoff::endGameWithScore(g); });
    s.mslabel.onClick([&g] { playoff::openFinals(g); });
}

// Both bracket screens step the same knock-out counter and open the
// finals tables alike.
void bindRoundOf16(RoundOf16Screen& s) {
    Game& g = s.game();
    // Label94 and Label95 capture both the game and this screen. SemiFinalsScreen binds the same
    // two labels to the same calls, passing its own type.
    s.Label94.onClick([&g, &s] { finals::nextKnockoutStep(g, s); });
    s.Label95.onClick([&g, &s] { finals::viewFinalsTables(g, s); });
}

void bindSemiFinals(SemiFinalsScreen& s) {
    Game& g = s.game();
    s.Label94.onClick([&g, &s] { finals::nextKnockoutStep(g, s); });
    s.Label95.onClick([&g, &s] { finals::viewFinalsTables(g, s); });
    // Only the semi-finals screen binds Label2, to finals::evaluateFinals.
    s.Label2.onClick([&g] { finals::evaluateFinals(g); });
}

void bindVictory(VictoryScreen& s) {
    Game& g = s.game();
    s.Timer1.onTick([&g] { finals::stepVictoryLights(g); });
    s.Label4.onClick([&g] { finals::endGameWithVictoryScore(g); });
}

void bindFinalsTables(FinalsTablesScreen& s) {
    Game& g = s.game();
    s.Label8.onClick([&g] { finals::prepareNextFinalsMatch(g); });
    s.Label13.onClick([&g] { standings::viewFinalsResults(g); });
}

void bindFinalsResults(FinalsResultsScreen& s) {
    Game& g = s.game();
    s.Label13.onClick([&g] { standings::finalsStandingsMatchday1(g); });
    // The matchday steps are split across three fields: the click on Label13 calls the one for
    // matchday 1, the tick of Tablestimer1 the one for matchday 2, and the tick of tablestimer2
    // the one for matchday 3.
    s.Tablestimer1.onTick([&g] { standings::finalsStandingsMatchday2(g); });
    s.tablestimer2.onTick([&g] { standings::finalsStandingsMatchday3(g); });
}

// The binder of a screen type, called with the screen as that type.
template <class S>
bool bindAs(Screen& screen, void (*bind)(S&)) {
    // The name alone picks the binder. The static_cast below does no check, so a screen whose name
    // equals S::kName must really be an S.
    if (screen.name() != S::kName) return false;
    bind(static_cast<S&>(screen));
    return true;
}

}  // namespace

// The || chain stops at the first binder whose name matches, so a screen gets at most one binder.
// A screen named like none of them gets no handlers, and nothing reports it. The listing order
// matters only if two types share a kName.
void bindHandlers(Screen& screen) {
    bindAs(screen, bindStart) || bindAs(screen, bindMainHub) || bindAs(screen, bindFinalsHub) ||
        bindAs(screen, bindQualificationLineup) || bindAs(screen, bindFinalsLineup) ||
        bindAs(screen, bindQualificationMatch) || bindAs(screen, bindFinalsMatch) ||
        bindAs(screen, bindResults) || bindAs(screen, bindTables) || bindAs(screen, bindPlayoff) ||
        bindAs(screen, bindFinalsTables) || bindAs(screen, bindFinalsResults) ||
        bindAs(screen, bindRoundOf16) || bindAs(screen, bindSemiFinals) || bindAs(screen, bindVictory);
}

}  // namespace balvorin

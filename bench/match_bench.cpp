// How long one match minute, one repaint of the match screen and the whole
// finals field and group draw ("Mistrovství světa") take.
// Run by hand: build/bench/balvorin_bench (in the game folder, for pictures).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/finals_groups.h"
#include "app/game.h"
#include "app/teams.h"
#include "lineup/lineup.h"
#include "match/match.h"
#include "playoff/playoff.h"
#include "screens/finals_hub.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/results.h"
#include "screens/tables.h"
#include "ui/frontend.h"
#include "ui/screen_window.h"

namespace {

class QuietHost : public balvorin::Host {
public:
    bool pictureReadable(const std::string&) override { return true; }
    bool ask(const std::string&) override { return false; }
    void warn(const std::string&) override {}
};

void MatchMinute(benchmark::State& state) {
    QuietHost host;
    balvorin::Game game(host, ".", 1, [] { return 0.0; });
    auto& match = game.get<balvorin::QualificationMatch>();
    match.team1.setCaption("Česká republika");
    match.team1us.setText("260");
    match.team1os.setText("240");
    match.team2us.setText("230");
    match.team2os.setText("220");
    for (auto _ : state) {
        ::balvorin::match::playMinute(match);
        game.scheduler().runSteps();  // the naming step after an event
        if (match.minuta.number() >= 90) ::balvorin::lineup::resetForNewMatch(match);
    }
}
BENCHMARK(MatchMinute);

void MatchRepaint(benchmark::State& state) {
    balvorin::ui::FrontEnd frontEnd(".");
    frontEnd.start();
    auto& match = frontEnd.game().get<balvorin::QualificationMatch>();
    balvorin::ui::ScreenWindow window(frontEnd, match);
    window.grab();  // the design pictures are painted once, on first use
    for (auto _ : state) benchmark::DoNotOptimize(window.grab());
}
BENCHMARK(MatchRepaint)->Unit(benchmark::kMillisecond);

// The longest click of the qualification: "Pokračovat" after the user's
// match, which runs the router, the fixture lists of all eight groups, the
// three result generators and the copy of the user's result, then books it.
void AfterTheFinalWhistle(benchmark::State& state) {
    QuietHost host;
    balvorin::Game game(host, ".", 1, [] { return 0.0; });
    auto& match = game.get<balvorin::QualificationMatch>();
    match.team1.setCaption("Česká republika");
    match.score1.setCaption("2");
    int matchday = 0;
    for (auto _ : state) {
        state.PauseTiming();
        matchday = matchday % 14 + 1;
        match.kolo.setText(std::to_string(matchday - 1));  // runs the matchday before, untimed
        match.show();
        match.Label13.setEnabled(true);
        state.ResumeTiming();
        game.click(match.Label13);
    }
}
BENCHMARK(AfterTheFinalWhistle)->Unit(benchmark::kMicrosecond);

// "Pokračovat" on the results screen with the whole stage chain run to its end.
void ResultsToStandings(benchmark::State& state) {
    QuietHost host;
    balvorin::Game game(host, ".", 1, [] { return 0.0; });
    auto& match = game.get<balvorin::QualificationMatch>();
    auto& results = game.get<balvorin::ResultsScreen>();
    int matchday = 0;
    for (auto _ : state) {
        state.PauseTiming();
        matchday = matchday % 14 + 1;
        match.kolo.setText(std::to_string(matchday));  // the matchday's results, untimed
        game.get<balvorin::TablesScreen>().max.setText("0");
        results.show();
        state.ResumeTiming();
        game.click(results.Label13);
        game.scheduler().runSteps();
    }
}
BENCHMARK(ResultsToStandings)->Unit(benchmark::kMicrosecond);

// The click on "Mistrovství světa": eleven continental picks and 31 group
// draws, each with its reseed and its redraws. The draws rewrite every
// field they fill, so one game serves every iteration.
void FinalsDraw(benchmark::State& state) {
    QuietHost host;
    balvorin::Game game(host, ".", 1, [] { return 0.0; });
    auto& playoff = game.get<balvorin::PlayoffScreen>();
    const char* europeans[12] = {"Česká republika", "Turecko", "Portugalsko", "Francie", "Itálie", "Anglie",
                                 "Španělsko",       "Švédsko", "Rumunsko",    "Dánsko",  "Irsko",  "Polsko"};
    for (int n = 1; n <= 12; ++n) playoff.p[n].setCaption(europeans[n - 1]);
    // Every reseed mixes into the generator's state, so each iteration
    // draws anew.
    for (auto _ : state) balvorin::playoff::openFinals(game);
}
BENCHMARK(FinalsDraw)->Unit(benchmark::kMicrosecond);

// "Pokračovat" on the finals results screen and its chain of stages to the
// tables screen, with a matchday to credit.
void FinalsStandingsChain(benchmark::State& state) {
    QuietHost host;
    balvorin::Game game(host, ".", 1, [] { return 0.0; });
    auto& match = game.get<balvorin::FinalsMatch>();
    match.kolo.setText("1");  // the results of matchday 1 are on the screen
    auto& results = game.get<balvorin::FinalsResultsScreen>();
    auto& tables = game.get<balvorin::FinalsTablesScreen>();
    for (auto _ : state) {
        tables.hide();
        results.show();
        game.click(results.Label13);
        game.scheduler().runSteps();
    }
}
BENCHMARK(FinalsStandingsChain)->Unit(benchmark::kMicrosecond);

// "Hlavní menu" on the finals tables screen along its longest path: the
// first visit's set-up and the round-of-16 bracket in one pass.
void FinalsDispatcher(benchmark::State& state) {
    QuietHost host;
    balvorin::Game game(host, ".", 1, [] { return 0.0; });
    auto& tables = game.get<balvorin::FinalsTablesScreen>();
    int i = 0;
    for (char g : balvorin::finals_groups::kLetters)
        for (int n = 1; n <= 4; ++n) tables.t(g, n).setCaption(std::string(balvorin::allTeams()[i++].name));
    game.get<balvorin::MainHub>().tn[1].setCaption("Česká republika");
    game.get<balvorin::FinalsMatch>().kolo.setText("3");
    auto& hub = game.get<balvorin::FinalsHub>();
    for (auto _ : state) {
        tables.datex.setCaption(std::string(balvorin::finals_groups::kDrawHeading));
        hub.round.setText("3");
        tables.show();
        game.click(tables.Label8);
    }
}
BENCHMARK(FinalsDispatcher)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

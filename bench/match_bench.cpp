// How long one match minute and one repaint of the match screen take.
// Run by hand: build/bench/balvorin_bench (in the game folder, for pictures).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/finals_groups.h"
#include "app/game.h"
#include "app/teams.h"
#include "lineup/lineup.h"
#include "match/match.h"
#include "screens/finals_hub.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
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

// How long one match minute, one repaint of the match screen, the longest
// clicks and a whole campaign in the test driver take.
// Run by hand from the game folder (for the data and pictures):
// cd build/game && ../balvorin_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/finals_groups.h"
#include "app/game.h"
#include "app/teams.h"
#include "drive/driver.h"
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

// A whole seeded campaign from the start screen to the victory screen's
// "Konec Hry", as the golden replay plays it, in the test driver on virtual
// time with its output going nowhere. The driver's trace stays off: a
// player's game does not print one. The score file goes to a scratch
// folder that links the game folder's data and pictures.
void WholeCampaign(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::ifstream in(BALVORIN_GOLDEN_SCRIPT);
    if (!in) {
        state.SkipWithError("cannot read " BALVORIN_GOLDEN_SCRIPT);
        return;
    }
    std::string scratchName = (fs::temp_directory_path() / "balvorin-bench-XXXXXX").string();
    if (::mkdtemp(scratchName.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path scratch(scratchName);
    for (const char* part : {"data", "images"})
        fs::create_directory_symlink(fs::absolute(part), scratch / part);
    std::string script = "dir " + scratch.string() + "\n";
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("trace ")) script += line + "\n";

    // Once, to see that the campaign plays to the end of the game.
    std::ostringstream seen;
    balvorin::drive::Driver check(seen, seen);
    std::istringstream first(script);
    if (check.run(first) != 0 || !seen.str().ends_with("ended\n")) {
        state.SkipWithError("the campaign does not reach the end of the game");
    } else {
        std::ostream nowhere(nullptr);
        for (auto _ : state) {
            balvorin::drive::Driver driver(nowhere, nowhere);
            std::istringstream commands(script);
            benchmark::DoNotOptimize(driver.run(commands));
        }
    }
    fs::remove_all(scratch);
}
BENCHMARK(WholeCampaign)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

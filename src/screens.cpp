// Every screen of the game, by name: the one place where all subsystems meet.
#include "app/game.h"
#include "app/name_store.h"
#include "finals/bracket_screens.h"
#include "hub/finals_hub.h"
#include "hub/main_hub.h"
#include "hub/start_screen.h"
#include "lineup/lineup_screen.h"
#include "match/match_screen.h"
#include "playoff/playoff_screen.h"
#include "standings/finals_results_screen.h"
#include "standings/finals_tables_screen.h"
#include "standings/results_screen.h"
#include "standings/tables_screen.h"

namespace balvorin {
namespace {

// Pairs a screen type's kName with a factory that builds that screen for a given Game. S must
// provide a static kName and a constructor taking Game&.
template <class S>
ScreenEntry entry() {
    // The lambda captures nothing, so each call makes a new, separately owned S. It is handed back
    // through the Screen base pointer.
    return {S::kName, [](Game& game) -> std::unique_ptr<Screen> { return std::make_unique<S>(game); }};
}

}  // namespace

// Looks screens up by name: the list holds one factory per screen type, in the order written
// below.
const std::vector<ScreenEntry>& screenCatalog() {
    // As a function-local static, the list is built once, on the first call, and C++ makes that
    // initialisation thread-safe. Later calls reuse it, and nothing here checks for duplicate
    // names.
    static const std::vector<ScreenEntry> catalog = {
        entry<StartScreen>(),         entry<MainHub>(),
        entry<FinalsHub>(),           entry<TablesScreen>(),
        entry<ResultsScreen>(),       entry<FinalsTablesScreen>(),
        entry<FinalsResultsScreen>(), entry<QualificationMatch>(),
        entry<FinalsMatch>(),         entry<QualificationLineup>(),
        entry<FinalsLineup>(),        entry<NameStore>(),
        entry<PlayoffScreen>(),       entry<RoundOf16Screen>(),
        entry<SemiFinalsScreen>(),
    };
    // A reference to the static stays valid for the rest of the program.
    return catalog;
}

}  // namespace balvorin

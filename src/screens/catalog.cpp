// Every screen of the game, by name.
#include "app/game.h"
#include "screens/brackets.h"
#include "screens/draw_pots.h"
#include "screens/finals_hub.h"
#include "screens/finals_master.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/master_table.h"
#include "screens/match.h"
#include "screens/name_store.h"
#include "screens/playoff.h"
#include "screens/results.h"
#include "screens/start.h"
#include "screens/tables.h"
#include "screens/victory.h"

namespace balvorin {
namespace {

// Gives a screen type's kName and a factory that makes a new S from the Game. S needs a static
// kName and a Game& constructor.
template <class S>
ScreenEntry entry() {
    // Each factory call returns a new screen, owned through its Screen base.
    return {S::kName, [](Game& game) -> std::unique_ptr<Screen> { return std::make_unique<S>(game); }};
}

}  // namespace

// The name-to-factory list of every screen, built once and shared by all callers.
const std::vector<ScreenEntry>& screenCatalog() {
    // A function-local static is initialised only on the first call, thread-safely. Its 19 entries
    // stay in the order listed, and this code does not check names for duplicates.
    static const std::vector<ScreenEntry> catalog = {
        entry<StartScreen>(),         entry<MainHub>(),         entry<QualificationLineup>(),
        entry<QualificationMatch>(),  entry<NameStore>(),       entry<ResultsScreen>(),
        entry<TablesScreen>(),        entry<MasterTable>(),     entry<PlayoffScreen>(),
        entry<FinalsHub>(),           entry<DrawPots>(),        entry<FinalsTablesScreen>(),
        entry<FinalsLineup>(),        entry<FinalsMatch>(),     entry<FinalsMasterTable>(),
        entry<FinalsResultsScreen>(), entry<RoundOf16Screen>(), entry<SemiFinalsScreen>(),
        entry<VictoryScreen>(),
    };
    // The reference points at the static and stays valid for the whole run.
    return catalog;
}

}  // namespace balvorin

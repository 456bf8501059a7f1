// The hubs' buttons that only lead elsewhere, and the qualification hub's
// blinking frame.
#include "hub/hub.h"
#include "screens/finals_hub.h"
#include "screens/finals_results.h"
#include "screens/finals_tables.h"
#include "screens/main_hub.h"
#include "screens/results.h"
#include "screens/start.h"
#include "screens/tables.h"

namespace balvorin::hub {

void openQualificationHub(Game& game) {
    game.get<StartScreen>().hide();
    game.get<MainHub>().show();
}

void showTables(Game& game) {
    game.get<TablesScreen>().show();
    game.get<MainHub>().hide();
}

// The results are shown again only to be looked at: the flag keeps the
// standings from crediting them a second time.
void showLastResults(Game& game) {
    game.get<ResultsScreen>().show();
    game.get<MainHub>().hide();
    game.get<TablesScreen>().max.setText("1");
}

// The lights seem to run round the frame: the yellow and the white dashes
// take turns every tick.
void blinkFrame(Game& game) {
    MainHub& hub = game.get<MainHub>();
    auto swap = [](Family<Line>& off, Family<Line>& on) {
        for (int n = 1; n <= 13; ++n) off[n].setVisible(false);
        for (int n = 1; n <= 13; ++n) on[n].setVisible(true);
    };
    if (hub.lane_a[1].visible())
        swap(hub.lane_a, hub.lane_b);
    else if (hub.lane_b[1].visible())
        swap(hub.lane_b, hub.lane_a);
}

void showFinalsTables(Game& game) {
    game.get<FinalsTablesScreen>().show();
    game.get<FinalsHub>().hide();
}

void showFinalsResults(Game& game) {
    game.get<FinalsResultsScreen>().show();
    game.get<FinalsHub>().hide();
    game.get<FinalsTablesScreen>().max.setText("1");
}

}  // namespace balvorin::hub

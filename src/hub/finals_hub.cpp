/*
 * Builds the finals hub from the shared hub decor, using the finals banner and a four-row table,
 * fills that table from a fixed group of four and wires the buttons. The table buttons and the
 * results button swap this screen for the finals standings or results.
 */
#include "hub/finals_hub.h"

#include <array>

#include "app/game.h"
#include "standings/finals_results_screen.h"
#include "standings/finals_tables_screen.h"

namespace balvorin {

FinalsHub::FinalsHub(Game& game)
    : Screen(game, std::string(kName), {.background = "design:bg-finals", .stage = colour::FinalsBlue}),
      decor_(hub::buildHubDecor(*this, {.banner = "design:banner-finals",
                                        .emblem = "design:emblem-oval",
                                        .emblemAt = pixels(312, 164, 200, 120),
                                        .boxLine3 = "Kapitán :",
                                        .boxValue3 = std::string(hub::kCaptain),
                                        .tableRows = 4,
                                        .playedOf = "zápasů ze ",
                                        .playedTotal = "3",
                                        .groupHeading = false})) {
    // The names are in alphabetical order.
    constexpr std::array<std::string_view, 4> kDesignGroup = {"Andorra", "Arménie", "Česká republika",
                                                              "Finsko"};
    hub::buildGroupTable(*this, tn, pts, kDesignGroup);

    Label10.onClick([this] { Label10_Click(); });
    pokracovani.onChange([this] { pokracovani_Change(); });
    Label11.onClick([this] { Label11_Click(); });
    Label6.onClick([this] { Label6_Click(); });
    Label12.onClick([this] { Label12_Click(); });
    Label9.onClick([this] { Label9_Click(); });
}

void FinalsHub::Label11_Click() {
    game().get<FinalsTablesScreen>().show();
    hide();
}

// "Všechny tabulky..." does what "Tabulky" does.
void FinalsHub::Label6_Click() {
    Label11_Click();
}

void FinalsHub::Label12_Click() {
    game().get<FinalsResultsScreen>().show();
    hide();
    // This is set after the results are shown, as showFinalsResults also does. The 1 marks the
    // results as only being viewed, so the finals standings do not count them again.
    game().get<FinalsTablesScreen>().max.setText("1");
}

void FinalsHub::Label9_Click() {
    game().askQuit();
}

}  // namespace balvorin

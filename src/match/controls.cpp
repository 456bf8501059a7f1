// The match screen's controls: the five speeds of the clock, the pause to
// the line-up screen and the quit question.
#include <array>
#include <string_view>

#include "app/decimal.h"
#include "app/game.h"
#include "lineup/lineup_screen.h"
#include "match/match_screen.h"

namespace balvorin {
namespace {

struct SpeedLevel {
    int interval;  // ms a match minute
    std::string_view name;
};

constexpr std::array<SpeedLevel, 5> kLevels = {{
    {5000, "Nejpomalejší"},
    {2500, "Pomalá"},
    {1000, "Normální"},
    {500, "Rychlá"},
    {100, "Nejrychlejší"},
}};

}  // namespace

void MatchScreen::Image4_Click() {
    const double v = spd.number();
    if (v < 5) spd.setNumber(whole(v) + 1);
}

void MatchScreen::Image5_Click() {
    const double v = spd.number();
    if (v > 1) spd.setNumber(whole(v) - 1);
}

// Any level other than 1 to 4 runs at the fastest speed.
void MatchScreen::spd_Change() {
    const double v = spd.number();
    int level = 5;
    for (int n = 1; n <= 4; ++n)
        if (v == n) {
            level = n;
            break;
        }
    for (int n = 1; n <= 5; ++n) spdBlock[n].setVisible(n <= level);
    const SpeedLevel& row = kLevels[static_cast<std::size_t>(level - 1)];
    maintimer.setInterval(row.interval);
    speed.setCaption(std::string(row.name));
}

void MatchScreen::Label12_Click() {
    LineupScreen& lineup = stage() == Stage::Qualification
                               ? static_cast<LineupScreen&>(game().get<QualificationLineup>())
                               : game().get<FinalsLineup>();
    lineup.show();
    hide();
    maintimer.setOn(false);
    lineup.Label10.setCaption("Pokračovat");
}

void MatchScreen::Label14_Click() {
    game().askQuit();
}

}  // namespace balvorin

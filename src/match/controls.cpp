// The match screen's controls: the five speeds of the clock, the pause to
// the line-up screen and the quit question.
#include <array>
#include <string_view>

#include "app/captions.h"
#include "app/decimal.h"
#include "app/game.h"
#include "match/match.h"
#include "screens/lineup.h"

namespace balvorin::match {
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

void faster(MatchScreen& m) {
    const double v = m.spd.number();
    if (v < 5) m.spd.setNumber(whole(v) + 1);
}

void slower(MatchScreen& m) {
    const double v = m.spd.number();
    if (v > 1) m.spd.setNumber(whole(v) - 1);
}

// Any level other than 1 to 4 runs at the fastest speed.
void applySpeed(MatchScreen& m) {
    const double v = m.spd.number();
    int level = 5;
    for (int n = 1; n <= 4; ++n)
        if (v == n) {
            level = n;
            break;
        }
    for (int n = 1; n <= 5; ++n) m.spdBlock[n].setVisible(n <= level);
    const SpeedLevel& row = kLevels[static_cast<std::size_t>(level - 1)];
    m.maintimer.setInterval(row.interval);
    m.speed.setCaption(std::string(row.name));
}

void pauseToLineup(MatchScreen& m) {
    LineupScreen& lineup = m.stage() == MatchScreen::Stage::Qualification
                               ? static_cast<LineupScreen&>(m.game().get<QualificationLineup>())
                               : m.game().get<FinalsLineup>();
    lineup.show();
    m.hide();
    m.maintimer.setOn(false);
    lineup.Label10.setCaption(std::string(caption::Resume));
}

}  // namespace balvorin::match

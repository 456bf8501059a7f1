// The line-up screen's controls: the formation selector, the balance bar
// and the two steps of a substitution.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/decimal.h"
#include "app/game.h"
#include "lineup/lineup.h"

namespace balvorin::lineup {
namespace {

struct Formation {
    std::string_view caption;
    int attack, defence;
};

// In the order of the selector; the ends do not wrap round.
constexpr std::array<Formation, 7> kFormations = {{
    {"5 - 4 - 1", 4, 46},
    {"5 - 3 - 2", 9, 41},
    {"4 - 5 - 1", 13, 37},
    {"4 - 4 - 2", 22, 28},
    {"4 - 3 - 3", 34, 16},
    {"3 - 5 - 2", 25, 25},
    {"3 - 4 - 3", 38, 12},
}};

std::optional<std::size_t> formationOrder(const std::string& caption) {
    for (std::size_t i = 0; i < kFormations.size(); ++i)
        if (kFormations[i].caption == caption) return i;
    return std::nullopt;
}

// The bar's width moves in steps of 80 while it is inside these bounds, so
// the two screens, whose design widths differ, reach different ends.
constexpr int kBarStep = 80, kBarLonger = 2070, kBarShorter = 80;

constexpr int kStarters = LineupScreen::kStarters, kBench = LineupScreen::kBench;
constexpr int kRows = LineupScreen::kRows;

std::array<Label*, 5> row(LineupScreen& s, int r) {
    return {&s.pos[r], &s.name[r], &s.us[r], &s.os[r], &s.f[r]};
}

std::array<Label*, 5> pickCopy(LineupScreen& s) {
    return {&s.helppos, &s.helpname, &s.helpus, &s.helpos, &s.helpf};
}

void setBenchEnabled(LineupScreen& s, bool enabled) {
    for (Family<Label>* column : {&s.pos, &s.name, &s.us, &s.os, &s.f})
        for (int r = kStarters + 1; r <= kRows; ++r) (*column)[r].setEnabled(enabled);
    for (int j = 1; j <= kBench; ++j) s.in[j].setEnabled(enabled);
}

// The formation is known only by its caption; the two values it writes are
// discarded by the kick-off, so choosing one changes nothing but the text.
void showFormation(LineupScreen& s, std::size_t order) {
    const Formation& chosen = kFormations[order];
    s.taktika.setCaption(std::string(chosen.caption));
    s.t_us.setNumber(chosen.attack);
    s.t_os.setNumber(chosen.defence);
}

}  // namespace

void previousFormation(LineupScreen& s) {
    auto n = formationOrder(s.taktika.caption());
    if (n && *n > 0) showFormation(s, *n - 1);
}

void nextFormation(LineupScreen& s) {
    auto n = formationOrder(s.taktika.caption());
    if (n && *n + 1 < kFormations.size()) showFormation(s, *n + 1);
}

void moreAttack(LineupScreen& s) {
    if (s.hodnota.width() < kBarLonger) s.hodnota.setWidth(s.hodnota.width() + kBarStep);
}

void moreDefence(LineupScreen& s) {
    if (s.hodnota.width() > kBarShorter) s.hodnota.setWidth(s.hodnota.width() - kBarStep);
}

void pickStarter(LineupScreen& s, int k) {
    s.outtimer.setOn(true);
    s.outindex.setNumber(k);
}

// With no substitution left the step stays on and looks again at every
// tick, so the bench opens by itself once the next play day restores them.
void openBench(LineupScreen& s) {
    if (s.changes.number() <= 0) return;
    setBenchEnabled(s, true);
    s.outtimer.setOn(false);
}

void pickSubstitute(LineupScreen& s, int j) {
    const auto bench = row(s, kStarters + j);
    const auto copy = pickCopy(s);
    for (std::size_t c = 0; c < copy.size(); ++c) copy[c]->setCaption(bench[c]->caption());
    s.inindex.setNumber(j);
    s.intimer.setOn(true);
}

void swapRows(LineupScreen& s) {
    const double k = s.outindex.number();
    const double j = s.inindex.number();
    auto within = [](double n, int last) { return n == whole(n) && n >= 1 && n <= last; };
    // The starter goes to the bench row as he stands; the substitute comes
    // from the copy taken at the bench pick, so the two change places.
    if (within(k, kStarters)) {
        const auto starter = row(s, static_cast<int>(k));
        if (within(j, kBench)) {
            const auto bench = row(s, kStarters + static_cast<int>(j));
            for (std::size_t c = 0; c < starter.size(); ++c) bench[c]->setCaption(starter[c]->caption());
        }
        const auto copy = pickCopy(s);
        for (std::size_t c = 0; c < starter.size(); ++c) starter[c]->setCaption(copy[c]->caption());
    }
    setBenchEnabled(s, false);
    for (Label* field : pickCopy(s)) field->setCaption("");
    s.inindex.setText("0");
    s.outindex.setText("0");
    s.intimer.setOn(false);

    // A swap is spent only while the match is under way. Before a kick-off
    // the minute reads 0 (before the first match) or still 90 (from the
    // last final whistle); both are free.
    Game& game = s.game();
    Label& minute = s.stage() == LineupScreen::Stage::Finals ? game.get<FinalsMatch>().minuta
                                                             : game.get<QualificationMatch>().minuta;
    const double now = minute.number();
    if (now > 0 && now < 90) s.changes.setNumber(s.changes.number() - 1);
}

}  // namespace balvorin::lineup

// The knock-out bracket screens: `medal` for the round of 16 and the
// quarter-finals, `medal2` for the semi-finals, the match for third place
// and the final. Every tie is one row: its letter, its venue, the first team
// (right-aligned), the second team, the full-time goals and, in brackets,
// the half-time goals. Goals read "x" until the tie is played.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/design.h"
#include "app/screen.h"

namespace balvorin {

namespace bracket {

// Left edges of a row's captions in twips; the first team ends at firstEnd.
struct Columns {
    int letter, venue, firstEnd, separator, second, fullTime1, fullTime2, halfTimeBracket, halfTime1,
        halfTime2;
};

// The captions of one stage's slots: team, full-time and half-time goals.
struct SlotFamilies {
    Family<Label>& team;
    Family<Label>& fullTime;
    Family<Label>& halfTime;
};

// The date in the bottom line, on the line's top and as high as the
// buttons beside it, its text level with theirs.
inline LabelDesign date(int left, int top) {
    LabelDesign d = design::value("22. června 2006", {left, top, 2415, 300}, Align::Center);
    d.middle = true;
    return d;
}

}  // namespace bracket

class BracketScreen : public Screen {
public:
    // The frames (round each stage's rows) come first, so everything else
    // stands above them.
    BracketScreen(Game& game, std::string name, bracket::Columns columns, std::initializer_list<Rect> frames);

    TextField help1{*this, "help1", "0"};  // the two coin digits of the last level tie
    TextField help2{*this, "help2", "0"};

protected:
    // Slots 1 to captions.size() of a stage, `names` the three name stems;
    // slot n stands in the row at rowTop(n), an odd slot on the left.
    void buildSlots(bracket::SlotFamilies slots, std::array<std::string_view, 3> names,
                    std::span<const std::string_view> captions, const std::function<int(int)>& rowTop);
    // A tie's letter and venue captions, its dashes and the brackets round
    // its half-time goals.
    void buildRow(Family<Label>& letters, int letterNumber, std::string_view letter, Family<Label>& venues,
                  int venueNumber, std::string_view venue, int top);

    const bracket::Columns columns_;
    std::vector<std::unique_ptr<Field>> decor_;
};

class RoundOf16Screen : public BracketScreen {
public:
    static constexpr std::string_view kName = "medal";
    explicit RoundOf16Screen(Game& game);

    TextField kolo{*this, "kolo", "0"};  // the knock-out stage, 0 to 8, of both screens

    Label Label15{*this, "Label15", design::plate("Osmifinále", {480, 1815, 1650, 300})};
    Label Label77{*this, "Label77", design::plate("Čtvrtfinále", {480, 5175, 1650, 300})};
    Label datex{*this, "datex", bracket::date(3765, 7155)};
    Label Label95{*this, "Label95", design::plate("Konečné tabulky", {1965, 7155, 1650, 300})};
    Label Label94{*this, "Label94", design::plate("Pokračovat", {6840, 7155, 1650, 300})};

    // Round of 16, slots 1 to 16: teams, half-time and full-time goals.
    Family<Label> t, ht, ft;
    // Quarter-finals, slots 1 to 8.
    Family<Label> tq, qht, qft;
    Family<Label> stad;       // venues of the ties I to T, stad1 to stad12
    Family<Label> tieLetter;  // Label42 … Label49 (I to P), Label124 … Label127 (Q to T)
};

class SemiFinalsScreen : public BracketScreen {
public:
    static constexpr std::string_view kName = "medal2";
    explicit SemiFinalsScreen(Game& game);

    TextField kolo{*this, "kolo", "0"};  // unused: the counter is `medal.kolo`

    Label Label15{*this, "Label15", design::plate("Semifinále", {525, 1935, 1650, 300})};
    Label Label77{*this, "Label77", design::plate("Zápas o bronz", {525, 3975, 1650, 300})};
    Label Label1{*this, "Label1", design::plate("Finále", {525, 4935, 1650, 300})};
    Label datex{*this, "datex", bracket::date(3570, 6075)};
    Label Label95{*this, "Label95", design::plate("Konečné tabulky", {1755, 6075, 1650, 300})};
    Label Label94{*this, "Label94", design::plate("Pokračovat", {6645, 6075, 1650, 300})};
    Label Label2{*this, "Label2", design::plate("Vyhodnocení", {4260, 6690, 1650, 300}, false)};

    Family<Label> tq, qht, qft;  // semi-finals, slots 1 to 4
    Family<Label> bt, bht, bft;  // match for third place, slots 1 and 2
    Family<Label> ft, fht, fft;  // final, slots 1 and 2
    Family<Label> stad;          // venues of U, V, W and X
    Family<Label> tieLetter;     // Label43 (U), Label45 (V), Label124 (W), Label126 (X)
};

}  // namespace balvorin

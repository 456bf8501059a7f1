// The play-off screen `baraze`: the four two-leg ties of the group
// runners-up, the twelve European qualifiers, the verdict for the user's
// team with the running score, and the ways on from the play-off.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/design.h"
#include "app/screen.h"

namespace balvorin {

class PlayoffScreen : public Screen {
public:
    static constexpr std::string_view kName = "baraze";
    explicit PlayoffScreen(Game& game);

    // Tie k: first leg t<2k-1> (home) against t<2k>, return leg ot<2k-1>
    // (home) against ot<2k>; half-time and full-time goals of the side
    // named in the field of the same number.
    Family<Label> t, ht, ft;
    Family<Label> ot, oht, oft;
    // The European qualifiers: p1 … p8 the group winners a … h, p9 … p12
    // the winners of ties 1 … 4.
    Family<Label> p;

    // The two draws of the last shoot-out.
    TextField xxx1{*this, "xxx1", "0"};
    TextField xxx2{*this, "xxx2", "0"};

    // The result box: the running score and the verdict sentence, hidden
    // until the return legs are under way.
    Frame Frame1{*this, "Frame1", {.at = pixels(16, 360, 430, 64), .visible = false}};
    // The box's green ground, declared before the captions inside it so
    // that it is painted beneath them.
    Shape Frame1box{*this,
                    "Frame1box",
                    {.at = Frame1.at(),
                     .shape = ShapeKind::Rectangle,
                     .fill = colour::QualificationGreen,
                     .border = colour::White,
                     .visible = false}};
    Label Label4{*this, "Label4",
                 boxed(design::caption("Vaše průběžné skóre je :", pixels(32, 372, 160, 16)))};
    Label score{*this, "score", boxed(design::value("0", pixels(196, 372, 120, 16)))};
    Label Label6{
        *this, "Label6",
        boxed(design::caption("Česká republika se díky Vám                                  na MS 2006",
                              pixels(32, 396, 400, 16)))};
    Label q{*this, "q", boxed(design::value("kvalifikovala", pixels(198, 396, 104, 16), Align::Center))};

    // The buttons.
    Label Label1{*this, "Label1", design::plate("Hrát odvety", pixels(16, 459, 144, 25))};
    Label Label12{*this, "Label12", design::plate("Konečné tabulky", pixels(172, 459, 144, 25))};
    Label Label9{*this, "Label9", design::plate("Konec hry", pixels(328, 459, 144, 25))};
    Label mslabel{*this, "mslabel", design::plate("Mistrovství světa", pixels(484, 459, 150, 25), false)};

    // The fields inside the result box, which show and hide with it.
    std::array<Field*, 6> resultBox() { return {&Frame1, &Frame1box, &Label4, &score, &Label6, &q}; }

private:
    static LabelDesign boxed(LabelDesign d) {
        d.visible = false;
        return d;
    }

    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin

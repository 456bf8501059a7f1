// The line-up screens: `rosters` before and during every qualification and
// play-off match, `msrosters` for the finals. One design; each screen keeps
// its own rows, formation and bar.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/captions.h"
#include "app/design.h"
#include "app/screen.h"

namespace balvorin {

class LineupScreen : public Screen {
public:
    enum class Stage { Qualification, Finals };

    Stage stage() const { return stage_; }

    static constexpr int kStarters = 11, kBench = 5, kRows = kStarters + kBench;

    // The finals design sets the home side (heading, flag, name, "vs." and
    // their frames) a little lower.
    static Rect homeSide(Stage stage, Rect r) {
        if (stage == Stage::Finals) r.top += 120;
        return r;
    }

private:
    // Declared ahead of the fields: their places depend on the stage, and
    // the frames must be registered before the bar so that they are drawn
    // under it.
    Stage stage_;
    std::vector<std::unique_ptr<Field>> decor_;

public:
    // Rows 1 to 11 are the starting eleven, 12 to 16 the bench; the bench
    // rows and buttons are disabled until a starter pick opens them.
    Family<Label> pos;
    Family<Label> name;  // hides Screen::name(); reach that through a Screen&
    Family<Label> us;
    Family<Label> os;
    Family<Label> f;
    Family<Picture> out;  // out1 … out11: starter picks
    Family<Picture> in;   // in1 … in5: bench picks

    Label team1{*this, "team1",
                design::value("Finsko", homeSide(stage_, pixels(44, 206, 228, 16)), Align::Center)};
    Label team2{*this, "team2", design::value("Česká republika", pixels(44, 404, 228, 16), Align::Center)};
    Picture flag1{*this,
                  "flag1",
                  {.picture = "design:flag-placeholder", .at = homeSide(stage_, pixels(84, 100, 147, 98))}};
    Picture flag2{*this, "flag2", {.picture = "design:flag-placeholder", .at = pixels(84, 298, 147, 98)}};

    Label taktika{*this, "taktika", design::caption("3 - 5 - 2", pixels(70, 465, 90, 16), Align::Center)};
    // The balance bar: its left end stays put, its width is the balance.
    Shape hodnota{*this,
                  "hodnota",
                  {.at = stage_ == Stage::Finals ? Rect{4095, 6960, 1065, 225} : Rect{4100, 6965, 1000, 220},
                   .shape = ShapeKind::Rectangle,
                   .fill = Rgb{255, 0, 0},
                   .border = Rgb{255, 0, 0}}};

    TextField t_us{*this, "t_us", "0"};
    TextField t_os{*this, "t_os", "0"};
    TextField totalform{*this, "totalform", "0"};
    TextField s_us{*this, "s_us", "3"};
    TextField s_os{*this, "s_os", "3"};
    TextField htq{*this, "htq", "0"};
    TextField atq{*this, "atq", "0"};
    TextField randform{*this, "randform", "3"};
    TextField changes{*this, "changes", "3"};  // substitutions left in the match
    TextField outindex{*this, "outindex", "0"};
    TextField inindex{*this, "inindex", "0"};

    // The bench row picked, held until the swap.
    Label helppos{*this, "helppos", {.caption = "CM", .visible = false, .enabled = false}};
    Label helpname{*this, "helpname", {.caption = "NAME_OF_THE_PLAYER", .visible = false, .enabled = false}};
    Label helpus{*this, "helpus", {.caption = "00", .visible = false, .enabled = false}};
    Label helpos{*this, "helpos", {.caption = "00", .visible = false, .enabled = false}};
    Label helpf{*this, "helpf", {.caption = "0", .visible = false, .enabled = false}};

    Timer outtimer{*this, "outtimer", 1, false};  // opens the bench
    Timer intimer{*this, "intimer", 1, false};    // swaps the rows

    Label Label10{*this, "Label10", design::plate(std::string(caption::Kickoff), pixels(490, 458, 120, 28))};
    Picture Image2{*this, "Image2", {.picture = "design:arrow-left", .at = pixels(50, 463, 18, 18)}};
    Picture Image3{*this, "Image3", {.picture = "design:arrow-right", .at = pixels(162, 463, 18, 18)}};
    Picture Image5{*this, "Image5", {.picture = "design:arrow-left", .at = pixels(250, 463, 18, 18)}};
    Picture Image4{*this, "Image4", {.picture = "design:arrow-right", .at = pixels(421, 463, 18, 18)}};

protected:
    LineupScreen(Game& game, std::string screenName, Stage stage);
};

class QualificationLineup : public LineupScreen {
public:
    static constexpr std::string_view kName = "rosters";
    explicit QualificationLineup(Game& game);
};

class FinalsLineup : public LineupScreen {
public:
    static constexpr std::string_view kName = "msrosters";
    explicit FinalsLineup(Game& game);
};

}  // namespace balvorin

// The victory screen: the medal places with the medallists' flags, the
// final score, six running lights and the end-of-game button.
#pragma once

#include <string>

#include "app/screen.h"

namespace balvorin {

namespace victory {

inline LabelDesign place(Rect at, bool visible = true) {
    return {.caption = "vítěz U", .at = at, .align = Align::Center, .points = 14.25, .visible = visible};
}
inline ShapeDesign light(int left) {
    return {.at = pixels(left, 352, 17, 17),
            .shape = ShapeKind::Circle,
            .fill = colour::Yellow,
            .border = colour::Black,
            .visible = true};
}
inline ShapeDesign plate(Rect at) {
    return {.at = at, .shape = ShapeKind::Rounded, .fill = colour::VictoryGrey, .border = colour::White};
}
inline PictureDesign picture(std::string name, Rect at) {
    return {.picture = "design:" + std::move(name), .at = at};
}

}  // namespace victory

class VictoryScreen : public Screen {
public:
    static constexpr std::string_view kName = "victory";
    explicit VictoryScreen(Game& game)
        : Screen(game, std::string(kName),
                 {.width = 649,
                  .height = 501,
                  .background = "design:bg-victory",
                  .stage = colour::VictoryGrey,
                  .title = "BLVR - Mistrovství světa"}) {}

    // Decoration, bottom to top: the logo and the title, the three frames
    // round the places (the winner's in front), the trophy on the winner's
    // frame, the medals and the podium.
    Picture Image1{*this, "Image1", victory::picture("victory-emblem", pixels(-16, -8, 270, 150))};
    Picture Image2{*this, "Image2", victory::picture("title-knockout", pixels(390, 16, 270, 112))};
    Picture Image4{*this, "Image4", victory::picture("victory-frame", pixels(24, 208, 230, 200))};
    Picture Image6{*this, "Image6", victory::picture("victory-frame", pixels(408, 216, 230, 200))};
    Picture Image5{*this, "Image5", victory::picture("victory-frame", pixels(216, 160, 230, 200))};
    Picture Image9{*this, "Image9", victory::picture("victory-trophy", pixels(304, 67, 72, 113))};
    Picture Image8{*this, "Image8", victory::picture("victory-medal-silver", pixels(64, 184, 75, 44))};
    Picture Image7{*this, "Image7", victory::picture("victory-medal-bronze", pixels(536, 192, 75, 44))};
    Picture Image3{*this, "Image3", victory::picture("victory-podium", pixels(184, 272, 280, 130))};

    // The medal places: written by the last two ties, the fourth never shown.
    Label gold{*this, "gold", victory::place(pixels(272, 192, 135, 45))};
    Label silver{*this, "silver", victory::place(pixels(80, 240, 135, 45))};
    Label bronze{*this, "bronze", victory::place(pixels(464, 248, 135, 45))};
    Label fourth{*this, "fourth", victory::place(pixels(464, 296, 135, 45), false)};
    Picture flag1{*this, "flag1", {.at = pixels(376, 240, 35, 18)}};
    Picture flag2{*this, "flag2", {.at = pixels(184, 288, 35, 18)}};
    Picture flag3{*this, "flag3", {.at = pixels(568, 296, 35, 18)}};

    // The lights, above the frames: c1 to c3 under silver, d1 to d3 under bronze.
    Shape c1{*this, "c1", victory::light(80)};
    Shape c2{*this, "c2", victory::light(120)};
    Shape c3{*this, "c3", victory::light(160)};
    Shape d1{*this, "d1", victory::light(488)};
    Shape d2{*this, "d2", victory::light(528)};
    Shape d3{*this, "d3", victory::light(568)};
    Timer Timer1{*this, "Timer1", 100, false};

    // The score line and the end-of-game button, each on a grey plate.
    Shape Shape1{*this, "Shape1", victory::plate(pixels(320, 464, 193, 25))};
    Shape Shape6{*this, "Shape6", victory::plate(pixels(520, 464, 113, 25))};
    // The caption before the score shows the hand as the button does, though nothing is bound to it.
    Label Label5{
        *this, "Label5", {.caption = "Vaše konečné skóre je", .at = pixels(328, 470, 127, 13), .hand = true}};
    Label score{
        *this, "score", {.caption = "999999", .at = pixels(464, 470, 42, 13), .colour = colour::Yellow}};
    Label Label4{*this, "Label4", {.caption = "Konec Hry", .at = pixels(549, 470, 57, 13)}};
    Label credits{
        *this, "Label1", {.caption = "Balvorin – fotbalový manažer", .at = pixels(16, 470, 250, 13)}};
};

}  // namespace balvorin

// The live match screens: `match` for the qualification and the play-off,
// `msmatch` for the finals. One design, two screens: the fields hold the
// whole state of the match being played.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/design.h"
#include "app/screen.h"

namespace balvorin {
namespace match {

using design::caption;
using design::plate;
using design::value;

// The small column headings over the event slots, and the quit button.
inline LabelDesign columnHeading(std::string text, Rect at, Align align) {
    return {.caption = std::move(text), .at = at, .align = align, .points = 6.75, .bold = false};
}
inline LabelDesign quit(int left) {
    return {.caption = "x", .at = {left, 0, 255, 300}, .align = Align::Center, .points = 14.25};
}

}  // namespace match

class MatchScreen : public Screen {
public:
    enum class Stage { Qualification, Finals };
    MatchScreen(Game& game, std::string name, Stage stage);

    Stage stage() const { return stage_; }

    // The event slots: 1 to 9 for the home side, 11 to 19 for the away side.
    static constexpr std::array<int, 18> kSlots{1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19};
    // Where the possession marker stands when neither side has had the ball more.
    static constexpr int kBallHome = 4750;

private:
    // First, so that the fields that differ between the two screens can be
    // initialised from it.
    const Stage stage_;
    // The frames, rules and marks no handler touches, before the fields
    // that lie on them.
    std::vector<std::unique_ptr<Field>> decor_;

public:
    // Clock and score.
    Label minuta{*this, "minuta", match::value("0", pixels(252, 205, 44, 26), Align::Right, 14.25)};
    Label Label9{*this, "Label9", match::caption(". minuta zápasu", pixels(292, 213, 84, 16), Align::Center)};
    Label score1{*this, "score1", match::value("0", pixels(42, 251, 64, 38), Align::Right, 21.75)};
    Label score2{*this, "score2", match::value("0", pixels(426, 251, 64, 38), Align::Right, 21.75)};
    Label polocas1{*this, "polocas1", match::value("0", pixels(109, 254, 52, 32), Align::Right, 18)};
    Label polocas2{*this, "polocas2", match::value("0", pixels(493, 254, 52, 32), Align::Right, 18)};
    Label zav1{*this, "zav1", match::value("(  )", pixels(112, 254, 60, 32), Align::Right, 18)};
    Label zav2{*this, "zav2", match::value("(  )", pixels(496, 254, 60, 32), Align::Right, 18)};

    // Teams, flags and venue.
    Label team1{*this, "team1", match::value("Finsko", pixels(36, 221, 188, 16), Align::Center)};
    Label team2{*this, "team2", match::value("Česká republika", pixels(420, 221, 188, 16), Align::Center)};
    Picture flag1{*this, "flag1", {.picture = "design:flag-placeholder", .at = {840, 1785, 2205, 1470}}};
    Picture flag2{*this, "flag2", {.picture = "design:flag-placeholder", .at = {6600, 1785, 2205, 1470}}};
    static constexpr Rect kVenueAt{3520, 4320, 2700, 1350};
    Picture stad{*this, "stad", {.picture = "", .at = kVenueAt}};
    Label stadion{*this, "stadion",
                  match::value("NAME_OF_THE_STADIUM", {3765, 5745, 2220, 435}, Align::Center)};

    // Possession.
    Label drzeni1{*this, "drzeni1", match::value("50", {4160, 1965, 450, 240}, Align::Center)};
    Label drzeni2{*this, "drzeni2", match::value("50", {5360, 1965, 450, 240}, Align::Center)};
    Picture ball{*this, "ball", {.picture = "design:ball-icon", .at = {kBallHome, 2290, 225, 225}}};

    // Event slots k: textminuta<k>, textname<k>, i<k>.
    Family<Label> textminuta;
    Family<Label> textname;
    Family<Picture> i;

    // Team strengths: attack (us) and defence (os) of each side.
    TextField team1us{*this, "team1us", "0"};
    TextField team1os{*this, "team1os", "0"};
    TextField team2us{*this, "team2us", "0"};
    TextField team2os{*this, "team2os", "0"};

    // Working fields of the clock, written before they are read each minute.
    TextField helpdm1{*this, "helpdm1", "0"};
    TextField helpdm2{*this, "helpdm2", "0"};
    Family<TextField> z;  // z1 … z4 home chances, z5 … z8 away chances
    TextField sk1{*this, "sk1", "0"};
    TextField sk2{*this, "sk2", "0"};
    TextField redcard{*this, "redcard", "0"};

    // Speed controls. The design values are those of level 3.
    TextField spd{*this, "spd", "3"};
    Label speed{*this, "speed", match::value("Normální", {8040, 1035, 1335, 240}, Align::Left)};
    Family<Shape> spdBlock;  // the speed bar, fields spd1 … spd5
    Picture Image4{*this, "Image4", {.picture = "design:arrow-right", .at = {7300, 1020, 270, 270}}};
    Picture Image5{*this, "Image5", {.picture = "design:arrow-left", .at = {3850, 1020, 270, 270}}};

    // Buttons: pause, after the match, quit.
    Label Label12{*this, "Label12", match::plate("Volby trenéra", pixels(260, 430, 130, 22))};
    Label Label13{*this, "Label13", match::plate("Pokračovat", pixels(260, 458, 130, 22), false)};
    static constexpr int quitLeft(Stage stage) { return stage == Stage::Qualification ? 9480 : 9495; }
    Label Label14{*this, "Label14", match::quit(quitLeft(stage_))};

    // Timers: the clock and the two one-shot steps that name an event.
    Timer maintimer{*this, "maintimer", 1000, false};
    Timer othertimer{*this, "othertimer", 1, false};
    Timer othertimer2{*this, "othertimer2", 1, false};

    // Held for other subsystems: matchday counters, result triggers, the
    // fixture-group cursor and the user's goal tallies.
    TextField kolo{*this, "kolo", "0"};
    TextField kolo1{*this, "kolo1", "0"};
    TextField kolo2{*this, "kolo2", "0"};
    TextField Text1{*this, "Text1", "0"};
    TextField poradi{*this, "poradi", "10"};
    TextField points{*this, "points", "0"};
    TextField points2{*this, "points2", "0"};

    // Static captions.
    Label Label15{*this, "Label15", match::plate("Domácí tým", pixels(30, 98, 116, 17))};
    Label Label2{*this, "Label2", match::plate("Hostující tým", pixels(440, 98, 116, 17))};
    Label Label6{*this, "Label6", match::plate("Držení míče (%)", pixels(265, 110, 120, 17))};
    Label Label1{*this, "Label1", match::plate("Místo zápasu", pixels(270, 262, 110, 17))};
    Label Label4{*this, "Label4", match::plate("Akce domácích", pixels(30, 296, 116, 17))};
    Label Label5{*this, "Label5", match::plate("Akce hostů", pixels(440, 296, 116, 17))};
    Label Label10{*this, "Label10", match::columnHeading("min.", pixels(30, 318, 24, 12), Align::Center)};
    Label Label11{*this, "Label11", match::columnHeading("jméno", pixels(56, 318, 80, 12), Align::Left)};
    Label Label7{*this, "Label7", match::columnHeading("min.", pixels(438, 318, 24, 12), Align::Center)};
    Label Label8{*this, "Label8", match::columnHeading("jméno", pixels(464, 318, 80, 12), Align::Left)};
    Label Label3{*this, "Label3", match::plate("Rychlost hry", pixels(320, 44, 120, 17))};
    Picture Image1{*this, "Image1",
                   stage_ == Stage::Qualification
                       ? PictureDesign{.picture = "design:title-qualification", .at = {0, 0, 4050, 1680}}
                       : PictureDesign{.picture = "design:title-finals", .at = {-120, -120, 3075, 1695}}};
};

class QualificationMatch : public MatchScreen {
public:
    static constexpr std::string_view kName = "match";
    explicit QualificationMatch(Game& game);

    // Result triggers of matchdays 7 to 12 and 13 to 14, and the play-off stage counter.
    TextField Text2{*this, "Text2", "0"};
    TextField Text3{*this, "Text3", "0"};
    TextField kolo3{*this, "kolo3", "0"};
};

class FinalsMatch : public MatchScreen {
public:
    static constexpr std::string_view kName = "msmatch";
    explicit FinalsMatch(Game& game);
};

}  // namespace balvorin

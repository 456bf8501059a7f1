// The live match screens: what a screen holds when first shown, and what a
// new match clears of the previous one.
#include <gtest/gtest.h>

#include <string>

#include "core/fake_host.h"
#include "lineup/lineup.h"
#include "screens/match.h"

namespace balvorin {
namespace {

// A fresh screen waits for kick-off: Label12 is enabled and Label13 is not, and the main timer is
// off with a one-second interval.
TEST(MatchScreenTest, AFreshScreenWaitsAtSpeedThreeWithItsFieldsUnderTheirOwnNames) {
    test::TestGame t;
    auto& m = t.game.get<QualificationMatch>();

    EXPECT_TRUE(m.Label12.enabled());
    EXPECT_FALSE(m.Label13.enabled());
    EXPECT_EQ(m.spd.text(), "3");
    EXPECT_EQ(m.speed.caption(), "Normální");
    EXPECT_EQ(m.maintimer.interval(), 1000);
    EXPECT_FALSE(m.maintimer.on());
    // With speed "3" the check n <= 3 expects speed blocks 1 to 3 shown and blocks 4 and 5 hidden.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(m.spdBlock[n].visible(), n <= 3) << "spd" << n;

    // Members whose C++ name differs from the field, and the families that
    // skip slot 10, answer to exactly the names the other screens use.
    struct Named {
        const char* name;
        const Field* field;
    };
    // Each pair checks that the lookup by name returns the address of that exact member, so
    // renaming a field or misnumbering a family slot fails here.
    for (const Named& c :
         {Named{"spd", &m.spd}, Named{"spd4", &m.spdBlock[4]}, Named{"i1", &m.i[1]}, Named{"i19", &m.i[19]},
          Named{"textminuta11", &m.textminuta[11]}, Named{"textname9", &m.textname[9]}, Named{"z8", &m.z[8]},
          Named{"kolo3", &m.kolo3}})
        EXPECT_EQ(m.field(c.name), c.field) << c.name;
    // The i, textminuta and textname families skip slot 10, spdBlock stops at 5 and z has no 9, so
    // each of these names must look up as null.
    for (const char* absent : {"i10", "textminuta10", "textname10", "spd6", "z9"})
        EXPECT_EQ(m.field(absent), nullptr) << absent;
    // kolo3 belongs only to the qualification screen, so the finals screen finds no field of that
    // name.
    EXPECT_EQ(t.game.get<FinalsMatch>().field("kolo3"), nullptr);
}

TEST(MatchScreenTest, ANewMatchClearsWhatThePreviousOneLeft) {
    test::TestGame t;
    auto& m = t.game.get<FinalsMatch>();
    // Every slot gets a minute, a scorer, another picture and visibility, so the reset has to undo
    // each of them in every slot.
    for (int k : MatchScreen::kSlots) {
        m.textminuta[k].setCaption("45");
        m.textname[k].setCaption("Pavel Novák (pen.)");
        m.i[k].load("images/rcrd.blv");
        m.i[k].setVisible(true);
    }
    // These labels are kept in an array because the same set is written before the reset and
    // checked after it.
    Label* scores[] = {&m.score1, &m.score2, &m.polocas1, &m.polocas2, &m.minuta};
    for (Label* l : scores) l->setCaption("7");
    for (Label* l : {&m.score1, &m.score2, &m.polocas1, &m.polocas2, &m.zav1, &m.zav2})
        l->setColour(colour::White);
    m.drzeni1.setCaption("61");
    m.drzeni2.setCaption("39");
    // Moving the ball off its home forces the reset to put it back at 4750.
    m.ball.setLeft(MatchScreen::kBallHome + 220);
    TextField* strengths[] = {&m.team1us, &m.team1os, &m.team2us, &m.team2os};
    for (TextField* s : strengths) s->setText("120");
    m.poradi.setText("40");

    ::balvorin::lineup::resetForNewMatch(m);

    for (int k : MatchScreen::kSlots) {
        const std::string slot = std::to_string(k);
        EXPECT_EQ(m.textminuta[k].caption(), "") << slot;
        EXPECT_EQ(m.textname[k].caption(), "") << slot;
        EXPECT_FALSE(m.i[k].visible()) << slot;
        EXPECT_EQ(m.i[k].picture(), "images/ball.blv") << slot;
    }
    for (Label* l : scores) EXPECT_EQ(l->caption(), "0") << l->name();
    for (Label* l : {&m.score1, &m.score2, &m.polocas1, &m.polocas2, &m.zav1, &m.zav2})
        EXPECT_EQ(l->colour(), colour::Yellow) << l->name();
    EXPECT_EQ(m.zav1.caption(), "(  )");
    EXPECT_EQ(m.drzeni1.caption(), "50");
    EXPECT_EQ(m.drzeni2.caption(), "50");
    EXPECT_EQ(m.ball.left(), 4750);
    for (TextField* s : strengths) EXPECT_EQ(s->text(), "0") << s->name();
    EXPECT_EQ(m.poradi.text(), "40");  // the kick-off's own business
    // The whole reset, including loading the ball picture into each slot, must raise no host
    // warning.
    EXPECT_TRUE(t.host.warnings.empty());
}

}  // namespace
}  // namespace balvorin

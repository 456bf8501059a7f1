/*
 * Tests the team table's lookups and the rules its rows must keep. Names match only exactly, and
 * the "n/a" marker has a flag but no other data. Strength values are checked both one by one and
 * against fixed ranges. Qualification rows are checked against their teams' finals rows, and the
 * user's team is exempt from the range and equality checks.
 */
#include "app/teams.h"

#include <gtest/gtest.h>

#include <set>

namespace balvorin {
namespace {

TEST(TeamTable, LooksUpByTheExactNameOnly) {
    EXPECT_EQ(flagByStem("Moldavsko"), "images/moldova.blv");
    EXPECT_EQ(flagByCode("Moldavsko"), "images/mol.blv");
    EXPECT_EQ(flagByStem("Ázerbajdžan"), "images/azerbaj.blv");
    EXPECT_EQ(flagByCode("Trinidad a T."), "images/tat.blv");
    EXPECT_EQ(lineupFile("Kuvajt"), "data/kuwait.blv");
    // A trailing space, capitals, other diacritics or an empty string all miss: findTeam gives
    // nullptr and flagByCode gives an empty result.
    for (const char* near : {"Moldávie", "Finsko ", "FINSKO", "Srbsko a ČH", ""}) {
        SCOPED_TRACE(near);
        EXPECT_EQ(findTeam(near), nullptr);
        EXPECT_FALSE(flagByCode(near));
    }
}

// The marker has a code-based flag but no file stem, finals strength or qualification row.
TEST(TeamTable, TheNoFixtureMarkerHasAFlagAndNothingElse) {
    EXPECT_EQ(flagByCode("n/a"), "images/n-a.blv");
    EXPECT_FALSE(fileStem("n/a"));
    EXPECT_FALSE(finalsStrength("n/a"));
    EXPECT_EQ(qualificationStrength("n/a"), nullptr);
}

TEST(TeamTable, GivesStrengthRows) {
    auto kuvajt = finalsStrength("Kuvajt");
    ASSERT_TRUE(kuvajt);
    EXPECT_EQ(kuvajt->quality, 28);
    EXPECT_EQ(kuvajt->attack, 95);
    EXPECT_EQ(kuvajt->defence, 77);
    auto australia = finalsStrength("Austrálie");
    ASSERT_TRUE(australia);
    EXPECT_EQ(australia->quality, 60);
    EXPECT_EQ(australia->attack, 155);
    EXPECT_EQ(australia->defence, 130);
    auto canada = finalsStrength("Kanada");
    ASSERT_TRUE(canada);
    EXPECT_EQ(canada->quality, 45);
    const QualificationRow* andorra = qualificationStrength("Andorra");
    ASSERT_NE(andorra, nullptr);
    EXPECT_EQ(andorra->away.quality, -16);
    EXPECT_EQ(qualificationStrength("Česká republika")->home.quality, 90);
    EXPECT_EQ(qualificationStrength("Česká republika")->away.quality, 70);
}

TEST(TeamTable, HoldsItsInvariants) {
    // Each set drops duplicates, so its size reaching 82 proves every name, stem and code is
    // distinct.
    std::set<std::string_view> names, stems, codes;
    for (const TeamRow& row : allTeams()) {
        names.insert(row.name);
        stems.insert(row.stem);
        codes.insert(row.code);
        EXPECT_EQ(row.code.size(), 3u) << row.name;
        // Every strength row lies in the ranges of the table; a slipped digit
        // leaves them.
        if (row.name == kUserTeam) continue;
        // Only the user's team may lack finals strength; every other row must have it.
        ASSERT_TRUE(row.finals) << row.name;
        EXPECT_TRUE(row.finals->quality >= 4 && row.finals->quality <= 94) << row.name;
        EXPECT_TRUE(row.finals->attack >= 57 && row.finals->attack <= 253) << row.name;
        EXPECT_TRUE(row.finals->defence >= 40 && row.finals->defence <= 214) << row.name;
    }
    EXPECT_EQ(allTeams().size(), 82u);
    EXPECT_EQ(names.size(), 82u);
    EXPECT_EQ(stems.size(), 82u);
    EXPECT_EQ(codes.size(), 82u);
    for (const QualificationRow& row : qualificationRows()) {
        SCOPED_TRACE(row.name);
        // Away quality is always home minus 20. For example, Česká republika has 90 at home and 70
        // away, and Andorra's away -16 gives a home value of 4.
        EXPECT_EQ(row.away.quality, row.home.quality - 20);
        if (row.name != kUserTeam) {
            for (const StrengthRow& side : {row.home, row.away}) {
                EXPECT_TRUE(side.attack >= 43 && side.attack <= 233);
                EXPECT_TRUE(side.defence >= 42 && side.defence <= 247);
            }
        }
        const TeamRow* team = findTeam(row.name);
        ASSERT_NE(team, nullptr);
        if (row.name != kUserTeam) {
            // The home side of a qualification row must equal the team's finals strength.
            EXPECT_EQ(team->finals->quality, row.home.quality);
            EXPECT_EQ(team->finals->attack, row.home.attack);
            EXPECT_EQ(team->finals->defence, row.home.defence);
        }
    }
}

}  // namespace
}  // namespace balvorin

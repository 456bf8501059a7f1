// The qualification fixture pattern and the goal factors built on it: one
// table from which the fixture lists, the user's result, the standings and
// the calendar all follow.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/groups.h"
#include "core/qualification_data.h"
#include "matchday/goal_factors.h"

namespace balvorin {
namespace {

using groups::kMatchdays;
using groups::kRows;

// The rows the stages credit, matchday by matchday, are exactly the
// pattern's rows mapped through the seed lists.
TEST(FixturePattern, GivesTheCreditedMasterSlotsOfEveryMatchday) {
    for (int md = 1; md <= kMatchdays; ++md) {
        for (const QualificationGroup& group : kQualificationGroups) {
            for (int row = 1; row <= kRows; ++row) {
                SCOPED_TRACE(std::to_string(md) + group.letter + std::to_string(row));
                const int* want = test::kCreditedSlots[md - 1][group.letter - 'a'][row - 1];
                const auto got = groups::masterSlots(md, group, row);
                if (want[0] == 0) {
                    EXPECT_FALSE(got.has_value());
                } else {
                    ASSERT_TRUE(got.has_value());
                    EXPECT_EQ(got->home, want[0]);
                    EXPECT_EQ(got->away, want[1]);
                }
            }
        }
    }
}

TEST(FixturePattern, EveryPairMeetsOnceAtHomeAndOnceAwayWithOneRestOrAnIdleDay) {
    for (const QualificationGroup& group : kQualificationGroups) {
        SCOPED_TRACE(group.letter);
        std::set<std::pair<int, int>> played;  // (home seed, away seed)
        std::set<int> idleDays;
        for (int md = 1; md <= kMatchdays; ++md) {
            std::set<int> onPitch;
            for (int row = 1; row <= kRows; ++row) {
                const auto p = groups::seeds(md, group, row);
                if (!p) continue;
                EXPECT_TRUE(onPitch.insert(p->home).second);
                EXPECT_TRUE(onPitch.insert(p->away).second);
                EXPECT_TRUE(played.insert({p->home, p->away}).second);
                // The mirror: the same row seven matchdays apart, sides exchanged.
                const auto m = groups::seeds(md > 7 ? md - 7 : md + 7, group, row);
                ASSERT_TRUE(m.has_value());
                EXPECT_EQ(m->home, p->away);
                EXPECT_EQ(m->away, p->home);
            }
            if (onPitch.empty()) idleDays.insert(md);
            // A group of seven rests one seed; a group of six plays all or none.
            const std::size_t expected = group.size() == 7 ? 6u : onPitch.empty() ? 0u : 6u;
            EXPECT_EQ(onPitch.size(), expected);
            EXPECT_EQ(groups::idle(md, group), onPitch.empty());
        }
        const int n = group.size();
        EXPECT_EQ(played.size(), static_cast<std::size_t>(n * (n - 1)));
        const std::set<int> expectedIdle = group.size() == 6 ? std::set<int>{4, 7, 11, 14} : std::set<int>{};
        EXPECT_EQ(idleDays, expectedIdle);
    }
}

TEST(FixturePattern, NamesTheTeamsOfBothScreens) {
    const QualificationGroup& e = *groups::find('e');
    const auto p = groups::seeds(13, e, 1);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(groups::masterName(e, p->home), "Skotsko");
    EXPECT_EQ(groups::masterName(e, p->away), "Moldavsko");
    EXPECT_EQ(groups::resultsName(e, p->away), "Moldávie");
    const QualificationGroup& h = *groups::find('h');
    EXPECT_EQ(groups::masterName(h, groups::seeds(9, h, 2)->home), "Maďarsko");
    EXPECT_EQ(groups::masterName(h, groups::seeds(9, h, 2)->away), "Bulharsko");
    // Every seed is a different master slot, and only four names are short.
    int shortNames = 0;
    for (const QualificationGroup& group : kQualificationGroups) {
        std::set<int> slots;
        for (int seed = 1; seed <= group.size(); ++seed) {
            slots.insert(groups::masterSlot(group, seed));
            shortNames += groups::resultsName(group, seed) != groups::masterName(group, seed);
        }
        EXPECT_EQ(slots.size(), static_cast<std::size_t>(group.size()));
    }
    EXPECT_EQ(shortNames, 4);
    EXPECT_EQ(groups::find('i'), nullptr);
    EXPECT_FALSE(groups::seeds(15, e, 1).has_value());
    EXPECT_FALSE(groups::seeds(0, e, 1).has_value());
}

// The user's team plays twelve matches, six at home, and rests on 5 and 12.
TEST(FixturePattern, GivesTheUsersTeamTwelveMatchesSixAtHome) {
    int home = 0, played = 0;
    for (int md = 1; md <= kMatchdays; ++md) {
        const auto f = groups::userFixture(md);
        EXPECT_EQ(f.has_value(), md != 5 && md != 12) << md;
        if (!f) continue;
        ++played;
        home += f->home == "Česká republika";
        EXPECT_TRUE(f->home == "Česká republika" || f->away == "Česká republika") << md;
    }
    EXPECT_EQ(played, 12);
    EXPECT_EQ(home, 6);
    EXPECT_EQ(groups::userFixture(9)->home, "Rumunsko");
}

TEST(GoalFactors, MarkTheUsersSlotsAndTheIdleDaysAndNothingElse) {
    using Kind = matchday::GoalFactors::Kind;
    int splits = 0;
    for (int md = 1; md <= kMatchdays; ++md) {
        for (const QualificationGroup& group : kQualificationGroups) {
            const int g = group.letter - 'a';
            for (int slot = 1; slot <= 6; ++slot) {
                SCOPED_TRACE(std::to_string(md) + group.letter + std::to_string(slot));
                const auto& f = matchday::goalFactors(md, g, slot);
                const int row = (slot + 1) / 2;
                const bool user = group.letter == 'a' && groups::userRow(md) == row;
                EXPECT_EQ(f.kind == Kind::User, user);
                EXPECT_EQ(f.kind == Kind::NoFixture, groups::idle(md, group));
                if (f.kind != Kind::Drawn) continue;
                for (double k : f.k) {
                    EXPECT_GE(k, 1.0);
                    EXPECT_LE(k, 2.5);
                }
                splits += !(f.k[0] == f.k[1] && f.k[1] == f.k[2] && f.k[2] == f.k[3]);
            }
        }
    }
    EXPECT_EQ(splits, 7);
    // Two of them: matchday 2, group c, slot 2 never scores before half
    // time; matchday 8, group h, slot 6 never scores after it.
    const auto& c2 = matchday::goalFactors(2, 2, 2);
    EXPECT_EQ(c2.k, (std::array<double, 4>{1, 1, 1.3, 1.3}));
    const auto& h6 = matchday::goalFactors(8, 7, 6);
    EXPECT_EQ(h6.k, (std::array<double, 4>{1.8, 1, 1, 1}));
}

}  // namespace
}  // namespace balvorin

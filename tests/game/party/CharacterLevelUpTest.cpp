/*
 * Checks how a Character gains levels, both through tickUpdate, which takes at most one owed level
 * per call, and through levelUp called directly. The tests put a member into a Party, write level
 * and experience straight into its StatBlock and read the same block back. The gains depend on
 * rand, so the tests that measure them reseed and assert ranges or rates instead of exact values.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PartyFixtures.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/PopUpText.h"
#include "support/CaseNames.h"

namespace {

// Members of a party of their own, far from their next level unless a test
// says otherwise.
class LevelUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        srand(1);
    }
    Character* addMember(const char* name, int hp, int maxHp) {
        Character* member = fixtures::makeMember(name, hp, maxHp);
        // A threshold this high keeps a test from gaining a level it did not ask for.
        member->stats->xpNext = 1000000;
        party.addMember(member);
        return member;
    }
    Party party;
};

struct ThresholdCase {
    int level, xp, xpNext;
    int levelAfter, xpNextAfter;
};

class LevelThreshold : public LevelUpTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(LevelThreshold, OneLevelPerTickUntilTheExperienceIsCovered) {
    const ThresholdCase& c = GetParam();
    Character* member = addMember("Caspar", 10, 100);
    member->stats->level = c.level;
    member->stats->xp = c.xp;
    member->stats->xpNext = c.xpNext;
    // Ten ticks exceed the four levels the longest case owes, so the loop also proves that
    // levelling stops once xpNext is above xp.
    for (int i = 0; i < 10; ++i) {
        tickCounter += 1;
        member->tickUpdate();
    }
    EXPECT_EQ(c.levelAfter, member->stats->level);
    EXPECT_EQ(c.xpNextAfter, member->stats->xpNext);
}

void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << casenames::of("level", c.level, "with", c.xp, "xp"); }

// A level gained adds ten times the square of the new level: with 300 xp the threshold goes 10,
// 50, 140, 300, 550. Reaching a threshold exactly is enough, so 300 still buys level 5. At 99 the
// level stays and xpNext becomes the xp.
INSTANTIATE_TEST_SUITE_P(Thresholds, LevelThreshold,
                         ::testing::Values(ThresholdCase{1, 9, 10, 1, 10}, ThresholdCase{1, 10, 10, 2, 50},
                                           ThresholdCase{1, 300, 10, 5, 550}, ThresholdCase{2, 55, 50, 3, 140},
                                           ThresholdCase{2, 150, 50, 4, 300}, ThresholdCase{99, 5000, 100, 99, 5000}));

TEST_F(LevelUpTest, SeveralLevelsOwedAreTakenOnePerTick) {
    Character* member = addMember("Caspar", 10, 100);
    member->stats->level = 2;
    member->stats->xp = 150;
    member->stats->xpNext = 50;
    tickCounter = 1;
    member->tickUpdate();
    EXPECT_EQ(3, member->stats->level);
    EXPECT_EQ(140, member->stats->xpNext);
    tickCounter = 2;
    member->tickUpdate();
    EXPECT_EQ(4, member->stats->level);
}

TEST_F(LevelUpTest, LevelUpRefillsAndRaisesStatisticsWithinTheirRanges) {
    Character* member = addMember("Caspar", 3, 100);
    for (int seed = 0; seed < 300; ++seed) {
        srand(seed);
        StatBlock& s = *member->stats;
        // levelUp changes the block in place, so the starting values are written again for each
        // seed.
        s.level = 5;
        s.xp = 3;
        s.xpNext = 10;
        s.maxHp = 100;
        s.hp = 3;
        s.maxMp = 20;
        s.mp = 0;
        s.luck = 2;
        s.clutch = 20;
        s.speed = 1.0f;
        s.str = 10;
        s.def = 10;
        s.mdef = 0;
        member->levelUp();
        ASSERT_EQ(10, s.xp) << "experience is raised to the old threshold";
        ASSERT_EQ(6, s.level);
        // Going from level 5 to 6 adds 10 * 6 * 6 = 360 to the old threshold.
        ASSERT_EQ(10 + 360, s.xpNext);
        ASSERT_GE(s.maxHp, 105);
        ASSERT_LE(s.maxHp, 129);
        ASSERT_EQ(s.maxHp, s.hp);
        ASSERT_GE(s.maxMp, 20);
        ASSERT_LE(s.maxMp, 29);
        ASSERT_EQ(s.maxMp, s.mp);
        ASSERT_GE(s.luck, 2);
        ASSERT_LE(s.luck, 3);
        ASSERT_GE(s.clutch, 20);
        ASSERT_LE(s.clutch, 23);
        ASSERT_GE(s.speed, 1.0f);
        ASSERT_LE(s.speed, 1.0246f);
        ASSERT_GE(s.str, 10);
        ASSERT_LE(s.str, 19);
        ASSERT_GE(s.def, 10);
        ASSERT_LE(s.def, 19);
        ASSERT_EQ(0, s.mdef);
    }
    EXPECT_EQ("Level up!", popUpText(member->effects, 1));
}

TEST_F(LevelUpTest, LuckRisesAboutOnceInSixteenLevels) {
    Character* member = addMember("Caspar", 3, 100);
    int rises = 0;
    for (int seed = 0; seed < 8000; ++seed) {
        srand(seed);
        member->stats->level = 1;
        member->stats->luck = 0;
        member->levelUp();
        rises += member->stats->luck;
    }
    // 8000 tries at one in sixteen give 500 expected rises; the margin of 80 is more than three
    // standard deviations of about 22.
    EXPECT_NEAR(500, rises, 80);
}

TEST_F(LevelUpTest, AtTheCapNextEqualsExperienceAndNoPopUpShows) {
    Character* member = addMember("Caspar", 3, 100);
    member->stats->level = 99;
    member->stats->xp = 777;
    member->stats->xpNext = 700;
    member->levelUp();
    EXPECT_EQ(99, member->stats->level);
    EXPECT_EQ(777, member->stats->xpNext);
    // No refill happens at the cap, so hp keeps its low value.
    EXPECT_EQ(3, member->stats->hp);
    EXPECT_EQ("", popUpText(member->effects, 1));
}

}  // namespace

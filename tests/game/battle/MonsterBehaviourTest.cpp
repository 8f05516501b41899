/*
 * Checks whom a monster strikes for each behaviour number, when it switches to Specials, and how
 * its anger and its haste or slow state change as it acts. The tests call takeTurn directly
 * instead of waiting for ticks, then read the outcome from pop-ups, hit points and flags. Slot 1
 * of a member's effects shows a blow received, slot 0 of the monster's its own action. Where
 * chance plays a part, srand is called before each turn, so a failing seed can be run again.
 */
#include <cstdlib>

#include "BattleFixture.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"

namespace {

struct TargetRuleCase {
    const char* name;
    int behaviour;
    std::vector<int> hps;  // members' hp (0 = down)
    int leader;            // index of the leader
    int struck;            // index of the member who must be struck, -1 none
};

class TargetRule : public BattleFixture, public ::testing::WithParamInterface<TargetRuleCase> {};

// A very strong monster against members with no defence: whoever loses
// hit points (or, if down, shows the blow) was the target.
TEST_P(TargetRule, StrikesTheDesignatedMember) {
    const TargetRuleCase& c = GetParam();
    for (size_t i = 0; i < c.hps.size(); ++i) addMember("Member", c.hps[i], 100);
    party->setLeaderByIndex(c.leader);
    MonsterType* type = addType(1, 1000, c.behaviour);
    type->stats->str = 50;
    for (int seed = 0; seed < 50; ++seed) {
        srand(seed);
        startBattle({1});
        for (size_t i = 0; i < c.hps.size(); ++i) {
            // The members outlive each round while the battle is built anew, so hit points lost to
            // the previous seed have to be restored.
            party->members[i]->stats->hp = c.hps[i];
            // A pop-up left from the previous seed would otherwise be taken for a new blow.
            party->members[i]->effects.clear();
        }
        Monster* monster = battle->monsters[0];
        monster->stats->timeBar = 100.0f;
        monster->takeTurn(party);
        for (size_t i = 0; i < c.hps.size(); ++i) {
            bool struck = popUpText(party->members[i]->effects, 1) != "";
            ASSERT_EQ(static_cast<int>(i) == c.struck, struck) << c.name << " member " << i << " seed " << seed;
        }
        // Striking empties the bar. A behaviour that picks nobody, such as 9, leaves it at 100.
        EXPECT_EQ(c.struck >= 0 ? 0.0f : 100.0f, monster->stats->timeBar) << c.name;
        // game.battle owns the battle, so the plain pointer is cleared along with it and the next
        // seed starts afresh.
        game.battle.reset();
        battle = nullptr;
    }
}

void PrintTo(const TargetRuleCase& c, std::ostream* out) { *out << casenames::fromText(c.name); }

// Equal hit points go to the earlier member: 30, 12, 12 gives index 1. Behaviours 1 and 2 skip
// members who are down while someone stands, so 30, 0, 12 gives index 2. With nobody eligible
// standing, the blow falls on index 0 for every seed, even under the random behaviours.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, TargetRule,
    ::testing::Values(TargetRuleCase{"fewest hp", 1, {30, 12, 12}, 0, 1},
                      TargetRuleCase{"fewest hp, second down", 1, {30, 0, 12}, 0, 2},
                      TargetRuleCase{"most hp, first down", 2, {0, 40, 40}, 1, 1},
                      TargetRuleCase{"most hp, nobody standing", 2, {0, 0, 0}, 0, 0},
                      TargetRuleCase{"leader", 3, {30, 40, 50}, 2, 2},
                      TargetRuleCase{"non-leader, only the leader stands", 4, {0, 0, 50}, 2, 0},
                      TargetRuleCase{"random, nobody standing", 0, {0, 0, 0}, 1, 0},
                      TargetRuleCase{"unknown behaviour", 9, {30, 40, 50}, 0, -1}));

TEST_F(BattleFixture, RandomNonLeaderSpreadsOverTheOthers) {
    addMember("Caspar", 50, 100);
    addMember("Melchior", 50, 100);
    addMember("Balthasar", 50, 100);
    party->setLeaderByIndex(1);
    MonsterType* type = addType(1, 1000, 4);
    type->stats->str = 30;
    startBattle({1});
    int hits[3] = {0, 0, 0};
    for (int seed = 0; seed < 300; ++seed) {
        srand(seed);
        for (Character* member : party->members) {
            member->stats->hp = 50;
            member->effects.clear();
        }
        battle->monsters[0]->takeTurn(party);
        for (int i = 0; i < 3; ++i) {
            if (popUpText(party->members[i]->effects, 1) != "") ++hits[i];
        }
    }
    EXPECT_EQ(0, hits[1]);
    // An even split of 300 turns gives each non-leader about 150 hits, so a limit of 100 allows
    // for chance yet still catches a lopsided choice.
    EXPECT_GT(hits[0], 100);
    EXPECT_GT(hits[2], 100);
}

// specialNext is decided at the end of a turn and used by the next one. The first turn is
// therefore plain even at full health, and the green bar announces the Special that follows.
TEST_F(BattleFixture, FreshBehaviourFiveOpensWithSpecialsUntilHurt) {
    addMember("Caspar", 1000, 1000);
    addType(1, 100, 5);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    EXPECT_EQ(0, monster->specialNext) << "every monster opens with a plain attack";
    monster->takeTurn(party);
    EXPECT_EQ("Attack!", popUpText(monster->effects, 0));
    EXPECT_EQ(1, monster->specialNext) << "at full health the bar turns green";
    monster->takeTurn(party);
    EXPECT_EQ("Special!", popUpText(monster->effects, 0));
    // The Special may cost the monster some of its own hit points, so the expected value depends
    // on whether more than 75 of its 100 remain.
    EXPECT_EQ(monster->stats->hp > 75 ? 1 : 0, monster->specialNext);
    monster->stats->hp = 75;
    monster->specialNext = 0;
    monster->takeTurn(party);
    EXPECT_EQ(0, monster->specialNext) << "at exactly three quarters no more Specials";
}

TEST_F(BattleFixture, BehaviourSixTurnsToSpecialsBelowAQuarter) {
    addMember("Caspar", 1000, 1000);
    addType(1, 100, 6);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    // A quarter of 100 is 25, and the rule is strictly below: 25 keeps plain attacks, 24 turns to
    // Specials.
    monster->stats->hp = 25;
    monster->takeTurn(party);
    EXPECT_EQ(0, monster->specialNext);
    monster->stats->hp = 24;
    monster->takeTurn(party);
    EXPECT_EQ(1, monster->specialNext);
}

TEST_F(BattleFixture, MonsterSpecialNeverBeatsItselfAndStatesNeverOverlap) {
    addMember("Caspar", 100000, 100000);
    addType(1, 100, 0);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    for (int hp = 1; hp <= 80; ++hp) {
        for (int seed = 0; seed < 100; ++seed) {
            srand(seed * 7 + hp);
            monster->stats->hp = hp;
            monster->specialNext = 1;
            // The remainder gives no state, haste or slow in turn, so no round starts with both
            // flags set and any overlap must come from takeTurn.
            monster->stats->hasteFlag = seed % 3 == 1;
            monster->stats->slowFlag = seed % 3 == 2;
            // Anger runs from -100 to 197 over the seeds, which covers both signs.
            monster->stats->battleCounter = seed * 3 - 100;
            monster->takeTurn(party);
            // A Special can hurt the monster that uses it, but has to leave it at least 1 hit
            // point, even when it starts with 1.
            ASSERT_GE(monster->stats->hp, 1) << "hp " << hp << " seed " << seed;
            ASSERT_FALSE(monster->stats->hasteFlag && monster->stats->slowFlag);
        }
    }
}

TEST_F(BattleFixture, MonsterWithoutAngerLosesItsStateAfterActing) {
    addMember("Caspar", 1000, 1000);
    addType(1, 100, 0);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    for (int seed = 0; seed < 100; ++seed) {
        srand(seed);
        monster->stats->hasteFlag = 1;
        monster->stats->barBonus = 0.5f;
        // Anger starts again from zero each round; left to add up over the seeds, it could grow
        // large enough to turn the monster.
        monster->stats->battleCounter = 0;
        monster->specialNext = 0;
        // Acting moves anger by -4..+14 before the roll: never enough to turn.
        monster->takeTurn(party);
        ASSERT_EQ(0, monster->stats->hasteFlag);
        ASSERT_EQ(0, monster->stats->slowFlag);
        ASSERT_EQ(0.0f, monster->stats->barBonus);
    }
}

TEST_F(BattleFixture, NegativeMonsterAngerCanStillTurn) {
    addMember("Caspar", 100000, 100000);
    addType(1, 100, 0);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    int turned = 0;
    for (int seed = 0; seed < 500; ++seed) {
        srand(seed);
        monster->stats->battleCounter = -400;
        monster->takeTurn(party);
        // Acting moves anger by 14 at most, so from -400 it cannot drift to 0. Finding 0 means the
        // monster turned and its counter was reset.
        if (monster->stats->battleCounter == 0) ++turned;
    }
    EXPECT_GT(turned, 300);
}

}  // namespace

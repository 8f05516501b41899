// Battle numbers with huge table values, the order of random draws, and the
// block and anger rules, each as a table.
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include "BattleFixture.h"
#include "game/battle/BlowRules.h"
#include "game/battle/RandomTerm.h"

namespace {

// Sums that would wrap an int hold at its ends instead (a wrapped sum turns a
// huge hit into a heal, a huge reward into a debt).
TEST(BattleArithmetic, RollsWithHugeStatisticsSaturate) {
    StatBlock huge;
    huge.str = INT_MAX;
    huge.def = INT_MAX;
    huge.clutch = INT_MAX;
    huge.luck = 50000;
    for (int seed = 0; seed < 200; ++seed) {
        srand(seed);
        EXPECT_GE(rollAttackDamage(huge), INT_MAX - 4);
        EXPECT_GE(rollSpecialDamage(huge), INT_MAX - 4);
        EXPECT_GE(rollBaseBlock(huge, INT_MAX), INT_MAX - 4);
        EXPECT_EQ(INT_MAX, rushedAmount(INT_MAX));
        EXPECT_LE(weakenedAmount(INT_MIN), INT_MIN / 2);
        huge.hasteFlag = 1;
        EXPECT_EQ(INT_MAX, blockForState(huge, INT_MAX));
        huge.hasteFlag = 0;
        huge.slowFlag = 1;
        EXPECT_LE(blockForState(huge, INT_MIN), INT_MIN / 8 * 7);
        huge.slowFlag = 0;
        EXPECT_GE(angerMoved(INT_MAX - 2, 1, 10), INT_MAX - 2);
        EXPECT_LE(angerMoved(INT_MIN + 2, 10, 1), INT_MIN + 2);
    }
}

TEST_F(BattleFixture, HugeBlowsRewardsAndLevelsSaturate) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 10);
    addType(2, 10);
    for (MonsterType* type : types) {
        type->stats->xp = INT_MAX;
        type->stats->price = INT_MAX;
    }
    startBattle({1, 2});
    EXPECT_EQ(INT_MAX, battle->xpReward);
    EXPECT_EQ(INT_MAX, battle->gpReward);

    // A blow of the largest size against the lowest defence: a hit, not a heal.
    member->stats->def = INT_MIN;
    member->takeBlow(INT_MAX);
    EXPECT_LT(member->stats->hp, 0);
    member->stats->hp = INT_MIN + 1;
    member->takeBlow(INT_MAX);
    EXPECT_EQ(INT_MIN, member->stats->hp);
    Monster& monster = *battle->monsters[0];
    monster.stats->def = INT_MIN;
    monster.takeBlow(INT_MAX);
    EXPECT_LT(monster.stats->hp, 0);
    monster.stats->battleCounter = INT_MAX;
    monster.taunted(10);
    EXPECT_EQ(INT_MAX, monster.stats->battleCounter);

    StatBlock& s = *member->stats;
    s.hp = 1;
    s.maxHp = s.maxMp = s.str = s.def = s.luck = s.clutch = INT_MAX;
    s.xp = 0;
    s.xpNext = INT_MAX;
    member->levelUp();
    for (int value : {s.maxHp, s.maxMp, s.str, s.def, s.luck, s.clutch, s.xpNext, s.hp})
        EXPECT_EQ(INT_MAX, value);
}

// A member's block against a blow of 100 (DEF 20, LUCK 0): 20 + guard, minus
// 0..4, plus 0..4; Weak takes an eighth and up to a quarter off, Rush adds as
// much. The lowest and highest block seen over many blows are the rule's.
TEST_F(BattleFixture, BlockWithGuardWeakAndRush) {
    enum State { Calm, Weak, Rush };
    struct Case {
        int guard;
        State state;
        int lowest, highest;
    } cases[] = {{0, Calm, 16, 24}, {10, Calm, 26, 34}, {0, Weak, 10, 21},
                 {10, Weak, 17, 30}, {0, Rush, 18, 33}, {10, Rush, 29, 46}};
    Character* member = addMember("Caspar", 50, 50);
    StatBlock& s = *member->stats;
    srand(5);
    for (const Case& c : cases) {
        SCOPED_TRACE("guard " + std::to_string(c.guard) + ", state " + std::to_string(c.state));
        int lowest = INT_MAX, highest = INT_MIN;
        for (int blow = 0; blow < 3000; ++blow) {
            s.def = 20;
            s.luck = 0;
            s.guard = c.guard;
            s.slowFlag = c.state == Weak;
            s.hasteFlag = c.state == Rush;
            s.hp = 1000;
            member->takeBlow(100);
            const int block = 100 - (1000 - s.hp);
            lowest = std::min(lowest, block);
            highest = std::max(highest, block);
        }
        EXPECT_EQ(c.lowest, lowest);
        EXPECT_EQ(c.highest, highest);
    }
}

// How each action moves the anger of whoever acts or is struck: down by
// 0..fall - 1, up by 0..rise - 1 (from 10, so no Weak or Rush intervenes).
TEST_F(BattleFixture, AngerChangePerAction) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000000);
    startBattle({1});
    Monster& monster = *battle->monsters[0];
    using Act = std::function<void()>;
    struct Case {
        const char* action;
        int* anger;
        Act act;
        int fall, rise;
    } cases[] = {
        {"member attacks", &member->stats->battleCounter, [&] { member->attack(&monster); }, 5, 15},
        {"member's Special", &member->stats->battleCounter, [&] { member->special(&monster); }, 5, 20},
        {"member taunts", &member->stats->battleCounter, [&] { member->taunt(); }, 15, 15},
        {"member defends", &member->stats->battleCounter, [&] { member->defend(); }, 5, 5},
        {"member blocks", &member->stats->battleCounter, [&] { member->takeBlow(0); }, 15, 5},
        {"monster attacks", &monster.stats->battleCounter, [&] {
             monster.specialNext = 0;
             monster.act(member);
         }, 5, 15},
        {"monster's Special", &monster.stats->battleCounter, [&] {
             monster.specialNext = 1;
             monster.act(member);
         }, 5, 20},
        {"monster blocks", &monster.stats->battleCounter, [&] { monster.takeBlow(0); }, 15, 5},
    };
    srand(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        int lowest = INT_MAX, highest = INT_MIN;
        for (int turn = 0; turn < 3000; ++turn) {
            member->stats->hp = member->stats->maxHp = 50;
            member->stats->def = 1000;  // blows are blocked: only the action's own change counts
            monster.stats->hp = monster.stats->maxHp = 1000000;
            monster.stats->def = 1000;
            member->stats->battleCounter = 10;
            monster.stats->battleCounter = 10;
            c.act();
            lowest = std::min(lowest, *c.anger - 10);
            highest = std::max(highest, *c.anger - 10);
        }
        EXPECT_EQ(-(c.fall - 1), lowest);
        EXPECT_EQ(c.rise - 1, highest);
    }
}

// The fall is drawn before the rise, whatever order a compiler would give
// the operands of one expression: a seed gives the same anger everywhere.
TEST(BattleArithmetic, AngerDrawsTheFallFirst) {
    for (int seed : {1, 2, 3, 42, 1000}) {
        srand(seed);
        const int fall = rand() % 15;
        const int rise = rand() % 5;
        srand(seed);
        EXPECT_EQ(30 - fall + rise, angerMoved(30, 15, 5)) << "seed " << seed;
    }
}

}  // namespace

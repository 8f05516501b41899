/*
 * Checks what battle actions do to hit points, time bars, anger and pop-ups, for party members and
 * monsters alike. Tests of chance seed rand() with each number of a fixed run, so a failure
 * repeats, and then compare ranges or shares with the expected ones. Tests with monsters first add
 * the member and the monster type, then start the battle with a list of type numbers, one per
 * monster.
 */
#include <cstdlib>
#include <set>

#include "BattleFixture.h"
#include "game/battle/BlowRules.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"

namespace {

struct DamageCase {
    int str, luck, clutch;
    bool special;
    // Both ends are included.
    int lowest, highest;
};

class DamageRange : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageRange, EveryValueInRangeOccursAndNoneOutside) {
    const DamageCase& c = GetParam();
    StatBlock attacker;
    attacker.str = c.str;
    attacker.luck = c.luck;
    attacker.clutch = c.clutch;
    std::set<int> seen;
    for (int seed = 0; seed < 20000; ++seed) {
        srand(seed);
        int d = c.special ? rollSpecialDamage(attacker) : rollAttackDamage(attacker);
        ASSERT_GE(d, c.lowest) << "seed " << seed;
        ASSERT_LE(d, c.highest) << "seed " << seed;
        seen.insert(d);
    }
    // With the bounds checked in the loop, the count alone proves that no value is missing: 6 to
    // 19 must give 14 different results.
    EXPECT_EQ(static_cast<size_t>(c.highest - c.lowest + 1), seen.size());
}

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << casenames::of("str", c.str, "luck", c.luck, "clutch", c.clutch, c.special ? "special" : "attack");
}

// Luck 4 adds 0 to 8 to the first row, so its top rises from 19 to 27. The special row runs from
// 30 - 4 = 26 to 30 + 22 + 9 = 61. With all statistics at zero a roll can be negative, down to -4.
INSTANTIATE_TEST_SUITE_P(Statistics, DamageRange,
                         ::testing::Values(DamageCase{10, 0, 20, false, 6, 19},   // 10 - 0..4 + 0..9
                                           DamageCase{10, 4, 20, false, 6, 27},   // + rand() % 9
                                           DamageCase{10, 2, 20, true, 26, 61},   // rand() % 23 + 30
                                           DamageCase{0, 0, 0, true, -4, 9}));

TEST_F(BattleFixture, AttackWithoutATargetKeepsTheTurn) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->timeBar = 100.0f;
    // Without a target the action must stop before it shows a pop-up, empties the bar or, for a
    // Special, takes hit points.
    member->attack(nullptr);
    EXPECT_EQ(100.0f, member->stats->timeBar);
    EXPECT_EQ("", popUpText(member->effects, 0));
    member->special(nullptr);
    EXPECT_EQ(50, member->stats->hp);
    EXPECT_EQ(100.0f, member->stats->timeBar);
}

TEST_F(BattleFixture, AttackStrikesTheMonsterAndEndsTheTurn) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->str = 200;
    addType(1, 1000);
    startBattle({1});
    member->stats->timeBar = 100.0f;
    member->attack(battle->monsters[0]);
    EXPECT_EQ("Attack!", popUpText(member->effects, 0));
    // At str 200 the roll is at least 196 by the ranges above; asking for a loss over 150 leaves
    // room for what the monster's side takes off.
    EXPECT_LT(battle->monsters[0]->stats->hp, 1000 - 150);
    EXPECT_EQ(0.0f, member->stats->timeBar);
}

struct SpecialCostCase {
    bool rush, weak;
    int numerator, denominator;  // the largest share of hp a Special may cost
};

// BattleFixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpecialCost : public BattleFixture, public ::testing::WithParamInterface<SpecialCostCase> {};

TEST_P(SpecialCost, NeverTakesItsUserDown) {
    Character* member = addMember("Caspar", 1, 500);
    addType(1, 100000);
    startBattle({1});
    for (int hp = 1; hp <= 60; ++hp) {
        for (int seed = 0; seed < 200; ++seed) {
            srand(seed);
            member->stats->hp = hp;
            member->stats->hasteFlag = GetParam().rush;
            member->stats->slowFlag = GetParam().weak;
            // State is set afresh for every Special so that nothing carries over from the one
            // before. Anger 0 cannot turn into Weak or Rush, as the AngerThreshold cases show.
            member->stats->battleCounter = 0;
            member->special(battle->monsters[0]);
            int lost = hp - member->stats->hp;
            ASSERT_GE(member->stats->hp, 1) << "hp " << hp << " seed " << seed;
            ASSERT_GE(lost, 0);
            // Multiplying both sides avoids rounding: at 3 hit points and a share of 1/2, a loss
            // of 1 passes (2 <= 3) and a loss of 2 fails (4 > 3).
            ASSERT_LE(lost * GetParam().denominator, hp * GetParam().numerator) << "hp " << hp;
        }
    }
}

void PrintTo(const SpecialCostCase& c, std::ostream* out) {
    *out << casenames::fromText(c.rush ? "rush" : c.weak ? "weak" : "neither rush nor weak");
}

INSTANTIATE_TEST_SUITE_P(States, SpecialCost,
                         ::testing::Values(SpecialCostCase{false, false, 1, 2}, SpecialCostCase{true, false, 7, 8},
                                           SpecialCostCase{false, true, 1, 2}));

TEST_F(BattleFixture, SpecialAtOneHitPointCostsNothingAndShowsZero) {
    Character* member = addMember("Caspar", 1, 50);
    addType(1, 1000);
    startBattle({1});
    member->special(battle->monsters[0]);
    EXPECT_EQ(1, member->stats->hp);
    // Pop-up 0 holds the name of the action and pop-up 1 the amount, which is shown even when it
    // is zero.
    EXPECT_EQ("0", popUpText(member->effects, 1));
    EXPECT_EQ("Special!", popUpText(member->effects, 0));
}

struct EscapeCase {
    int monsters;
    int percent;
};

class EscapeChance : public BattleFixture, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeChance, SucceedsAsOftenAsTheMonsterCountAllows) {
    addMember("Caspar", 50, 50);
    addType(1, 1000);
    // The parentheses matter: they make a list of that many ones, while braces would make a list
    // of two type numbers.
    startBattle(std::vector<int>(GetParam().monsters, 1));
    int successes = 0;
    const int tries = 20000;
    for (int seed = 0; seed < tries; ++seed) {
        srand(seed);
        // A successful escape leaves this set, so it is cleared before each try.
        battle->finished = false;
        battle->escape();
        if (battle->finished) ++successes;
    }
    // One point of tolerance is 200 of the 20000 tries: 34 percent accepts 6600 to 7000 successes.
    EXPECT_NEAR(GetParam().percent, successes * 100.0 / tries, 1.0);
    // The tolerance would let up to 200 successes pass as 0 percent, so an impossible escape is
    // checked exactly.
    if (GetParam().percent == 0) {
        EXPECT_EQ(0, successes);
    }
}

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << casenames::of("monsters", c.monsters); }

// Each further monster takes 10 points off the chance; from 4 percent at four monsters it stops at
// 0 for five.
INSTANTIATE_TEST_SUITE_P(Counts, EscapeChance,
                         ::testing::Values(EscapeCase{1, 34}, EscapeCase{2, 24}, EscapeCase{3, 14}, EscapeCase{4, 4},
                                           EscapeCase{5, 0}));

TEST_F(BattleFixture, FailedEscapeEmptiesEveryMembersBar) {
    Character* chooser = addMember("Caspar", 50, 50);
    Character* waiting = addMember("Melchior", 50, 50);
    addType(1, 1000);
    // Five monsters make escape impossible, so the failure is certain without choosing a seed.
    startBattle({1, 1, 1, 1, 1});
    chooser->stats->timeBar = 100.0f;
    waiting->stats->timeBar = 100.0f;
    battle->escape();
    EXPECT_FALSE(battle->finished);
    EXPECT_EQ(0.0f, chooser->stats->timeBar);
    EXPECT_EQ(0.0f, waiting->stats->timeBar);
}

TEST_F(BattleFixture, TauntAtLuckTenPushesEveryBarBackAndAngersEveryMonster) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->luck = 10;
    addType(1, 1000);
    startBattle({1, 1, 1});
    for (int seed = 0; seed < 300; ++seed) {
        srand(seed);
        std::vector<int> angerBefore;
        for (Monster* monster : battle->monsters) {
            monster->stats->timeBar = 50.0f;
            // Anger is not reset between seeds, so each taunt is measured against the value just
            // before it.
            angerBefore.push_back(monster->stats->battleCounter);
        }
        battle->tauntAll(member);
        for (size_t i = 0; i < battle->monsters.size(); ++i) {
            const StatBlock& s = *battle->monsters[i]->stats;
            // The bar starts at 50, so ending at 0 or below shows that the push reached this
            // monster. At luck 10 no taunt may fail.
            ASSERT_LE(s.timeBar, 0.0f);
            ASSERT_GE(s.timeBar, -99.0f);
            ASSERT_GE(s.battleCounter - angerBefore[i], 5);
            ASSERT_LE(s.battleCounter - angerBefore[i], 29);
        }
    }
    EXPECT_EQ("Taunt!", popUpText(member->effects, 1));
}

TEST_F(BattleFixture, TauntAtLowLuckPushesBackAboutAThirdOfTheTime) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->luck = 2;
    addType(1, 1000);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    int pushed = 0;
    for (int seed = 0; seed < 10000; ++seed) {
        srand(seed);
        monster->stats->timeBar = 50.0f;
        monster->taunted(member->stats->luck);
        // The bar is put back to 50 each time, so only a taunt that worked leaves it at 0 or
        // below.
        if (monster->stats->timeBar <= 0.0f) ++pushed;
    }
    // Dividing by 100 turns a count out of 10000 into a percentage.
    EXPECT_NEAR(35.0, pushed / 100.0, 1.5);
}

TEST_F(BattleFixture, DefendHealsAtMostASeventhAndCapsAtMaximum) {
    Character* member = addMember("Caspar", 10, 70);
    member->stats->def = 20;
    std::set<int> heals;
    for (int seed = 0; seed < 500; ++seed) {
        srand(seed);
        // Starting at 10 of 70 leaves room for the largest heal, so the cap cannot hide a roll.
        member->stats->hp = 10;
        member->defend();
        heals.insert(member->stats->hp - 10);
        ASSERT_GE(member->stats->guard, 2);
        // With def 20 the guard ranges from 2 to 22.
        ASSERT_LE(member->stats->guard, 22);
        ASSERT_EQ(0.0f, member->stats->timeBar);
    }
    // A seventh of the maximum 70 is 10, and every heal from 0 to 10 must occur.
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), heals);

    bool sawCut = false;
    for (int seed = 0; seed < 200; ++seed) {
        srand(seed);
        // At full health the hit points cannot rise, so only the pop-up can show what was rolled.
        member->stats->hp = 70;
        member->defend();
        ASSERT_EQ(70, member->stats->hp);
        if (popUpText(member->effects, 1) != "0") sawCut = true;
    }
    EXPECT_TRUE(sawCut) << "the rolled amount is shown even when the cap cuts it";
}

TEST_F(BattleFixture, WeakBlowAgainstHighDefenceIsBlocked) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->def = 20;
    for (int seed = 0; seed < 200; ++seed) {
        srand(seed);
        member->takeBlow(5);
        // A blocked blow takes no hit points and leaves the hit flag at 0, for every seed.
        ASSERT_EQ(50, member->stats->hp);
        ASSERT_EQ("Block!", popUpText(member->effects, 1));
        ASSERT_EQ(0, member->stats->hitFlag);
    }
}

TEST_F(BattleFixture, BlowThatPassesTheBlockHurtsAndFlags) {
    Character* member = addMember("Caspar", 500, 500);
    tickCounter = 42;
    // No seed is set, so the loss must stay within 4 of the blow for any roll. The tick of the hit
    // is copied from tickCounter.
    member->takeBlow(100);
    EXPECT_EQ(1, member->stats->hitFlag);
    EXPECT_EQ(42, member->stats->hitTick);
    int lost = 500 - member->stats->hp;
    EXPECT_GE(lost, 96);
    EXPECT_LE(lost, 104);
    EXPECT_EQ(std::to_string(lost), popUpText(member->effects, 1));
}

TEST_F(BattleFixture, BeatenMonsterTakesNothingMore) {
    addType(1, 10);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    // Zero or less counts as beaten; a further blow neither lowers the value nor shows a pop-up.
    monster->stats->hp = -3;
    monster->takeBlow(500);
    EXPECT_EQ(-3, monster->stats->hp);
    EXPECT_EQ("", popUpText(monster->effects, 1));
}

struct AngerCase {
    int anger;
    bool canTurn;
};

class AngerThreshold : public BattleFixture, public ::testing::WithParamInterface<AngerCase> {};

TEST_P(AngerThreshold, WeakOrRushNeedsAngerAboveFiftyOne) {
    Character* member = addMember("Caspar", 50, 50);
    int weak = 0, rush = 0;
    const int tries = 4000;
    for (int seed = 0; seed < tries; ++seed) {
        srand(seed);
        // Only the anger is set again here. The counts below rely on endTurn itself clearing the
        // Weak or Rush of the turn before.
        member->stats->battleCounter = GetParam().anger;
        member->endTurn();
        ASSERT_FALSE(member->stats->slowFlag && member->stats->hasteFlag);
        if (member->stats->slowFlag) {
            ++weak;
            // Exact comparison works because 0.5 has an exact float form.
            ASSERT_EQ(-0.5f, member->stats->barBonus);
            ASSERT_EQ(0, member->stats->battleCounter);
        }
        if (member->stats->hasteFlag) {
            ++rush;
            ASSERT_EQ(0.5f, member->stats->barBonus);
        }
    }
    // Leaves before the shares are worked out: with no turns counted, the last one would divide
    // zero by zero.
    if (!GetParam().canTurn) {
        EXPECT_EQ(0, weak + rush);
        return;
    }
    // Anger 100 gives 49 / 100 = 0.49 and anger 300 gives 249 / 300 = 0.83. Of the turns that
    // change state, about 49 in 100 become Weak.
    double expected = (GetParam().anger - 51.0) / GetParam().anger;
    EXPECT_NEAR(expected, (weak + rush) / static_cast<double>(tries), 0.03);
    EXPECT_NEAR(0.49, weak / static_cast<double>(weak + rush), 0.04);
}

void PrintTo(const AngerCase& c, std::ostream* out) { *out << casenames::of("anger", c.anger); }

// 51 is the last value that can never turn, and negative anger behaves like none.
INSTANTIATE_TEST_SUITE_P(Anger, AngerThreshold,
                         ::testing::Values(AngerCase{0, false}, AngerCase{51, false}, AngerCase{-80, false},
                                           AngerCase{100, true}, AngerCase{300, true}));

TEST_F(BattleFixture, WeakAndRushChangeAttackDamage) {
    StatBlock attacker;
    attacker.str = 40;
    long normal = 0, weak = 0, rush = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        srand(seed);
        int d = rollAttackDamage(attacker);
        normal += d;
        // Both changes apply to the same roll, so the sums differ only by the rules: on average
        // Weak must fall below three quarters of normal and Rush rise above five quarters.
        weak += weakenedAmount(d);
        rush += rushedAmount(d);
    }
    EXPECT_LT(weak, normal * 3 / 4);
    EXPECT_GT(rush, normal * 5 / 4);
}

}  // namespace

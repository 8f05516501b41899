#include "game/battle/BlowRules.h"

#include <climits>
#include <cstdlib>

#include "game/battle/RandomTerm.h"
#include "common/SaturatingSum.h"
#include "game/data/StatBlock.h"

// Every sum here saturates: table values may be as large as an int holds.
// Each random draw is a statement of its own, so a seed gives the same
// numbers whatever order a compiler evaluates an expression in.

namespace {
// d - (0..4) + (0..upTo - 1): the spread every roll ends with.
int spread(int d, int downRange, int upRange) {
    const int down = randomModulo(downRange);
    d = saturatingDifference(d, down);
    const int up = randomModulo(upRange);
    return saturatingSum(d, up);
}
}  // namespace

int rollAttackDamage(const StatBlock& attacker) {
    const int d = saturatingSum(randomModulo(cappedSquare(attacker.luck) / 2 + 1), attacker.str);
    return spread(d, 5, 10);
}

int rollSpecialDamage(const StatBlock& attacker) {
    const int k = attacker.clutch;
    const int range = saturatingSum(saturatingSum(cappedSquare(attacker.luck) / 2, k), 1);
    const int d = saturatingSum(saturatingSum(randomModulo(range), k), attacker.str);
    return spread(d, 5, 10);
}

int weakenedAmount(int amount) {
    const int cut = randomModulo(amount / 2 + 1);
    return saturatingDifference(saturatingDifference(amount, amount / 4), cut);
}

int rushedAmount(int amount) {
    const int extra = randomModulo(amount / 2 + 1);
    return saturatingSum(saturatingSum(amount, amount / 4), extra);
}

Strike strikeInState(const StatBlock& striker, int rolled) {
    if (striker.slowFlag) return {"Weak!", weakenedAmount(rolled)};
    if (striker.hasteFlag) return {"Rush!", rushedAmount(rolled)};
    return {"Attack!", rolled};
}

int specialCostInState(const StatBlock& striker, int cost) {
    if (striker.slowFlag) cost = weakenedAmount(cost);
    if (striker.hasteFlag) cost = rushedAmount(cost);
    return cost < 0 ? 0 : cost;
}

int rollBaseBlock(const StatBlock& defender, int guard) {
    const int luckPart = randomModulo(cappedSquare(defender.luck) + 1);
    const int block = saturatingSum(saturatingSum(luckPart, defender.def), guard);
    return spread(block, 5, 5);
}

int blockForState(const StatBlock& defender, int block) {
    if (!defender.slowFlag && !defender.hasteFlag) return block;
    const int change = randomModulo(block / 4 + 1);
    if (defender.slowFlag) return saturatingDifference(saturatingDifference(block, block / 8), change);
    return saturatingSum(saturatingSum(block, block / 8), change);
}

int angerMoved(int anger, int downRange, int upRange) { return spread(anger, downRange, upRange); }

void angerAfterBlock(StatBlock& defender) {
    defender.battleCounter = angerMoved(defender.battleCounter, 15, 5);
}

// m = net / maxHp * 200 + 1 in floating point, truncated. A block without
// maximum hit points counts as having lost them all; the share is held to
// what an int can carry.
void angerAfterHurt(StatBlock& defender, int net) { angerAfterHurt(defender, net, defender.maxHp); }

void angerAfterHurt(StatBlock& defender, int net, int maxHp) {
    int r = rand();
    double share = maxHp > 0 ? static_cast<double>(net) / maxHp : 1.0;
    double m = share * 200.0 + 1.0;
    if (m > INT_MAX) m = INT_MAX;
    if (m < 1.0) m = 1.0;
    int modulus = static_cast<int>(m);
    const int calming = randomModulo(4);
    defender.battleCounter = saturatingDifference(saturatingSum(defender.battleCounter, r % modulus), calming);
}

bool rollAngerState(StatBlock& stats) {
    int anger = stats.battleCounter;
    if (anger == 0 || randomModulo(anger) <= 50) return false;
    if (rand() % 100 > 50) {
        stats.slowFlag = 1;
        stats.hasteFlag = 0;
        stats.barBonus = -0.5f;
    } else {
        stats.hasteFlag = 1;
        stats.slowFlag = 0;
        stats.barBonus = 0.5f;
    }
    stats.battleCounter = 0;
    return true;
}

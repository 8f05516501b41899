#include "game/battle/BlowRules.h"

#include <climits>
#include <cstdlib>

#include "game/battle/RandomTerm.h"
#include "game/party/StatBlock.h"

int rollAttackDamage(const StatBlock& attacker) {
    int d = randomModulo(cappedSquare(attacker.luck) / 2 + 1) + attacker.str;
    d -= randomModulo(5);
    d += randomModulo(10);
    return d;
}

int rollSpecialDamage(const StatBlock& attacker) {
    int k = attacker.clutch;
    int d = randomModulo(cappedSquare(attacker.luck) / 2 + k + 1) + k + attacker.str;
    d -= randomModulo(5);
    d += randomModulo(10);
    return d;
}

int weakenedAmount(int amount) { return amount - amount / 4 - randomModulo(amount / 2 + 1); }

int rushedAmount(int amount) { return amount + amount / 4 + randomModulo(amount / 2 + 1); }

int rollBaseBlock(const StatBlock& defender, int guard) {
    int block = randomModulo(cappedSquare(defender.luck) + 1) + defender.def + guard;
    block -= randomModulo(5);
    block += randomModulo(5);
    return block;
}

int blockForState(const StatBlock& defender, int block) {
    if (defender.slowFlag) return block - block / 8 - randomModulo(block / 4 + 1);
    if (defender.hasteFlag) return block + block / 8 + randomModulo(block / 4 + 1);
    return block;
}

void angerAfterBlock(StatBlock& defender) {
    defender.battleCounter = defender.battleCounter - randomModulo(15) + randomModulo(5);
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
    defender.battleCounter = defender.battleCounter + r % modulus - randomModulo(4);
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

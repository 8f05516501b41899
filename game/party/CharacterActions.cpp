// The commands a member gives in battle and the blows it takes.
#include <cstdio>
#include <cstdlib>

#include "game/battle/BlowRules.h"
#include "game/battle/RandomTerm.h"
#include "game/party/BlowTarget.h"
#include "game/party/Character.h"
#include "common/SaturatingSum.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"

namespace {
const int actionWordTicks = 100;
const int numberTicks = 60;

// Numbers go to slot 1, so a Special's cost does not take the slot of its word.
void showNumber(Character* member, int value, int colour, int duration) {
    char number[16];
    snprintf(number, sizeof number, "%d", value);
    member->showPopUp(1, number, colour, duration);
}
}  // namespace

void Character::attack(BlowTarget* target) {
    StatBlock& s = *stats;
    int d = rollAttackDamage(effectiveStats());
    // Without a target the member keeps its full bar and its turn.
    if (!target) return;
    // Must come before endTurn(), which clears the slow and haste flags in s.
    const Strike strike = strikeInState(s, d);
    showPopUp(0, strike.word, colour::red, actionWordTicks);
    target->takeBlow(strike.damage);
    endTurn();
    // Changed after endTurn() has made its anger roll, so this move counts only at the next turn's
    // end.
    s.battleCounter = angerMoved(s.battleCounter, 5, 15);
}

// Costs up to half the member's current hit points (seven eighths in Rush),
// never all of them.
void Character::special(BlowTarget* target) {
    if (!target) return;
    StatBlock& s = *stats;
    showPopUp(0, "Special!", colour::green, actionWordTicks);
    int d = rollSpecialDamage(effectiveStats());
    // With d at 40, slow takes off 0 to 20 and haste adds 0 to 20.
    if (s.slowFlag) d = saturatingDifference(d, randomModulo(d / 2 + 1));
    if (s.hasteFlag) d = saturatingSum(d, randomModulo(d / 2 + 1));
    target->takeBlow(d);
    int h = s.hp / 2;
    // Two separate draws: the first only decides, the second is the cost. With 40 hp, h is 20; a
    // first draw of 20 costs the full 20, a lower one leads to a fresh draw from 0 to 20.
    int cost = randomModulo(h + 1) < h ? randomModulo(h + 1) : h;
    if (cost < 0) cost = 0;
    cost = specialCostInState(s, cost);
    s.hp = saturatingDifference(s.hp, cost);
    showNumber(this, cost, colour::red, actionWordTicks);
    endTurn();
    s.battleCounter = angerMoved(s.battleCounter, 5, 20);
}

void Character::taunt() {
    showPopUp(1, "Taunt!", colour::cyan, actionWordTicks);
    // Unlike the other commands, this moves the counter before endTurn(), so the roll there
    // already uses it.
    stats->battleCounter = angerMoved(stats->battleCounter, 15, 15);
    endTurn();
}

void Character::defend() {
    StatBlock& s = *stats;
    // Comes first because it zeroes the barBonus and guard set below.
    endTurn();
    const StatBlock worn = effectiveStats();
    s.barBonus = static_cast<float>(-0.01 * randomModulo(10));
    int heal = randomModulo(worn.maxHp / 7 + 1);
    s.hp = saturatingSum(s.hp, heal);
    showNumber(this, heal, colour::green, numberTicks);
    if (s.hp > worn.maxHp) s.hp = worn.maxHp;
    // With a worn DEF of 40 guard is 4 to 44, and it lasts until the next endTurn().
    s.guard = saturatingSum(randomModulo(saturatingSum(worn.def, 1)), worn.def / 10);
    s.battleCounter = angerMoved(s.battleCounter, 5, 5);
}

void Character::endTurn() {
    StatBlock& s = *stats;
    s.timeBar = 0.0f;
    s.barBonus = 0.0f;
    // Cleared before the anger roll, so that the roll starts from neither state.
    s.slowFlag = 0;
    s.hasteFlag = 0;
    s.guard = 0;
    if (s.battleCounter > 0) rollAngerState(s);
}

void Character::takeBlow(int raw) {
    StatBlock& s = *stats;
    const StatBlock worn = effectiveStats();
    int block = blockForState(s, rollBaseBlock(worn, worn.guard));
    int net = saturatingDifference(raw, block);
    if (net <= 0) {
        net = 0;
        angerAfterBlock(s);
        showPopUp(1, "Block!", colour::white, numberTicks);
    } else {
        s.hitFlag = 1;
        s.hitTick = tickCounter;
        showNumber(this, net, colour::white, numberTicks);
        // Runs before the hit points fall, so it gets s.hp as it was before the blow.
        angerAfterHurt(s, net, worn.maxHp);
    }
    s.hp = saturatingDifference(s.hp, net);
}

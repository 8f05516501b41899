/*
 * Carries out a monster's prepared action and applies blows and taunts that reach it. An action
 * empties the bar, rolls raw damage by the shared blow rules, hands it to the member and then
 * moves the monster's anger; a Special also costs the monster hit points. An incoming blow loses
 * the block first, and what remains changes both anger and hit points.
 */
#include <cstdio>

#include "game/battle/BlowRules.h"
#include "game/battle/Monster.h"
#include "game/battle/RandomTerm.h"
#include "game/party/Character.h"
#include "common/SaturatingSum.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Music.h"

namespace {
const int actionWordTicks = 100;
const int numberTicks = 60;
}  // namespace

void Monster::act(Character* member) {
    stats->timeBar = 0.0f;
    if (specialNext == 0) {
        attackMember(member);
    } else {
        specialOnMember(member);
    }
}

void Monster::attackMember(Character* member) {
    StatBlock& s = *stats;
    const Strike strike = strikeInState(s, rollAttackDamage(s));
    showPopUp(0, strike.word, colour::red, actionWordTicks);
    member->takeBlow(strike.damage);
    s.battleCounter = angerMoved(s.battleCounter, 5, 15);
}

// The striker's state alters only the cost here, not the blow. Even in Rush the cost cannot finish
// a monster that still has hit points: at 100 it is at most 50, rushed at most 50 + 12 + 25 = 87.
void Monster::specialOnMember(Character* member) {
    StatBlock& s = *stats;
    showPopUp(0, "Special!", colour::green, actionWordTicks);
    member->takeBlow(rollSpecialDamage(s));
    const int cost = specialCostInState(s, specialSelfDamage());
    s.hp = saturatingDifference(s.hp, cost);
    char number[16];
    snprintf(number, sizeof number, "%d", cost);
    showPopUp(1, number, colour::red, actionWordTicks);
    s.battleCounter = angerMoved(s.battleCounter, 5, 20);
}

// A draw is rand() % (h + 1) - rand() % (t + 1) with h = hp / 2, t = hp / 3;
// a pick keeps a draw below h by drawing afresh, else takes h. One pick
// decides whether the cost is 0; a second, fresh pick is the cost.
int Monster::specialSelfDamage() const {
    int h = stats->hp / 2;
    int t = stats->hp / 3;
    auto draw = [h, t]() {
        // A statement of its own, since the order of two calls within one subtraction is not fixed
        // and a seed could then give other numbers.
        int u = randomModulo(h + 1);
        return u - randomModulo(t + 1);
    };
    auto pick = [h, &draw]() { return draw() < h ? draw() : h; };
    if (pick() < 0) return 0;
    // May still be negative; specialCostInState raises that to 0.
    return pick();
}

void Monster::takeBlow(int raw) {
    StatBlock& s = *stats;
    int block = rollBaseBlock(s, 0);
    // A beaten monster still fading takes nothing: the roll is discarded.
    if (s.hp <= 0) return;
    int net = saturatingDifference(raw, blockForState(s, block));
    if (net <= 0) {
        net = 0;
        angerAfterBlock(s);
        showPopUp(1, "Block!", colour::white, numberTicks);
    } else {
        char number[16];
        snprintf(number, sizeof number, "%d", net);
        showPopUp(1, number, colour::white, numberTicks);
        // Losing 25 of 100 hit points gives a modulus of 51, so anger rises by 0 to 50, less 0 to
        // 3.
        angerAfterHurt(s, net);
        playSoundEffect(game.hitSound);
    }
    s.hp = saturatingDifference(s.hp, net);
    if (s.hp <= 0) playSoundEffect(game.dieSound);
}

void Monster::taunted(int luck) {
    // Luck is held to -100..100 before multiplying, so it cannot overflow. The chance of success
    // is p + 35 in 100: luck 3 or less gives 35, luck 5 gives 50, luck 10 makes it certain.
    // Success sets the bar between 0 and -99; anger rises by 5 to 29 either way.
    int p = 10 * (luck > 100 ? 100 : (luck < -100 ? -100 : luck)) - 35;
    if (p < 0) p = 0;
    if (p > 100) p = 100;
    if (rand() % 100 < p + 35) stats->timeBar = static_cast<float>(-(rand() % 100));
    stats->battleCounter = saturatingSum(stats->battleCounter, rand() % 25 + 5);
}

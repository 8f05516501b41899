#pragma once

struct StatBlock;

// Rules shared by blows to members and to monsters, and by the attacks of both.

// A plain attack's raw damage: rand() % (L * L / 2 + 1) + STR, minus 0..4, plus 0..9.
int rollAttackDamage(const StatBlock& attacker);
// A Special's raw damage: rand() % (L * L / 2 + K + 1) + K + STR, minus 0..4, plus 0..9.
int rollSpecialDamage(const StatBlock& attacker);
// Weak takes a quarter and up to a half more off; Rush adds as much.
int weakenedAmount(int amount);
int rushedAmount(int amount);
// A plain attack as the striker's state leaves it: the word shown over the
// striker ("Attack!", "Weak!" or "Rush!") and the rolled damage, weakened or
// rushed.
struct Strike {
    const char* word;
    int damage;
};
Strike strikeInState(const StatBlock& striker, int rolled);
// What a Special costs its striker in its state: weakened or rushed, never
// below 0.
int specialCostInState(const StatBlock& striker, int cost);
// The block against a blow: rand() % (L * L + 1) + DEF + guard, minus 0..4, plus 0..4.
int rollBaseBlock(const StatBlock& defender, int guard);
// Then an eighth and up to a quarter less when Weak, as much more in Rush.
int blockForState(const StatBlock& defender, int block);
// Anger falls by 0..downRange - 1, then rises by 0..upRange - 1, in that
// order of draws; every action changes anger this way.
int angerMoved(int anger, int downRange, int upRange);
// Anger after a blow: a blocked one calms a little; one that passes angers
// in proportion to the share of the maximum hit points lost.
void angerAfterBlock(StatBlock& defender);
void angerAfterHurt(StatBlock& defender, int net);
// The same against a given maximum (a member's maximum with its worn gear).
void angerAfterHurt(StatBlock& defender, int net, int maxHp);
// The end-of-turn anger roll: at anger A > 50, a (A - 51) in A chance of
// Weak (49 in 100) or Rush. Returns true when a state was set.
bool rollAngerState(StatBlock& stats);

#pragma once

#include <vector>

class Party;
struct MonsterGroup;

enum class Result { Won, Lost, Escaped, TimedOut };

struct BattleOutcome {
    Result result = Result::TimedOut;
    int ticks = 0;         // logic ticks from the first update to the end
    int damageTaken = 0;   // hit points the members lost (blows and Special costs)
    int levelsGained = 0;  // summed over the members
    int hpLeft = 0;        // the party's hit points at the end
    int maxHp = 0;         // the party's maximum hit points at the end
};

// Fights one battle with the real battle code, pressing keys the way a plain
// player would: every ready member attacks the first monster, except that a
// member under 30 % of its hit points defends. The reward box is closed once
// every level-up owed has been taken.
BattleOutcome runBattle(Party* party, const MonsterGroup& group, int maxTicks);

// Picks one of the groups as a random encounter does: each draws
// rand() % weight and the greatest draw wins, the earlier on a tie.
const MonsterGroup* drawGroup(const std::vector<const MonsterGroup*>& groups);

#pragma once

#include <vector>

#include "PersonAtBattle.h"

struct MonsterGroup;

enum class Result { Won, Lost, Escaped, TimedOut };

struct BattleOutcome {
    Result result = Result::TimedOut;
    int ticks = 0;         // logic ticks from the first update to the end
    int damageTaken = 0;   // hit points the members lost (blows and Special costs)
    int levelsGained = 0;  // summed over the members
    int hpLeft = 0;        // the party's hit points at the end
    int maxHp = 0;         // the party's maximum hit points at the end
    int itemsUsed = 0;     // consumables the party used
    int xpPerMember = 0;   // the experience each standing member got
};

// Fights one battle with the real battle code, the keys pressed by a
// PersonAtBattle of the style. The game's party (game.party) fights.
BattleOutcome runBattle(const MonsterGroup& group, int maxTicks, const PlayerStyle& style);

// Picks one of the groups as a random encounter does: each draws
// rand() % weight and the greatest draw wins, the earlier on a tie.
const MonsterGroup* drawGroup(const std::vector<const MonsterGroup*>& groups);

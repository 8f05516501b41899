#pragma once

#include <vector>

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

// How the simulated player answers. A person needs a moment before each
// command: reactionTicks pass after a member's command box opens before the
// first key of its command; each further key of the same command (a target,
// an item, who takes it) follows stepTicks after the last was let go. Every
// key is held for holdTicks, as a person's press is.
struct PlayerStyle {
    int reactionTicks = 90;
    int stepTicks = 10;
    int holdTicks = 9;
};

// Fights one battle with the real battle code, pressing keys the way a plain
// player would: a member under 30 % of its hit points is given a healing item
// when the party has one (the most hurt member first), a hurt member without
// items defends, everyone else attacks the first monster. The reward box is
// closed once every level-up owed has been taken. The game's party
// (game.party) fights.
BattleOutcome runBattle(const MonsterGroup& group, int maxTicks, const PlayerStyle& style);

// Picks one of the groups as a random encounter does: each draws
// rand() % weight and the greatest draw wins, the earlier on a tie.
const MonsterGroup* drawGroup(const std::vector<const MonsterGroup*>& groups);

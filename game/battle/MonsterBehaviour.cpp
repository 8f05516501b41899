/*
 * Runs a monster's whole turn: picks a member by behaviour number, acts, decides whether the next
 * action is a Special, and rolls for Weak or Rush. The choice made at the end of one turn is
 * carried in specialNext until the next, so the prepared action can be shown on the bar meanwhile.
 */
#include <climits>
#include <cstdlib>

#include "game/battle/BlowRules.h"
#include "game/battle/Monster.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"

// Whom a monster strikes, by its behaviour number. Null means no target: the
// monster skips its action.
namespace {

Character* firstMember(Party* party) { return party->members.empty() ? nullptr : party->members[0]; }

// Each standing member draws 0 to 99 and the highest wins; on a tie the earlier one stays. Draws
// of 40, 72 and 72 pick the second member. If nobody scores above 0, the first member is taken,
// even when down.
Character* randomMember(Party* party) {
    Character* choice = nullptr;
    int best = 0;
    for (Character* member : party->members) {
        int score = member->isDown() ? 0 : rand() % 100;
        if (score > best) {
            best = score;
            choice = member;
        }
    }
    return choice ? choice : firstMember(party);
}

Character* weakestMember(Party* party) {
    Character* choice = nullptr;
    int lowest = INT_MAX;
    for (Character* member : party->members) {
        if (!member->isDown() && member->stats->hp < lowest) {
            lowest = member->stats->hp;
            choice = member;
        }
    }
    return choice ? choice : firstMember(party);
}

Character* strongestMember(Party* party) {
    Character* choice = nullptr;
    int highest = 0;
    for (Character* member : party->members) {
        if (!member->isDown() && member->stats->hp > highest) {
            highest = member->stats->hp;
            choice = member;
        }
    }
    return choice ? choice : firstMember(party);
}

// The leader and downed members score 0 without a draw. As that beats the starting -1, the first
// in the list is taken when nobody scores higher; an empty list gives the leader.
Character* randomNonLeader(Party* party) {
    Character* choice = party->leader;
    int best = -1;
    for (Character* member : party->members) {
        int score = (member->isDown() || member == party->leader) ? 0 : rand() % 100;
        if (score > best) {
            best = score;
            choice = member;
        }
    }
    return choice;
}

Character* chooseTarget(int behaviour, Party* party) {
    if (!party) return nullptr;
    switch (behaviour) {
        // Behaviours 5 and 6 aim like 0 and differ only in when they prepare a Special.
        case 0:
        case 5:
        case 6:
            return randomMember(party);
        case 1:
            return weakestMember(party);
        case 2:
            return strongestMember(party);
        case 3:
            return party->leader;
        case 4:
            return randomNonLeader(party);
        default:
            return nullptr;
    }
}

// A maximum of 0 or less counts as no health, which avoids the division and puts the monster below
// every threshold.
double healthShare(const StatBlock& stats) {
    return stats.maxHp > 0 ? static_cast<double>(stats.hp) / stats.maxHp : 0.0;
}

}  // namespace

// The order matters: act reads the specialNext that prepareNextAction then overwrites, and the
// blow uses the Weak or Rush state that endOfTurnRoll may clear.
void Monster::takeTurn(Party* party) {
    Character* member = chooseTarget(behaviour, party);
    if (member) act(member);
    prepareNextAction();
    endOfTurnRoll();
}

// Behaviours 0 to 4 prepare a Special 9 times in 100; 5 while above three
// quarters of its hit points; 6 once below a quarter.
void Monster::prepareNextAction() {
    if (behaviour >= 0 && behaviour <= 4) {
        specialNext = rand() % 100 > 90 ? 1 : 0;
    } else if (behaviour == 5) {
        specialNext = healthShare(*stats) > 0.75 ? 1 : 0;
    } else if (behaviour == 6) {
        specialNext = healthShare(*stats) < 0.25 ? 1 : 0;
    }
}

// A state lasts until the end of the monster's next turn unless this roll sets one afresh; the
// early return keeps a newly set state from being wiped.
void Monster::endOfTurnRoll() {
    if (rollAngerState(*stats)) return;
    stats->slowFlag = 0;
    stats->hasteFlag = 0;
    stats->barBonus = 0.0f;
}

/*
 * Plays the party's side of a battle by feeding key presses and releases to the game. On each tick
 * pressKeys first lets go a key that is due, then waits out the reaction or step time and asks
 * nextKey what the battle's phase calls for. The goal is settled once per command by choose, and
 * nextKey steers the menus towards it, turning to an attack when the healing falls through. The
 * tick passed in must rise from call to call, and letGo must follow the last one.
 */
#include "PersonAtBattle.h"

#include <allegro.h>

#include <vector>

#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/InputEvents.h"

namespace {

// The bit 0x80 marks a release, so the game receives a whole press within one tick.
void tap(int scancode) {
    receiveKeyEvent(scancode);
    receiveKeyEvent(scancode | 0x80);
}

// A member at level 99 owes nothing however much experience it holds; otherwise pressKeys would
// never close the reward box.
bool levelUpsOwed(const Party& party) {
    for (const Character* member : party.members) {
        if (member->stats->xp >= member->stats->xpNext && member->stats->level < 99) return true;
    }
    return false;
}

double healthShare(const Character* member) {
    int most = member->maxHp();
    return most > 0 ? static_cast<double>(member->stats->hp) / most : 0.0;
}

}  // namespace

// Waits the reaction time when a command box opens, then presses the keys of
// one command one after another.
void PersonAtBattle::pressKeys(const Battle& battle, Party& party, int now) {
    // With a hold of 9 and a step of 10, a key pressed at tick 100 is let go at 109 and the next
    // one follows at 119.
    if (heldKey >= 0) {
        if (now < releaseTick) return;
        receiveKeyEvent(heldKey | 0x80);
        heldKey = -1;
        nextKeyTick = now + style.stepTicks;
    }
    // The reward box closes on an Enter pressed after the victory.
    if (battle.phase == Victory) {
        if (!levelUpsOwed(party) && now % 2 == 0) tap(KEY_ENTER);
        return;
    }
    const Character* member = battle.activeMember;
    // A null member is stored too, so when the same member's box opens again later the reaction
    // wait starts afresh.
    if (member != served) {
        served = member;
        boxOpenedTick = now;
        started = false;
    }
    if (!member) return;
    if (!started) {
        if (now - boxOpenedTick < style.reactionTicks) return;
        choose(party, member);
        started = true;
    } else if (now < nextKeyTick) {
        return;
    }
    int code = nextKey(battle);
    // No key fits this phase; nothing is held, so the next tick asks again.
    if (code < 0) return;
    heldKey = code;
    releaseTick = now + style.holdTicks;
    receiveKeyEvent(code);
}

void PersonAtBattle::letGo() {
    if (heldKey >= 0) receiveKeyEvent(heldKey | 0x80);
    heldKey = -1;
}

// The herb that best fills the gap: the smallest that fills it, else the largest.
Item* PersonAtBattle::bestHealer(const Party& party, const Character* member) {
    int gap = member->maxHp() - member->stats->hp;
    Item* best = nullptr;
    for (Item* item : party.distinctConsumables()) {
        if (!item->bonuses || item->bonuses->hp <= 0) continue;
        int amount = item->bonuses->hp;
        if (!best) {
            best = item;
            continue;
        }
        int bestAmount = best->bonuses->hp;
        bool fills = amount >= gap, bestFills = bestAmount >= gap;
        // For a gap of 40, herbs of 30, 50 and 100 give the 50; for a gap of 120 they give the
        // 100.
        if ((fills && (!bestFills || amount < bestAmount)) || (!fills && !bestFills && amount > bestAmount))
            best = item;
    }
    return best;
}

void PersonAtBattle::choose(Party& party, const Character* member) {
    healTarget = nullptr;
    // The fallen are passed over, and on equal shares the earlier member stays. With a maximum of
    // 100, 29 points count as hurt and 30 do not.
    for (Character* candidate : party.members) {
        if (candidate->stats->hp <= 0 || healthShare(candidate) >= 0.3) continue;
        if (!healTarget || healthShare(candidate) < healthShare(healTarget)) healTarget = candidate;
    }
    healItem = healTarget ? bestHealer(party, healTarget) : nullptr;
    if (healTarget && healItem) {
        goal = Goal::Heal;
    } else if (healthShare(member) < 0.3) {
        goal = Goal::Defend;
    } else {
        goal = Goal::Attack;
    }
}

int PersonAtBattle::nextKey(const Battle& battle) {
    switch (battle.phase) {
        case Command:
            return goal == Goal::Heal ? KEY_I : (goal == Goal::Defend ? KEY_D : KEY_A);
        case Target:
            return KEY_ENTER;
        case ItemChoice: {
            if (goal != Goal::Heal) return KEY_Q;
            std::vector<Item*> items = battle.battleItems();
            // One step per call: with the cursor at 0 and the item at index 2, the keys are Down,
            // Down, Enter.
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i] != healItem) continue;
                if (static_cast<int>(i) == battle.itemCursor) return KEY_ENTER;
                return static_cast<int>(i) > battle.itemCursor ? KEY_DOWN : KEY_UP;
            }
            goal = Goal::Attack;  // the item ran out meanwhile
            return KEY_Q;
        }
        case UserChoice:
            // The Heal goal implies that choose set both pointers, so the target can be used here.
            if (goal != Goal::Heal || !healTarget->wouldGainFrom(healItem)) {
                goal = Goal::Attack;
                return KEY_Q;
            }
            return battle.itemUser == healTarget ? KEY_ENTER : KEY_RIGHT;
        default:
            return -1;
    }
}

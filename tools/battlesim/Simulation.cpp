#include "Simulation.h"

#include <allegro.h>

#include <cstdlib>
#include <memory>

#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {

void releaseAll() {
    for (int i = 0; i < KEY_MAX; ++i) key[i] = 0;
}

bool levelUpsOwed(const Party& party) {
    for (const Character* member : party.members) {
        if (member->stats->xp >= member->stats->xpNext && member->stats->level < 99) return true;
    }
    return false;
}

int sumLevels(const Party& party) {
    int sum = 0;
    for (const Character* member : party.members) sum += member->stats->level;
    return sum;
}

double healthShare(const Character* member) {
    int most = member->maxHp();
    return most > 0 ? static_cast<double>(member->stats->hp) / most : 0.0;
}

enum class Goal { Attack, Heal, Defend };

// The simulated person: waits its reaction time when a command box opens,
// then presses the keys of one command one after another.
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(const PlayerStyle& style) : style(style) {}

    void pressKeys(const Battle& battle, Party& party, int now) {
        releaseAll();
        if (heldKey >= 0) {
            if (now < releaseTick) {
                key[heldKey] = 1;
                return;
            }
            heldKey = -1;
            nextKeyTick = now + style.stepTicks;
        }
        // The reward box closes on an Enter pressed after the victory, so an
        // Enter still held from the last blow is let go first.
        if (battle.phase == Victory) {
            if (!levelUpsOwed(party) && now % 2 == 0) key[KEY_ENTER] = 1;
            return;
        }
        const Character* member = battle.activeMember;
        if (member != served) {
            served = member;
            boxOpenedTick = now;
            started = false;
        }
        if (!member) return;
        if (!started) {
            if (now - boxOpenedTick < style.reactionTicks) return;
            choose(battle, party, member);
            started = true;
        } else if (now < nextKeyTick) {
            return;
        }
        int code = nextKey(battle);
        if (code < 0) return;
        heldKey = code;
        releaseTick = now + style.holdTicks;
        key[code] = 1;
    }

private:
    PlayerStyle style;
    const Character* served = nullptr;
    int boxOpenedTick = 0;
    bool started = false;
    int heldKey = -1;
    int releaseTick = 0;
    int nextKeyTick = 0;
    Goal goal = Goal::Attack;
    Character* healTarget = nullptr;
    Item* healItem = nullptr;

    // The herb that best fills the gap: the smallest that fills it, else the largest.
    static Item* bestHealer(const Party& party, const Character* member) {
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
            if ((fills && (!bestFills || amount < bestAmount)) || (!fills && !bestFills && amount > bestAmount))
                best = item;
        }
        return best;
    }

    void choose(const Battle& battle, Party& party, const Character* member) {
        healTarget = nullptr;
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
        (void)battle;
    }

    int nextKey(const Battle& battle) {
        switch (battle.phase) {
            case Command:
                return goal == Goal::Heal ? KEY_I : (goal == Goal::Defend ? KEY_D : KEY_A);
            case Target:
                return KEY_ENTER;
            case ItemChoice: {
                if (goal != Goal::Heal) return KEY_Q;
                std::vector<Item*> items = battle.battleItems();
                for (size_t i = 0; i < items.size(); ++i) {
                    if (items[i] != healItem) continue;
                    if (static_cast<int>(i) == battle.itemCursor) return KEY_ENTER;
                    return static_cast<int>(i) > battle.itemCursor ? KEY_DOWN : KEY_UP;
                }
                goal = Goal::Attack;  // the item ran out meanwhile
                return KEY_Q;
            }
            case UserChoice:
                if (goal != Goal::Heal || !healTarget->wouldGainFrom(healItem)) {
                    goal = Goal::Attack;
                    return KEY_Q;
                }
                return battle.itemUser == healTarget ? KEY_ENTER : KEY_RIGHT;
            default:
                return -1;
        }
    }
};

int carriedItems(const Party& party) { return static_cast<int>(party.consumables.size()); }

}  // namespace

BattleOutcome runBattle(const MonsterGroup& group, int maxTicks, const PlayerStyle& style) {
    BattleOutcome outcome;
    Party* party = game.party.get();
    game.tutorialPending = false;
    game.state = InBattle;
    int levelsBefore = sumLevels(*party);
    int itemsBefore = carriedItems(*party);
    std::vector<int> xpBefore;
    for (const Character* member : party->members) xpBefore.push_back(member->stats->xp);
    SimulatedPlayer player(style);
    std::vector<int> lastHp;
    for (const Character* member : party->members) lastHp.push_back(member->stats->hp);
    game.battle = std::make_unique<Battle>(group);
    Battle* battle = game.battle.get();
    while (outcome.ticks < maxTicks) {
        player.pressKeys(*battle, *party, tickCounter + 1);
        tickCounter += 1;
        outcome.ticks += 1;
        battle->update();
        for (size_t i = 0; i < party->members.size(); ++i) {
            int hp = party->members[i]->stats->hp;
            if (hp < lastHp[i]) outcome.damageTaken += lastHp[i] - (hp < 0 ? 0 : hp);
            lastHp[i] = hp < 0 ? 0 : hp;
        }
        if (game.state == PartyDead) {
            outcome.result = Result::Lost;
            break;
        }
        if (battle->isFinished()) {
            outcome.result = battle->phase == Victory ? Result::Won : Result::Escaped;
            break;
        }
    }
    releaseAll();
    game.battle.reset();
    outcome.levelsGained = sumLevels(*party) - levelsBefore;
    outcome.itemsUsed = itemsBefore - carriedItems(*party);
    for (size_t i = 0; i < party->members.size(); ++i) {
        int gained = party->members[i]->stats->xp - xpBefore[i];
        if (gained > outcome.xpPerMember) outcome.xpPerMember = gained;
    }
    for (const Character* member : party->members) {
        outcome.hpLeft += member->stats->hp > 0 ? member->stats->hp : 0;
        outcome.maxHp += member->stats->maxHp;
    }
    return outcome;
}

const MonsterGroup* drawGroup(const std::vector<const MonsterGroup*>& groups) {
    const MonsterGroup* chosen = groups.front();
    int best = -1;
    for (const MonsterGroup* group : groups) {
        int draw = group->weight > 0 ? rand() % group->weight : 0;
        if (draw > best) {
            best = draw;
            chosen = group;
        }
    }
    return chosen;
}

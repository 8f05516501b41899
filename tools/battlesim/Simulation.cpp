/*
 * Fights a battle to its end on the global game object and measures what it cost the party.
 * Levels, items, experience and hit points are noted before the first tick and compared
 * afterwards, while damage is summed tick by tick. The party keeps its changes when runBattle
 * returns, so a caller who wants a fresh one must replace game.party.
 */
#include "Simulation.h"

#include <allegro.h>

#include <cstdlib>
#include <memory>

#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

namespace {

int sumLevels(const Party& party) {
    int sum = 0;
    for (const Character* member : party.members) sum += member->stats->level;
    return sum;
}

int carriedItems(const Party& party) { return static_cast<int>(party.consumables.size()); }

}  // namespace

BattleOutcome runBattle(const MonsterGroup& group, int maxTicks, const PlayerStyle& style) {
    BattleOutcome outcome;
    Party* party = game.party.get();
    game.tutorialPending = false;
    // Clears a PartyDead left by an earlier battle, which would end this one after its first tick.
    game.state = InBattle;
    int levelsBefore = sumLevels(*party);
    int itemsBefore = carriedItems(*party);
    std::vector<int> xpBefore;
    for (const Character* member : party->members) xpBefore.push_back(member->stats->xp);
    PersonAtBattle player(style);
    std::vector<int> lastHp;
    for (const Character* member : party->members) lastHp.push_back(member->stats->hp);
    game.battle = std::make_unique<Battle>(group);
    Battle* battle = game.battle.get();
    while (outcome.ticks < maxTicks) {
        // The keys must arrive before beginTick and the update; the player is given the number
        // this tick is about to get.
        player.pressKeys(*battle, *party, tickCounter + 1);
        tickCounter += 1;
        input.beginTick();
        outcome.ticks += 1;
        battle->update();
        for (size_t i = 0; i < party->members.size(); ++i) {
            int hp = party->members[i]->stats->hp;
            // Overkill is not counted: a fall from 12 to -5 adds 12. Healing only raises the mark
            // for the next tick.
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
    player.letGo();
    game.battle.reset();
    outcome.levelsGained = sumLevels(*party) - levelsBefore;
    outcome.itemsUsed = itemsBefore - carriedItems(*party);
    for (size_t i = 0; i < party->members.size(); ++i) {
        int gained = party->members[i]->stats->xp - xpBefore[i];
        // The greatest gain is kept, so a member who got less does not lower it.
        if (gained > outcome.xpPerMember) outcome.xpPerMember = gained;
    }
    for (const Character* member : party->members) {
        outcome.hpLeft += member->stats->hp > 0 ? member->stats->hp : 0;
        outcome.maxHp += member->stats->maxHp;
    }
    return outcome;
}

// The list must not be empty. A group of weight 0 draws 0, which still beats the starting -1, so
// it can be chosen.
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

#include "Simulation.h"

#include <allegro.h>

#include <cstdlib>

#include "game/battle/Battle.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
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

void pressKeys(const Battle& battle, const Party& party) {
    releaseAll();
    if (battle.phase == Victory) {
        if (!levelUpsOwed(party)) key[KEY_ENTER] = 1;
        return;
    }
    const Character* member = battle.activeMember;
    if (!member) return;
    if (battle.phase == Target) {
        key[KEY_A] = 1;
        return;
    }
    bool hurt = member->stats->hp * 10 < member->stats->maxHp * 3;
    key[hurt ? KEY_D : KEY_A] = 1;
}

int sumLevels(const Party& party) {
    int sum = 0;
    for (const Character* member : party.members) sum += member->stats->level;
    return sum;
}

}  // namespace

BattleOutcome runBattle(Party* party, const MonsterGroup& group, int maxTicks) {
    BattleOutcome outcome;
    game.party = party;
    game.tutorialPending = false;
    game.state = InBattle;
    int levelsBefore = sumLevels(*party);
    std::vector<int> lastHp;
    for (const Character* member : party->members) lastHp.push_back(member->stats->hp);
    Battle* battle = new Battle(group);
    game.battle = battle;
    while (outcome.ticks < maxTicks) {
        pressKeys(*battle, *party);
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
    delete battle;
    game.battle = nullptr;
    outcome.levelsGained = sumLevels(*party) - levelsBefore;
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

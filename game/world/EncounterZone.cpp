/*
 * Tests whether a tile lies in the zone and starts a fight there with a group picked by random
 * draws against the groups' weights.
 */
#include "game/world/EncounterZone.h"

#include <allegro.h>

#include <cstdlib>

#include "game/battle/BattleStart.h"
#include "game/data/MonsterGroup.h"

bool EncounterZone::contains(int col, int row) const {
    return left <= col && col <= right && top <= row && row <= bottom;
}

MonsterGroup* EncounterZone::chooseGroup() const {
    MonsterGroup* chosen = nullptr;
    // Below the least draw, so that a lone group drawing 0 is still chosen.
    int best = -1;
    for (MonsterGroup* group : groups) {
        // A weight below 1 cannot be drawn against; such a group draws 0.
        const int draw = group->weight > 0 ? rand() % group->weight : 0;
        if (draw > best) {
            best = draw;
            chosen = group;
        }
    }
    return chosen;
}

void EncounterZone::startBattle() const {
    MonsterGroup* group = chooseGroup();
    if (group) beginBattle(group, "./data/music/battle.mid");
}

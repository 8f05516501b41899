/*
 * Scores gear as a single whole number and picks the party member who gains most by swapping it
 * in, without equipping anything.
 */
#include "game/party/BestWearer.h"

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"

int gearScore(const Item* item) {
    if (!item || !item->bonuses) return 0;
    const StatBlock& b = *item->bonuses;
    // Each division truncates: 7 maxHp adds 1.
    return b.str + b.def + b.mdef / 2 + 2 * b.luck + static_cast<int>(b.speed * 200) + b.maxHp / 4 + b.maxMp / 10;
}

Character* bestWearerOf(const Party& party, const Item& item) {
    if (!isEquipmentKind(item.kind)) return nullptr;
    Character* best = nullptr;
    int bestGain = 0;
    for (Character* member : party.members) {
        Item** slot = member->slotFor(item.kind);
        if (!slot || !item.canBeUsedBy(member)) continue;
        // An empty slot scores 0, so there the item's full score is the gain.
        const int gain = gearScore(&item) - gearScore(*slot);
        if (gain > bestGain) {
            best = member;
            bestGain = gain;
        }
    }
    return best;
}

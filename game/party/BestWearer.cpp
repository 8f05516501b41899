#include "game/party/BestWearer.h"

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/ItemKind.h"
#include "game/party/Party.h"
#include "game/party/StatBlock.h"

int gearScore(const Item* item) {
    if (!item || !item->bonuses) return 0;
    const StatBlock& b = *item->bonuses;
    return b.str + b.def + b.mdef + b.luck + (b.maxHp + b.maxMp) / 5 + static_cast<int>(b.speed * 100.0f + 0.5f);
}

Character* bestWearerOf(const Party& party, const Item& item) {
    if (!isEquipmentKind(item.kind)) return nullptr;
    Character* best = nullptr;
    int bestGain = 0;
    for (Character* member : party.members) {
        Item** slot = member->slotFor(item.kind);
        if (!slot) continue;
        const int gain = gearScore(&item) - gearScore(*slot);
        if (gain > bestGain) {
            best = member;
            bestGain = gain;
        }
    }
    return best;
}

/*
 * Decides what to buy and what to wear by a greedy search over gearScore. Both planPurchases and
 * betterGearCarried start from wornScores, take the pair of piece and member with the greatest
 * gain, note the new score as worn and search again until nothing gains. The results are only
 * lists; Pilot carries them out through the game's keys, in the order given.
 */
#include "Purchases.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"

namespace {

// A kind missing here would count as an empty slot, since looking up an absent key in Worn yields
// 0.
constexpr int slotKinds[] = {Weapon, Armour, Helmet, Shield, Accessory};

// Worn gear, as a player remembers it while choosing: member and kind to score.
using Worn = std::map<std::pair<const Character*, int>, int>;

// An empty slot, or a kind for which the member has no slot, scores 0, so a piece needs a positive
// score to fill it.
Worn wornScores(const Party& party) {
    Worn worn;
    for (Character* member : party.members)
        for (int kind : slotKinds) {
            Item** slot = member->slotFor(kind);
            worn[{member, kind}] = slot && *slot ? gearScore(*slot) : 0;
        }
    return worn;
}

int healersCarried(const Party& party) {
    int count = 0;
    for (const Item* item : party.consumables)
        if (isHealer(item)) ++count;
    return count;
}

// The healer a player stocks up on: the strongest that costs at most a tenth
// of the gold, else the cheapest.
Item* healerToBuy(const std::vector<Item*>& stock, int gold) {
    Item* chosen = nullptr;
    for (Item* item : stock) {
        if (!isHealer(item)) continue;
        const bool cheapEnough = item->price() * 10 <= gold;
        // The first healer is taken at any price, so a stock with healers never yields null.
        if (!chosen) {
            chosen = item;
        } else if (cheapEnough && item->bonuses->hp > chosen->bonuses->hp) {
            chosen = item;
        } else if (chosen->price() * 10 > gold && item->price() < chosen->price()) {
            // Replaces a choice that costs too much. With 500 gold the limit is 50: a healer at 80
            // seen first gives way to one at 40, even a weaker one.
            chosen = item;
        }
    }
    return chosen;
}

}  // namespace

bool isHealer(const Item* item) {
    return item && item->kind == Consumable && item->bonuses && item->bonuses->hp > 0 && item->bonuses->maxHp == 0;
}

std::vector<Purchase> planPurchases(const Party& party, const std::vector<Item*>& stock, int gold) {
    std::vector<Purchase> plan;
    Worn worn = wornScores(party);
    Item* healer = healerToBuy(stock, gold);
    // With 2 carried and room for 3, min(6 - 2, 3) gives 3; carrying more than 6 gives 0, not a
    // negative count.
    const int healersLacking = std::max(0, std::min(healersKept - healersCarried(party), party.itemRoom()));
    // At most 30 % of the gold is held back: with 1000 gold and 4 lacking, a price of 50 reserves
    // 200, a price of 100 only 300.
    const int reserve = healer ? std::min(healer->price() * healersLacking, gold * 3 / 10) : 0;
    int gearRoom = party.equipmentRoom();
    for (;;) {
        Purchase best;
        int bestGain = 0;
        for (Item* item : stock) {
            if (!isEquipmentKind(item->kind) || item->price() > gold - reserve) continue;
            for (Character* member : party.members) {
                if (!item->canBeUsedBy(member)) continue;
                const int gain = gearScore(item) - worn[{member, item->kind}];
                // On equal gain the cheaper piece wins. The gain > 0 test also protects best.item,
                // which is null until a first gain is found.
                if (gain > bestGain || (gain == bestGain && gain > 0 && item->price() < best.item->price())) {
                    bestGain = gain;
                    best = {item, member};
                }
            }
        }
        if (!best.item || gearRoom <= 0) break;
        plan.push_back(best);
        gold -= best.item->price();
        worn[{best.wearer, best.item->kind}] = gearScore(best.item);
        // The piece taken off stays in the pack until it is sold.
        gearRoom -= 1;
    }
    // The reserve is released here, so healers may use all the gold that is left.
    for (int i = 0; healer && i < healersLacking && healer->price() <= gold; ++i) {
        plan.push_back({healer, nullptr});
        gold -= healer->price();
    }
    return plan;
}

std::vector<Change> betterGearCarried(const Party& party) {
    std::vector<Change> changes;
    Worn worn = wornScores(party);
    // A copy of the pointers, so the erase below leaves the party's bag untouched.
    std::vector<Item*> carried = party.weapons;
    carried.insert(carried.end(), party.armourPieces.begin(), party.armourPieces.end());
    for (;;) {
        Change best;
        size_t bestIndex = 0;
        int bestGain = 0;
        for (size_t i = 0; i < carried.size(); ++i)
            for (Character* member : party.members) {
                if (!carried[i]->canBeUsedBy(member)) continue;
                const int gain = gearScore(carried[i]) - worn[{member, carried[i]->kind}];
                if (gain > bestGain) {
                    bestGain = gain;
                    best = {member, carried[i]};
                    bestIndex = i;
                }
            }
        if (!best.item) return changes;
        changes.push_back(best);
        worn[{best.wearer, best.item->kind}] = gearScore(best.item);
        carried.erase(carried.begin() + static_cast<long>(bestIndex));
    }
}

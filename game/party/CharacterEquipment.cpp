#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/ItemKind.h"

Item** Character::slotFor(int kind) {
    switch (kind) {
        case Weapon: return &weapon;
        case Armour: return &armour;
        case Helmet: return &helmet;
        case Shield: return &shield;
        case Accessory: return &accessory;
        default: return nullptr;
    }
}

void Character::equipIntoSlot(Item* item) {
    if (!item) return;
    Item** slot = slotFor(item->kind);
    if (slot) *slot = item;
}

void Character::equipById(int id) { equipIntoSlot(findItem(id)); }

bool Character::isWearing(const Item* item) const {
    if (!item) return false;
    return weapon == item || armour == item || helmet == item || shield == item ||
           accessory == item;
}

Item* Character::quickItem(int index) const {
    if (index < 0 || index > 2) return nullptr;
    return quickItems[index];
}

void Character::setQuickItem(int index, Item* item) {
    if (index < 0 || index > 2) return;
    quickItems[index] = item;
}

void Character::clearQuickItem(const Item* item) {
    for (Item*& quick : quickItems)
        if (quick == item) quick = nullptr;
}

namespace {

void addBonuses(StatBlock& block, const Item* item) {
    if (item && item->bonuses) block += *item->bonuses;
}

}  // namespace

// Worn equipment never changes the base block: this is what the status screen shows.
StatBlock Character::effectiveStats() const {
    StatBlock block = *stats;
    for (const Item* worn : {weapon, armour, helmet, shield, accessory}) addBonuses(block, worn);
    return block;
}

// The candidate takes the place of whatever is worn in its slot.
StatBlock Character::previewStats(const Item* candidate) const {
    if (!candidate) return effectiveStats();
    StatBlock block = *stats;
    for (const Item* worn : {weapon, armour, helmet, shield, accessory})
        if (worn && worn->kind != candidate->kind) addBonuses(block, worn);
    addBonuses(block, candidate);
    return block;
}

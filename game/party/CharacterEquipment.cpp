#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"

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

// Gear raises the maxima; a member has one pool of hit and magic points, so
// the HP and MP columns of worn gear never add to the current values.
void addGear(StatBlock& block, const Item* item) {
    if (!item || !item->bonuses) return;
    const int32_t hp = block.hp;
    const int32_t mp = block.mp;
    block += *item->bonuses;
    block.hp = hp;
    block.mp = mp;
}

void holdToMaxima(StatBlock& block) {
    if (block.hp > block.maxHp) block.hp = block.maxHp;
    if (block.mp > block.maxMp) block.mp = block.maxMp;
}

bool isGear(const Item* item) { return item->kind >= Weapon && item->kind <= Accessory; }

}  // namespace

// Worn equipment never changes the base block: this is what the status
// screen shows and what battles use.
StatBlock Character::effectiveStats() const {
    StatBlock block = *stats;
    for (const Item* worn : {weapon, armour, helmet, shield, accessory}) addGear(block, worn);
    holdToMaxima(block);
    return block;
}

int Character::maxHp() const { return effectiveStats().maxHp; }

int Character::maxMp() const { return effectiveStats().maxMp; }

void Character::holdPointsToMaxima() {
    const StatBlock shown = effectiveStats();
    if (stats->hp > shown.maxHp) stats->hp = shown.maxHp;
    if (stats->mp > shown.maxMp) stats->mp = shown.maxMp;
}

// A candidate piece of gear takes the place of whatever is worn in its slot;
// a consumable shows what using it would leave, never above the maxima.
StatBlock Character::previewStats(const Item* candidate) const {
    if (!candidate) return effectiveStats();
    StatBlock block = *stats;
    for (const Item* worn : {weapon, armour, helmet, shield, accessory})
        if (worn && worn->kind != candidate->kind) addGear(block, worn);
    if (isGear(candidate)) {
        addGear(block, candidate);
    } else if (candidate->bonuses) {
        StatBlock effect = *candidate->bonuses;
        effect.level = 0;  // using an item never raises the level
        block += effect;
    }
    holdToMaxima(block);
    return block;
}

// An item that would change none of the member's numbers (a herb at full
// health) would only be wasted.
bool Character::wouldGainFrom(const Item* item) const {
    if (!item || isGear(item)) return false;
    const StatBlock now = effectiveStats();
    const StatBlock after = previewStats(item);
    return after.hp != now.hp || after.mp != now.mp || after.maxHp != now.maxHp || after.maxMp != now.maxMp ||
           after.str != now.str || after.def != now.def || after.luck != now.luck || after.speed != now.speed ||
           after.xp != now.xp;
}

// The party's carried items: capacity, adding, buying, selling, using and
// equipping, and the de-duplicated views the menus list.
#include <algorithm>
#include <iterator>
#include <limits>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"

namespace {

// Takes out the last entry of the item and closes the gap: a stack's first
// entry, which gives it its place in the lists the menus show, goes last, so
// a stack keeps its place while copies remain.
bool removeOne(std::vector<Item*>& list, const Item* item) {
    auto found = std::find(list.rbegin(), list.rend(), item);
    if (found == list.rend()) return false;
    list.erase(std::next(found).base());
    return true;
}

void appendDistinct(std::vector<Item*>& view, const std::vector<Item*>& list) {
    for (Item* item : list)
        if (std::find(view.begin(), view.end(), item) == view.end()) view.push_back(item);
}

}  // namespace

bool Party::itemsFull() const { return itemRoom() <= 0; }

bool Party::equipmentFull() const { return equipmentRoom() <= 0; }

int Party::itemRoom() const { return 6 * memberCount() - static_cast<int>(consumables.size()); }

// Worn items count against the limit as well as carried ones.
int Party::equipmentRoom() const {
    int used = static_cast<int>(weapons.size() + armourPieces.size());
    for (const Character* member : members)
        for (const Item* worn : {member->weapon, member->armour, member->helmet, member->shield,
                                 member->accessory})
            if (worn) ++used;
    return 5 * memberCount() - used;
}

// Gold needs no room; anything that is neither consumable nor gear has none.
int Party::roomFor(const Item* item) const {
    if (!item) return 0;
    if (item->kind == Gold) return 1 << 30;
    if (item->kind == Consumable) return std::max(itemRoom(), 0);
    if (isEquipmentKind(item->kind)) return std::max(equipmentRoom(), 0);
    return 0;
}

int Party::count(const Item* item) const {
    if (!item) return 0;
    int total = 0;
    for (const std::vector<Item*>* list : {&consumables, &weapons, &armourPieces})
        total += static_cast<int>(std::count(list->begin(), list->end(), item));
    return total;
}

// No capacity test here: treasure and scripted gifts ask itemsFull or
// equipmentFull first.
void Party::add(Item* item) {
    if (!item) return;
    if (item->kind == Gold) {
        if (item->goldFlag) addGold(item->price());
    } else if (item->kind == Consumable) {
        consumables.push_back(item);
    } else if (item->kind == Weapon) {
        weapons.push_back(item);
    } else if (isEquipmentKind(item->kind)) {
        armourPieces.push_back(item);
    }
}

void Party::addById(int id) { add(findItem(id)); }

void Party::buy(Item* item) {
    if (!item) return;
    const long long after = static_cast<long long>(gold) - item->price();
    if (after < 0) return;
    gold = static_cast<int>(std::min<long long>(after, std::numeric_limits<int>::max()));
    add(item);
}

void Party::sell(Item* item) {
    if (!item) return;
    if (removeOne(consumables, item) || removeOne(weapons, item) || removeOne(armourPieces, item))
        addGold(item->price() / 2);
}

// A consumable's statistics join the user's base block; hit and magic points
// stop at the maxima. Its level is left out: an item's level is the record
// default of 1 and using a potion must not raise the user's level.
void Party::use(Character* character, Item* item) {
    if (!character || !item) return;
    if (!removeOne(consumables, item)) return;
    if (count(item) <= 0)
        for (Character* member : members) member->clearQuickItem(item);
    if (!item->bonuses) return;
    StatBlock effect = *item->bonuses;
    effect.level = 0;
    *character->stats += effect;
    character->holdPointsToMaxima();
}

Item* Party::equip(Character* character, Item* item) {
    if (!item) return nullptr;
    if (!character || !isEquipmentKind(item->kind)) return item;
    if (!removeOne(weapons, item) && !removeOne(armourPieces, item)) return item;
    Item** slot = character->slotFor(item->kind);
    Item* old = *slot;
    if (old) (old->kind == Weapon ? weapons : armourPieces).push_back(old);
    *slot = item;
    character->holdPointsToMaxima();
    return old;
}

std::vector<Item*> Party::distinctConsumables() const {
    std::vector<Item*> view;
    appendDistinct(view, consumables);
    return view;
}

// An item every member already wears is left out: nobody could put it on.
std::vector<Item*> Party::distinctEquipment() const {
    std::vector<Item*> view;
    if (members.empty()) return view;
    std::vector<Item*> carried;
    appendDistinct(carried, weapons);
    appendDistinct(carried, armourPieces);
    for (Item* item : carried) {
        const bool everyoneWears = std::all_of(members.begin(), members.end(),
                                               [item](const Character* m) { return m->isWearing(item); });
        if (!everyoneWears) view.push_back(item);
    }
    return view;
}

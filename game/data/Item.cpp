/*
 * Keeps what an item grants in a StatBlock of its own, which also holds the item's name and price.
 * The table's columns are written into that block one at a time, and the usableBy bits decide who
 * may use the item.
 */
#include "game/data/Item.h"

#include <cstring>

#include "game/party/Character.h"
#include "game/data/StatBlock.h"
#include "game/shell/Bitmaps.h"

// The block is allocated here and freed in the destructor, so the other methods use it without a
// null check.
Item::Item() : bonuses(new StatBlock) {}

Item::~Item() {
    destroyBitmapIfAny(icon);
    delete bonuses;
}

// The item table's numbered columns; column 100 marks a gold pickup.
void Item::setBonus(int column, int value) {
    switch (column) {
        case 0: bonuses->hp = value; break;
        case 1: bonuses->maxHp = value; break;
        case 2: bonuses->mp = value; break;
        case 3: bonuses->maxMp = value; break;
        case 4: bonuses->str = value; break;
        case 5: bonuses->def = value; break;
        case 6: bonuses->guard = value; break;
        case 7: bonuses->mdef = value; break;
        case 8: bonuses->luck = value; break;
        case 9:
        case 10: bonuses->clutch = value; break;
        // The table gives speed in hundredths: 150 becomes 1.5.
        case 11: bonuses->speed = static_cast<float>(value * 0.01); break;
        case 100:
            bonuses->price = value;
            goldFlag = true;
            break;
        default: break;
    }
}

void Item::drawIcon(BITMAP* bitmap, int x, int y) const {
    if (icon && bitmap) draw_sprite(bitmap, icon, x, y);
}

// Names are compared exactly: "caspar" is not Caspar.
bool Item::canBeUsedBy(const Character* character) const {
    if (!character || !character->stats) return false;
    const char* name = character->stats->name;
    // One bit for each name, so values add up: a usableBy of 5 (1 + 4) admits Caspar and Balthasar
    // but not Melchior, and 0 admits nobody.
    return ((usableBy & 1) && strcmp(name, "Caspar") == 0) ||
           ((usableBy & 2) && strcmp(name, "Melchior") == 0) ||
           ((usableBy & 4) && strcmp(name, "Balthasar") == 0);
}

const char* Item::name() const { return bonuses->name; }

int Item::price() const { return bonuses->price; }

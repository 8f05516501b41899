/*
 * Numbers the item kinds so that wearable ones form one run, 3 to 6.
 */
#pragma once

enum ItemKind {
    Gold = 0,
    Consumable = 1,
    Weapon = 2,
    Armour = 3,
    Helmet = 4,
    Shield = 5,
    Accessory = 6
};

inline bool isEquipmentKind(int kind) { return kind >= Weapon && kind <= Accessory; }

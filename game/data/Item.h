#pragma once

#include <allegro.h>

#include <string>

struct StatBlock;
class Character;

// One catalogue entry of the item table; the catalogue owns it.
class Item {
public:
    int kind = 0;                  // ItemKind
    StatBlock* bonuses = nullptr;  // owned: what using or wearing the item adds
    int id = 0;
    std::string description;
    bool goldFlag = false;
    BITMAP* icon = nullptr;  // owned
    int usableBy = 0;        // bit 1 Caspar, bit 2 Melchior, bit 4 Balthasar

    Item();
    ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    void setBonus(int column, int value);
    void drawIcon(BITMAP* bitmap, int x, int y) const;
    bool canBeUsedBy(const Character* character) const;
    const char* name() const;
    int price() const;
};

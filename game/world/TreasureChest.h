#pragma once

class Item;
class Sprite;

// The chests' sheet: column 0 closed, column 1 opened.
inline constexpr const char* treasurePicture = "./data/images/treasure.bmp";

// A chest on a tile of a map area holding one catalogue item. Opened chests
// are remembered by chest id (Game::openedChests) for the whole run.
class TreasureChest {
public:
    int x = 0, y = 0;  // map position in pixels
    int itemId = 0;
    int quantity = 0;  // the number the message names; one piece is given
    Sprite* sprite = nullptr;  // owned: column 0 closed, column 1 opened
    int chestId = 0;
    // A scripted gift's chest is not remembered: every gift gives its item.
    bool remembered = true;

    // Shown opened when its chest id has been opened before in this run.
    TreasureChest(int chestId, int col, int row, int itemId, int quantity);
    ~TreasureChest();
    TreasureChest(const TreasureChest&) = delete;
    TreasureChest& operator=(const TreasureChest&) = delete;

    bool wasOpened() const;
    // Shows what the chest holds in the shared message box centred at
    // (boxX, boxY) and returns the item to give, or null when nothing is
    // given (opened before, inventory full, or an item the catalogue lacks).
    Item* open(bool itemListFull, bool equipmentListFull, int boxX, int boxY);

private:
    // "Sorry!" when the item's list is full; false when the item may be taken.
    bool refuseForFullList(const Item& item, bool itemListFull, bool equipmentListFull) const;
    void showTreasure(const Item& item) const;
};

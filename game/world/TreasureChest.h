#pragma once

#include <string>
#include <vector>

class Item;
class Party;
class Sprite;
class TileMap;

// The chests' sheet: column 0 closed, column 1 opened.
inline constexpr const char* treasurePicture = "./data/images/treasure.bmp";

// A chest on a tile of a map area holding one catalogue item. Opened chests
// are remembered by chest id (Game::openedChests) for the whole run.
class TreasureChest {
public:
    int x = 0, y = 0;  // map position in pixels
    int itemId = 0;
    int quantity = 0;  // pieces inside (0 counts as 1); gold: times the pickup's amount
    Sprite* sprite = nullptr;  // owned: column 0 closed, column 1 opened
    int chestId = 0;
    // A scripted gift's chest is not remembered: every gift gives its item.
    bool remembered = true;

    // On the tile of the map; shown opened when its chest id has been opened
    // before in this run.
    TreasureChest(const TileMap& map, int chestId, int col, int row, int itemId, int quantity);
    // Shown opened when its chest id is among the opened chests given (those
    // of the story a map area is loaded in).
    TreasureChest(const TileMap& map, int chestId, int col, int row, int itemId, int quantity,
                  const std::vector<int>& openedChests);
    ~TreasureChest();
    TreasureChest(const TreasureChest&) = delete;
    TreasureChest& operator=(const TreasureChest&) = delete;

    // Its chest id is among the game's opened chests.
    bool wasOpened() const;
    // Gives the party what the chest holds, as many pieces as it names and
    // the party has room for, and says so in the shared message box centred
    // at (boxX, boxY). Returns the item given, or null when nothing is given
    // (opened before, no room at all, or an item the catalogue lacks).
    Item* open(Party* party, int boxX, int boxY);

private:
    // "Sorry!" when the item's list is full; false when the item may be taken.
    bool refuseForFullList(const Item& item, int room) const;
    void showTreasure(const Item& item, int given) const;
};

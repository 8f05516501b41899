#pragma once

class Sprite;

// A chest on a tile of a map area holding one catalogue item. Opened chests
// are remembered by chest id (Game::openedChests) for the whole run.
class TreasureChest {
public:
    int x = 0, y = 0;  // map position in pixels
    int itemId = 0;
    int quantity = 0;
    Sprite* sprite = nullptr;  // owned: column 0 closed, column 1 opened
    int chestId = 0;

    // Shown opened when its chest id has been opened before in this run.
    TreasureChest(int chestId, int col, int row, int itemId, int quantity);
    ~TreasureChest();
    TreasureChest(const TreasureChest&) = delete;
    TreasureChest& operator=(const TreasureChest&) = delete;

    bool wasOpened() const;
};

#include "game/world/TreasureChest.h"

#include <algorithm>

#include "game/shell/Game.h"
#include "game/world/Sprite.h"
#include "game/world/TileMap.h"

TreasureChest::TreasureChest(int chestId, int col, int row, int itemId, int quantity)
    : x(col * tileMap.blockWidth()),
      y(row * tileMap.blockHeight()),
      itemId(itemId),
      quantity(quantity),
      sprite(new Sprite),
      chestId(chestId) {
    sprite->load("./data/images/treasure.bmp", 24, 32, 0);
    if (wasOpened()) sprite->setFrame(1, 0);
}

TreasureChest::~TreasureChest() { delete sprite; }

bool TreasureChest::wasOpened() const {
    const std::vector<int>& opened = game.openedChests;
    return std::find(opened.begin(), opened.end(), chestId) != opened.end();
}

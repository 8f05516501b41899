#include "game/world/TreasureChest.h"

#include <algorithm>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/menu/MessageBox.h"
#include "game/party/ItemKind.h"
#include "game/shell/Colours.h"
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
    sprite->load(treasurePicture, 24, 32, 0);
    if (wasOpened()) sprite->setFrame(1, 0);
}

TreasureChest::~TreasureChest() { delete sprite; }

bool TreasureChest::wasOpened() const {
    const std::vector<int>& opened = game.openedChests;
    return std::find(opened.begin(), opened.end(), chestId) != opened.end();
}

Item* TreasureChest::open(bool itemListFull, bool equipmentListFull, int boxX, int boxY) {
    if (remembered && wasOpened()) return nullptr;
    MessageBox* box = game.messageBox;
    if (!box) return nullptr;
    box->setPosition(boxX, boxY);
    box->open();
    Item* item = findItem(itemId);
    if (!item) {
        // Nothing to say: the box closes again instead of waiting, empty, for a key.
        box->close();
        return nullptr;
    }
    if (refuseForFullList(*item, itemListFull, equipmentListFull)) return nullptr;
    showTreasure(*item);
    sprite->setFrame(1, 0);
    if (remembered) game.openedChests.push_back(chestId);
    return item;
}

// Gold is never refused: it goes into the purse, not into a list.
bool TreasureChest::refuseForFullList(const Item& item, bool itemListFull,
                                      bool equipmentListFull) const {
    const char* refusal = nullptr;
    if (item.kind == Consumable && itemListFull)
        refusal = "Your ITEM inventory is full!";
    else if (isEquipmentKind(item.kind) && equipmentListFull)
        refusal = "Your EQUIPMENT inventory is full!";
    if (!refusal) return false;
    game.messageBox->setTitledText("Sorry!", refusal);
    return true;
}

void TreasureChest::showTreasure(const Item& item) const {
    std::string text = quantity < 2 ? std::string("You got a ")
                                    : "You got " + std::to_string(quantity) + " ";
    text += item.name();
    text += "!";
    MessageBox* box = game.messageBox;
    box->setTitledText("Treasure!", text.c_str());
    box->setFrameColour(colour::darkGreen);
    box->setCentred(1);
}

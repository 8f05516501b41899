/*
 * Places a chest on a map tile and, when it is opened, hands its item or gold to the party and
 * reports that in the shared message box. open() drives the rest: refuseForFullList() can stop it,
 * showTreasure() tells what was given, and both rely on open() having found the box. The
 * constructors and wasOpened() look the chest id up in a list of opened ids, and open() adds to
 * the game's list once the contents are handed over.
 */
#include "game/world/TreasureChest.h"

#include <algorithm>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/world/MessageBox.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/shell/EnglishText.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/party/Sprite.h"
#include "game/world/TileMap.h"

namespace {
bool isAmong(int chestId, const std::vector<int>& openedChests) {
    return std::find(openedChests.begin(), openedChests.end(), chestId) != openedChests.end();
}
}  // namespace

TreasureChest::TreasureChest(const TileMap& map, int chestId, int col, int row, int itemId, int quantity)
    : TreasureChest(map, chestId, col, row, itemId, quantity, game.openedChests) {}

// Tiles become pixels: column 3 on a map with 16-pixel blocks gives x = 48. The list given only
// picks the first picture; open() asks game.openedChests instead.
TreasureChest::TreasureChest(const TileMap& map, int chestId, int col, int row, int itemId, int quantity,
                             const std::vector<int>& openedChests)
    : x(col * map.blockWidth()),
      y(row * map.blockHeight()),
      itemId(itemId),
      quantity(quantity),
      sprite(new Sprite),
      chestId(chestId) {
    sprite->load(treasurePicture, 24, 32, 0);
    if (isAmong(chestId, openedChests)) sprite->setFrame(1, 0);
}

TreasureChest::~TreasureChest() { delete sprite; }

bool TreasureChest::wasOpened() const { return isAmong(chestId, game.openedChests); }

Item* TreasureChest::open(Party* party, int boxX, int boxY) {
    MessageBox* box = game.messageBox.get();
    if (!box) return nullptr;
    box->setPosition(boxX, boxY);
    box->open();
    // An opened chest answers too, so that Enter beside it never seems lost.
    if (remembered && wasOpened()) {
        box->setText("The chest is empty.");
        sprite->setFrame(1, 0);
        return nullptr;
    }
    Item* item = findItem(itemId);
    if (!item) {
        // Nothing to say: the box closes again instead of waiting, empty, for a key.
        box->close();
        return nullptr;
    }
    // Without a party the room is 0, so everything but gold is refused.
    const int room = party ? party->roomFor(item) : 0;
    if (refuseForFullList(*item, room)) return nullptr;
    const int pieces = std::max(quantity, 1);
    // Five pieces with room for three give three; gold ignores the room. A remembered chest counts
    // as opened even then, so the two left over cannot be fetched later.
    const int given = item->kind == Gold ? pieces : std::min(pieces, room);
    if (party) {
        if (item->kind == Gold && item->goldFlag)
            party->addGold(item->price() * given);
        else
            for (int i = 0; i < given; ++i) party->add(item);
    }
    showTreasure(*item, given);
    sprite->setFrame(1, 0);
    // Reached only after the hand-over, so a refused chest stays closed and can be tried again.
    // The wasOpened() test above keeps a remembered id from being added twice.
    if (remembered) game.openedChests.push_back(chestId);
    return item;
}

// Gold is never refused: it goes into the purse, not into a list.
bool TreasureChest::refuseForFullList(const Item& item, int room) const {
    if (item.kind == Gold || room > 0) return false;
    const char* refusal =
        item.kind == Consumable ? "Your ITEM inventory is full!" : "Your EQUIPMENT inventory is full!";
    game.messageBox->setTitledText("Sorry!", refusal);
    return true;
}

void TreasureChest::showTreasure(const Item& item, int given) const {
    std::string text;
    if (item.kind == Gold)
        text = "You got " + std::to_string(item.price() * given) + " gold!";
    else
        text = "You got " + countedName(item.name(), given) + "!";
    const int left = std::max(quantity, 1) - given;
    if (item.kind != Gold && left > 0) text += "\\nNo room for " + std::to_string(left) + " more.";
    MessageBox* box = game.messageBox.get();
    box->setTitledText("Treasure!", text.c_str());
    box->setFrameColour(colour::darkGreen);
    box->setCentred(1);
}

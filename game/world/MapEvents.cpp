#include <allegro.h>

#include <cstdlib>
#include <cstring>

#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "game/world/FeetBox.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/MessageBox.h"
#include "game/world/Teleport.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"

// Teleports, the save point and the search key: the things on the map that
// react to where the leader stands.

// A door answers whenever the leader's feet overlap its tile, at any pixel
// offset: a way through that is narrower than the feet still takes them.
void MapArea::checkTeleports(int x, int y) {
    const FeetBox feet = FeetBox::ofFigureAt(screenToMapX(x), screenToMapY(y));
    const int bw = tileMap.blockWidth(), bh = tileMap.blockHeight();
    // Every matching teleport starts the transition; the last one listed decides.
    for (const Teleport* teleport : teleports) {
        if (!feet.overlapsTile(teleport->col, teleport->row, bw, bh)) continue;
        game.fadeDirection = FadeOut;
        game.state = MapTransition;
        game.pendingCol = teleport->targetCol;
        game.pendingRow = teleport->targetRow;
        static_assert(sizeof game.pendingFile == sizeof teleport->targetFile, "same field");
        std::memcpy(game.pendingFile, teleport->targetFile, sizeof game.pendingFile);
    }
}

// The crystal is drawn with its top-left corner at (saveCol * blockWidth - 12,
// saveRow * blockHeight - 16), 24 x 32 pixels: it covers these tiles.
bool MapArea::savePointCovers(int col, int row) const {
    const int bw = tileMap.blockWidth();
    const int bh = tileMap.blockHeight();
    if (bw <= 0 || bh <= 0) return false;
    const int left = (saveCol * bw - 12) / bw;
    const int right = (saveCol * bw + 11) / bw;
    const int top = (saveRow * bh - 16) / bh;
    const int bottom = (saveRow * bh + 15) / bh;
    return col >= left && col <= right && row >= top && row <= bottom;
}

// The crystal answers when the leader steps onto it where it is drawn, once
// per visit: leaving and coming back asks again. A leader who arrives on it
// (a loaded game saved there) is not asked until stepping off and on.
void MapArea::checkSavePoint(int x, int y) {
    if (!savePoint || !party) return;
    int col = 0, row = 0;
    probeTile(x, y, col, row);
    const bool on = savePointCovers(col, row);
    const bool arrived = on && !onSavePoint;
    onSavePoint = on;
    if (!arrived) return;
    for (Character* member : party->members) member->stats->hp = member->maxHp();
    game.state = SavePrompt;
}

// A press of Enter made while walking searches, once: on the save prompt, the
// game-over screen or in an open shop the press belongs to that screen, and a
// key still held from there searches only when pressed again.
void MapArea::checkSearchKey(int x, int y) {
    if (game.state != Walking) return;
    if (tickCounter == lastSearchTick) return;
    lastSearchTick = tickCounter;
    if (input.take(Action::Confirm)) search(x, y);
}

void MapArea::search(int x, int y) {
    if (game.state == Dialogue) return;
    const int col = (screenToMapX(x) + 6) / tileMap.blockWidth();
    const int row = screenToMapY(y) / tileMap.blockHeight();
    for (MapPerson* person : people) {
        const int personCol = person->sprite->x / tileMap.blockWidth();
        const int personRow = person->sprite->y / tileMap.blockHeight();
        if (std::abs(personCol - col) <= 1 && std::abs(personRow - row) <= 1) {
            person->talk(*this);
            talkingTo = person;
            // A talk is the search's one answer: no chest opens behind a shop.
            return;
        }
    }
    // Above a chest the feet stop on the row over it, the head a row higher
    // still: there the feet decide.
    const int feetRow = (screenToMapY(y) + 24) / tileMap.blockHeight();
    for (TreasureChest* chest : chests) {
        const int chestCol = chest->x / tileMap.blockWidth();
        const int chestRow = chest->y / tileMap.blockHeight();
        if (std::abs(chestCol - col) > 1) continue;
        if (std::abs(chestRow - row) > 1 && feetRow != chestRow - 1) continue;
        game.state = Dialogue;
        chest->open(party, mapToScreenX(chest->x), mapToScreenY(chest->y) - 50);
        return;
    }
}

void MapArea::knockOnDoor(int x, int y) {
    if (game.state != Walking || !game.messageBox) return;
    const int col = (screenToMapX(x) + 12) / tileMap.blockWidth();
    const int row = (screenToMapY(y) + 16 - 2) / tileMap.blockHeight();
    if (col == doorKnockedCol && row == doorKnockedRow) return;
    if (!(wallsAt(col, row) & BlockClosedDoor)) return;
    doorKnockedCol = col;
    doorKnockedRow = row;
    game.state = Dialogue;
    MessageBox& box = *game.messageBox;
    box.setPosition(x, y - 50);
    box.open();
    box.setText("The door is shut.\\nSomeone snores inside.");
}

#include "game/world/MapPerson.h"

#include <cstdlib>
#include <cstring>

#include "game/party/Sprite.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "game/world/Camera.h"
#include "game/world/Direction.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"

namespace {
constexpr int stepTicks = 6;
constexpr int stepPixels = 2;
// Steps a wanderer waits for someone in its way (6 ticks each).
constexpr int waitSteps = 5;
}  // namespace

MapPerson::MapPerson() : stepsLeft(rand() % 10) {}

MapPerson::~MapPerson() { delete sprite; }

void MapPerson::setName(const char* text) {
    std::strncpy(name, text, sizeof name - 1);
    name[sizeof name - 1] = '\0';
}

void MapPerson::update(const MapArea& area) {
    if (sprite) sprite->animate(0, 2);
    if (std::abs(tickCounter - lastStepTick) < stepTicks) return;
    lastStepTick = tickCounter;
    if (wanders != 1 || !sprite) return;
    wanderStep(area);
}

void MapPerson::wanderStep(const MapArea& area) {
    const int oldX = sprite->x;
    const int oldY = sprite->y;
    if (homeCol < 0) {
        const MapSize size = area.mapSize();
        if (size.blockWidth <= 0 || size.blockHeight <= 0) return;
        homeCol = (oldX + 12) / size.blockWidth;
        homeRow = (oldY + 16) / size.blockHeight;
    }
    if (stepsLeft <= 0) {
        direction = rand() % 5;
        face(direction);
        stepsLeft = rand() % 30;
    }
    --stepsLeft;
    walk(direction, stepPixels);
    // Someone in the way (the leader, another person): the wanderer waits
    // where it is, trying the same way for a few steps before it turns
    // elsewhere, so that neither stands in the other's way for long.
    if (area.someoneInTheWay(this, oldX, oldY, sprite->x, sprite->y)) {
        sprite->x = oldX;
        sprite->y = oldY;
        if (stepsLeft > waitSteps) stepsLeft = waitSteps;
        return;
    }
    if (!mayStandAt(area, sprite->x, sprite->y)) {
        sprite->x = oldX;
        sprite->y = oldY;
        stepsLeft = 0;
    }
}

// A wanderer keeps to open ground near home: the tiles under its middle and
// under its feet hold no wall of any kind (a snowman, a chest, a tree's trunk)
// and its middle stays within wanderTiles of where it first stood.
bool MapPerson::mayStandAt(const MapArea& area, int x, int y) const {
    const MapSize size = area.mapSize();
    if (size.blockWidth <= 0 || size.blockHeight <= 0) return false;
    if (x < 0 || y < 0 || x + 24 > size.pixelWidth() || y + 32 > size.pixelHeight()) return false;
    const int col = (x + 12) / size.blockWidth;
    const int middleRow = (y + 16) / size.blockHeight;
    const int feetRow = (y + 30) / size.blockHeight;
    if (std::abs(col - homeCol) > wanderTiles || std::abs(middleRow - homeRow) > wanderTiles) return false;
    return area.wallsAt(col, middleRow) == 0 && area.wallsAt(col, feetRow) == 0;
}

void MapPerson::face(int dir) {
    if (sprite) sprite->face(0, direction::sheetRow(dir));
}

void MapPerson::walk(int dir, int pixels) {
    face(dir);
    if (!sprite) return;
    switch (dir) {
    case direction::Left: sprite->x -= pixels; break;
    case direction::Right: sprite->x += pixels; break;
    case direction::Up: sprite->y -= pixels; break;
    case direction::Down: sprite->y += pixels; break;
    default: break;
    }
}

const std::string& MapPerson::lineFor(int storyStage) const {
    static const std::string noLine;
    if (lines.empty()) return noLine;
    if (storyStage >= 0 && storyStage < static_cast<int>(lines.size())) return lines[storyStage];
    return lines.back();
}

// A shopkeeper's first line is the shop's greeting.
void MapPerson::openShop() {
    game.state = InMenu;
    game.shopVisit = Game::ShopVisit{shopItems, lines.empty() ? std::string() : lines.front()};
}

void MapPerson::talk(const Camera& camera) {
    if (isShop && game.gameMenu) {
        openShop();
        return;
    }
    if (game.state != RunningSequence) game.state = Dialogue;
    MessageBox* box = game.messageBox.get();
    if (!box || !sprite) return;
    box->setPosition(camera.mapToScreenX(sprite->x), camera.mapToScreenY(sprite->y) - 50);
    box->open();
    box->setTitledText(name, lineFor(game.storyStage).c_str());
}

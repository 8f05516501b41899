#include "game/world/LeaderWalking.h"

#include <allegro.h>

#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "game/world/CornerSlide.h"
#include "game/world/MapArea.h"
#include "game/world/TileMap.h"

namespace {

constexpr int stepPixels = 2;

// One held arrow key's step, unless a wall, the map's edge or a person stands
// in the way. A door the step would have entered answers even when the step is
// stopped: the feet pushing into a drawn opening are enough (a door's frame
// is solid on both sides, and the feet are wider than the way through).
bool stepOnce(Character& leader, MapArea& area, int dx, int dy, bool withinMap, bool wallAhead) {
    // A door that answered a key before this one has the party already.
    if (game.state != Walking) return false;
    const Sprite& sprite = leader.sprite;
    const int x = sprite.x, y = sprite.y;
    if (!withinMap || wallAhead ||
        area.someoneInTheWay(nullptr, area.screenToMapX(x), area.screenToMapY(y), area.screenToMapX(x + dx),
                             area.screenToMapY(y + dy))) {
        area.checkTeleports(x + dx, y + dy);
        if (dy < 0 && wallAhead) area.knockOnDoor(x, y);
        return false;
    }
    area.scroll(dx, dy);
    area.leaderMoved();
    return true;
}

// One arrow key held against a wall, with an opening in reach beside it: a
// sideways step toward the opening (see CornerSlide), facing the way walked.
bool slideAroundCorner(Character& leader, MapArea& area) {
    const bool left = input.held(Action::Left), right = input.held(Action::Right);
    const bool up = input.held(Action::Up), down = input.held(Action::Down);
    if (left + right + up + down != 1) return false;
    Sprite& sprite = leader.sprite;
    const int stepX = left ? -stepPixels : right ? stepPixels : 0;
    const int stepY = up ? -stepPixels : down ? stepPixels : 0;
    const CornerSlide slide = cornerSlide(area, sprite.x, sprite.y, stepX, stepY);
    if (!slide.any()) return false;
    if (!stepOnce(leader, area, slide.dx, slide.dy, true, false)) return false;
    sprite.face(0, up ? 0 : right ? 1 : down ? 2 : 3);
    return true;
}

// Arrow keys, each from the position the previous one left, so that two keys
// move the leader diagonally. True when the leader moved.
bool stepWithArrowKeys(Party& party, MapArea& area) {
    Character& leader = *party.leader;
    Sprite& sprite = leader.sprite;
    const MapSize size = area.mapSize();
    bool moved = false;
    if (input.held(Action::Left)) {
        if (stepOnce(leader, area, -stepPixels, 0, sprite.x > area.viewX,
                     area.blockedLeft(sprite.x - stepPixels, sprite.y))) {
            sprite.face(0, 3);
            moved = true;
        }
    }
    if (input.held(Action::Right)) {
        if (stepOnce(leader, area, stepPixels, 0, sprite.x < area.viewX + (size.widthInBlocks - 1) * size.blockWidth,
                     area.blockedRight(sprite.x + stepPixels, sprite.y))) {
            sprite.face(0, 1);
            moved = true;
        }
    }
    if (input.held(Action::Up)) {
        if (stepOnce(leader, area, 0, -stepPixels, sprite.y > area.viewY,
                     area.blockedUp(sprite.x, sprite.y - stepPixels))) {
            sprite.face(0, 0);
            moved = true;
        }
    }
    if (input.held(Action::Down)) {
        if (stepOnce(leader, area, 0, stepPixels, sprite.y < area.viewY + (size.heightInBlocks - 1) * size.blockHeight,
                     area.blockedDown(sprite.x, sprite.y + stepPixels))) {
            sprite.face(0, 2);
            moved = true;
        }
    }
    if (!moved) moved = slideAroundCorner(leader, area);
    return moved;
}

void walk(Party& party, MapArea& area) {
    if (game.state == Dialogue || game.state == RunningSequence) return;
    if (tickCounter == party.lastWalkTick) return;
    party.lastWalkTick = tickCounter;
    if (game.state != Walking) return;
    if (stepWithArrowKeys(party, area) && game.state == Walking)
        area.checkEncounter(party.leader->sprite.x, party.leader->sprite.y);
}

}  // namespace

void walkLeader(Party& party, MapArea& area) {
    if (!party.replaceDownLeader()) return;
    if (game.state != Walking && game.state != Dialogue) return;
    Character* leader = party.leader;
    if (!leader) return;
    walk(party, area);
    leader->tickUpdate();
    // A fight that the step started keeps its hold on the game.
    if (game.state != Walking && game.state != Dialogue) return;
    area.checkTeleports(leader->sprite.x, leader->sprite.y);
    area.checkSavePoint(leader->sprite.x, leader->sprite.y);
}

/*
 * Moves the party's leader over the map, at most once per tick, and lets the map react to where it
 * then stands. updateOnMap() settles who leads, walks, then checks teleports and save points, so
 * those see the position after the step. The game state gates the stages: Dialogue stops the
 * walking but not the leader's own update or the checks.
 */
#include <allegro.h>

#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "game/world/MapArea.h"
#include "game/world/TileMap.h"

namespace {

constexpr int stepPixels = 2;

// Arrow keys, each from the position the previous one left, so that two keys
// move the leader diagonally. True when the leader moved.
bool stepWithArrowKeys(Party& party, MapArea& area) {
    Sprite& sprite = party.leader->sprite;
    const MapSize size = area.mapSize();
    bool moved = false;
    if (input.held(Action::Left) && sprite.x > area.viewX && !area.blockedLeft(sprite.x - stepPixels, sprite.y)) {
        area.scroll(-stepPixels, 0);
        sprite.face(0, 3);
        moved = true;
    }
    // With viewX 0 and 20 blocks of 32 pixels the limit is 19 * 32 = 608: a step right starts only
    // from an x below the last column's left edge.
    if (input.held(Action::Right) && sprite.x < area.viewX + (size.widthInBlocks - 1) * size.blockWidth &&
        !area.blockedRight(sprite.x + stepPixels, sprite.y)) {
        area.scroll(stepPixels, 0);
        sprite.face(0, 1);
        moved = true;
    }
    // A vertical step sets the facing after a horizontal one, so a diagonal move shows the up or
    // down row.
    if (input.held(Action::Up) && sprite.y > area.viewY && !area.blockedUp(sprite.x, sprite.y - stepPixels)) {
        area.scroll(0, -stepPixels);
        sprite.face(0, 0);
        moved = true;
    }
    if (input.held(Action::Down) && sprite.y < area.viewY + (size.heightInBlocks - 1) * size.blockHeight &&
        !area.blockedDown(sprite.x, sprite.y + stepPixels)) {
        area.scroll(0, stepPixels);
        sprite.face(0, 2);
        moved = true;
    }
    return moved;
}

void walk(Party& party, MapArea& area) {
    if (game.state == Dialogue || game.state == RunningSequence) return;
    if (tickCounter == party.lastWalkTick) return;
    party.lastWalkTick = tickCounter;
    if (game.state != Walking) return;
    if (stepWithArrowKeys(party, area))
        area.checkEncounter(party.leader->sprite.x, party.leader->sprite.y);
}

}  // namespace

void Party::updateOnMap() {
    if (!replaceDownLeader()) return;
    if (game.state != Walking && game.state != Dialogue) return;
    MapArea* area = game.mapArea.get();
    if (!area || !leader) return;
    walk(*this, *area);
    leader->tickUpdate();
    // A fight that the step started keeps its hold on the game.
    if (game.state != Walking && game.state != Dialogue) return;
    // Both checks run on each update that gets here, also when the leader has not moved.
    area->checkTeleports(leader->sprite.x, leader->sprite.y);
    area->checkSavePoint(leader->sprite.x, leader->sprite.y);
}

#pragma once

#include <functional>

#include "game/world/Camera.h"

// Wall bits of a block's flags, one per direction of travel.
enum WallBit {
    WallDown = 0x01,
    WallLeft = 0x02,
    WallRight = 0x04,
    WallUp = 0x08
};

// The wall flags of a cell, both map layers together.
using WallLookup = std::function<int(int col, int row)>;

// Probes for a 24 x 32 figure whose top-left corner would be at screen
// position (x, y): true when the point at its feet lies outside the map or on
// a cell that is a wall for that direction of travel.
struct Collision {
    const Camera& camera;
    const MapSize& map;
    WallLookup wallsAt;

    bool blockedLeft(int x, int y) const;
    bool blockedRight(int x, int y) const;
    bool blockedUp(int x, int y) const;
    bool blockedDown(int x, int y) const;

private:
    bool probe(int x, int y, int pointDy, int boundsDy, int bit) const;
};

#include "game/world/Collision.h"

namespace {
// The probe point sits at the middle of the figure, 16 pixels down; walking
// down tests a little lower, at 24, but keeps the figure's full height (32)
// inside the map.
constexpr int probeDx = 12;
constexpr int probeDy = 16;
constexpr int downProbeDy = 24;
constexpr int figureHeight = 32;
}  // namespace

bool Collision::probe(int x, int y, int pointDy, int boundsDy, int bit) const {
    const int mapX = camera.screenToMapX(x) + probeDx;
    const int boundsY = camera.screenToMapY(y) + boundsDy;
    if (mapX <= 0 || boundsY <= 0 || mapX >= map.pixelWidth() || boundsY >= map.pixelHeight()) return true;
    const int pointY = camera.screenToMapY(y) + pointDy;
    if (pointY < 0) return true;
    return (wallsAt(mapX / map.blockWidth, pointY / map.blockHeight) & bit) != 0;
}

bool Collision::blockedLeft(int x, int y) const { return probe(x, y, probeDy, probeDy, WallLeft); }
bool Collision::blockedRight(int x, int y) const { return probe(x, y, probeDy, probeDy, WallRight); }
bool Collision::blockedUp(int x, int y) const { return probe(x, y, probeDy, probeDy, WallUp); }
bool Collision::blockedDown(int x, int y) const { return probe(x, y, downProbeDy, figureHeight, WallDown); }

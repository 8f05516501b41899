/*
 * Works out, axis by axis, where the map lies on the screen and whether a step moves the camera or
 * the leader's sprite. fitViewport sets the offsets that placeLeader adds to the tile's pixel. In
 * scroll the camera takes a step if it can; otherwise the sprite does, unless the screen's edge
 * stops it.
 */
#include "game/world/Camera.h"

namespace {

// The camera follows the leader only while the leader is this many blocks away
// from the map's edges.
constexpr int edgeMarginBlocks = 15;

void fitAxis(int mapPixels, int screenPixels, int& view, int& size) {
    view = 0;
    size = screenPixels;
    if (mapPixels < screenPixels) {
        view = screenPixels / 2 - mapPixels / 2;
        size = mapPixels;
    }
}

void placeAxis(int pixel, int mapPixels, int screenPixels, int& cam, int& spritePos) {
    cam = pixel - screenPixels / 2;
    // The far edge is clamped first, so a map smaller than the screen ends with camera 0: pixel
    // 400, map 320 and screen 640 give 80, then -320, then 0, and the sprite stays at 400.
    if (cam > mapPixels - screenPixels) cam = mapPixels - screenPixels;
    if (cam < 0) cam = 0;
    spritePos = pixel - cam;
}

// The leader's sprite steps by d when the camera stayed, but never off the screen.
void moveSprite(int& pos, int d, int screenPixels) {
    const int moved = pos + d;
    if (moved > 0 && moved < screenPixels) pos = moved;
}

}  // namespace

void Camera::fitViewport(const MapSize& map, int screenW, int screenH) {
    fitAxis(map.pixelWidth(), screenW, viewX, viewW);
    fitAxis(map.pixelHeight(), screenH, viewY, viewH);
}

void Camera::placeLeader(const MapSize& map, int col, int row, int screenW, int screenH, int& x, int& y) {
    placeAxis(col * map.blockWidth + viewX, map.pixelWidth(), screenW, camX, x);
    placeAxis(row * map.blockHeight + viewY, map.pixelHeight(), screenH, camY, y);
}

void Camera::scroll(const MapSize& map, int dx, int dy, int screenW, int screenH, int& x, int& y) {
    bool cameraMoved = false;
    if (dy < 0) {
        // Going up a map of 50 rows, the sprite walks alone until the leader's row is 34 or less;
        // then the camera scrolls.
        if (camY + dy >= 0 && (y + camY) / map.blockHeight < map.heightInBlocks - edgeMarginBlocks) {
            camY += dy;
            cameraMoved = true;
        }
    } else if (dy > 0) {
        if (screenH + camY + dy < map.pixelHeight() && y / map.blockHeight > edgeMarginBlocks) {
            camY += dy;
            cameraMoved = true;
        }
    }
    if (!cameraMoved) moveSprite(y, dy, screenH);

    if (dx < 0) {
        if (camX + dx >= 0 && (x + camX) / map.blockWidth < map.widthInBlocks - edgeMarginBlocks) {
            camX += dx;
            return;
        }
    } else if (dx > 0) {
        if (screenW + camX + dx < map.pixelWidth() && x / map.blockWidth > edgeMarginBlocks) {
            camX += dx;
            return;
        }
    }
    moveSprite(x, dx, screenW);
}

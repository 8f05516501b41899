#include "game/world/CornerSlide.h"

#include "game/world/MapArea.h"

namespace {

constexpr int slidePixels = 2;
// The feet are 16 pixels wide, centred on the wall probe, and 16 pixels deep,
// from the probe down. Walking up or down, a figure slides when its feet
// overlap the opening by 6 of their 16 pixels (one standing on a tile
// overlaps the next column by 4, and goes on pushing into a lone rock);
// walking sideways, where the probe is the top of the feet, only when the
// feet stand mostly beside the wall.
constexpr int minimumOverlapAcrossVerticalWalk = 6;
constexpr int minimumOverlapAcrossLevelWalk = 8;

// Whether the figure at (x, y) could take the step (stepX, stepY).
bool open(const MapArea& area, int x, int y, int stepX, int stepY) {
    if (stepX < 0) return !area.blockedLeft(x + stepX, y);
    if (stepX > 0) return !area.blockedRight(x + stepX, y);
    if (stepY < 0) return !area.blockedUp(x, y + stepY);
    return !area.blockedDown(x, y + stepY);
}

// The feet's overlap with the tiles before and after the probe's tile, across
// the walk, for a probe `offset` pixels into a tile `tile` pixels long.
struct Overlaps {
    int low, high, minimum;
};

Overlaps acrossVerticalWalk(int offset, int tile) {
    return {tile / 2 - offset, offset - tile / 2, minimumOverlapAcrossVerticalWalk};
}
Overlaps acrossLevelWalk(int offset, int) { return {0, offset, minimumOverlapAcrossLevelWalk}; }

// The slide toward the opening the feet overlap most, if it is open for the
// step: `shift(x, y, d)` moves a position d pixels across the walk, and
// `toLow`/`toHigh` is how far the probe is from the tiles on either side.
template <typename Shift>
int slideAcross(const MapArea& area, Overlaps overlaps, int toLow, int toHigh, int x, int y, int stepX, int stepY,
                Shift shift) {
    const bool lowFirst = overlaps.low >= overlaps.high;
    for (int side = 0; side < 2; ++side) {
        const bool low = (side == 0) == lowFirst;
        if ((low ? overlaps.low : overlaps.high) < overlaps.minimum) continue;
        int sx = x, sy = y;
        shift(sx, sy, low ? -toLow : toHigh);
        if (!open(area, sx, sy, stepX, stepY)) continue;
        // The slide itself must be free: along the face of the wall.
        int nx = x, ny = y;
        shift(nx, ny, low ? -slidePixels : slidePixels);
        if (!open(area, x, y, nx - x, ny - y)) continue;
        return low ? -slidePixels : slidePixels;
    }
    return 0;
}

}  // namespace

CornerSlide cornerSlide(const MapArea& area, int x, int y, int stepX, int stepY) {
    const MapSize size = area.mapSize();
    if (size.blockWidth <= 0 || size.blockHeight <= 0) return {};
    // Only a wall slides the figure: one held up by a person waits.
    if (open(area, x, y, stepX, stepY)) return {};
    CornerSlide slide;
    if (stepY != 0 && stepX == 0) {
        const int offset = (area.screenToMapX(x) + 12) % size.blockWidth;
        slide.dx = slideAcross(area, acrossVerticalWalk(offset, size.blockWidth), offset + 1,
                               size.blockWidth - offset, x, y, stepX, stepY, [](int& sx, int&, int d) { sx += d; });
    } else if (stepX != 0 && stepY == 0) {
        const int offset = (area.screenToMapY(y) + 16) % size.blockHeight;
        slide.dy = slideAcross(area, acrossLevelWalk(offset, size.blockHeight), offset + 1,
                               size.blockHeight - offset, x, y, stepX, stepY, [](int&, int& sy, int d) { sy += d; });
    }
    return slide;
}

// Drawing the current layer of the map into a viewport.
#include "game/world/TileMap.h"
#include "game/world/ViewportClip.h"

void TileMap::drawLayerOpaque(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW,
                              int viewH) const {
    drawLayer(dest, camX, camY, viewX, viewY, viewW, viewH, false);
}

void TileMap::drawLayerKeyed(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW,
                             int viewH) const {
    drawLayer(dest, camX, camY, viewX, viewY, viewW, viewH, true);
}

// Clipping to the viewport lets partial cells at its edges be copied whole.
void TileMap::drawLayer(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW,
                        int viewH, bool keyed) const {
    // drawRow takes a pointer straight into the current layer's cells, so a layer that was not
    // loaded has to be turned away here.
    if (!dest || !loaded_ || !hasLayer_[current_]) return;
    ViewportClip clip(dest, viewX, viewY, viewW, viewH);

    const int gx = header_.gapX, gy = header_.gapY;
    const int sx = header_.staggerX, sy = header_.staggerY;
    const int cx = camX - sx, cy = camY - sy;
    const int right = viewX + viewW, bottom = viewY + viewH;
    int col = cx / gx;
    if (sx == 0 && sy == 0) {
        // The first cell starts where the camera cuts it: camX 70 with gapX 32 gives col 2 and x0
        // = viewX - 6. A camera left of the map has a negative remainder, so camX -10 puts column
        // 0 at viewX + 10.
        int x0 = viewX - cx % gx;
        int row = cy / gy;
        for (int y = viewY - cy % gy; y < bottom; y += gy, ++row)
            drawRow(dest, row, col, x0, y, right, keyed ? Keyed : Opaque);
    } else {
        // Staggered maps interleave two map rows per step, both masked.
        int x0 = viewX - cx % gx - gx;
        // With camX 0, gapX 32 and staggerX 16, cx is -16, x0 becomes viewX - 16 and x1 becomes
        // viewX, so odd rows sit 16 pixels right of even ones.
        int x1 = viewX + sx - cx % gx - gx;
        int row = 2 * (cy / gy);
        for (int y = viewY - cy % gy - gy; y < bottom; y += gy, row += 2) {
            drawRow(dest, row, col, x0, y, right, Masked);
            drawRow(dest, row + 1, col, x1, y + sy, right, Masked);
        }
    }
}

// Cells beyond the map's edges (a camera past the end) are left undrawn.
void TileMap::drawRow(BITMAP* dest, int row, int col, int x, int y, int right, int mode) const {
    if (row < 0 || row >= header_.height) return;
    const std::int16_t* cells = layers_[current_].data() + static_cast<long>(row) * header_.width;
    const int w = header_.blockWidth, h = header_.blockHeight;
    for (; x < right; x += header_.gapX, ++col) {
        // The loop header still advances x and col together, so cells inside the map keep their
        // places.
        if (col < 0 || col >= header_.width) continue;
        const BlockRecord& block = resolve(cells[col]);
        // Keyed leaves the choice to the block's own flag, while Masked ignores it. A masked block
        // whose background is graphic 0 draws nothing, but an opaque one is copied even then.
        bool masked = mode == Masked || (mode == Keyed && (block.flags & BlockTransparent));
        if (!masked)
            blit(block.backgroundImage, dest, 0, 0, x, y, w, h);
        else if (block.background != 0)
            masked_blit(block.backgroundImage, dest, 0, 0, x, y, w, h);
    }
}

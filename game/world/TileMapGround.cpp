// The map's ground (its two drawn layers) kept as one picture of the whole
// map, so that a frame copies the viewport's part instead of drawing every
// cell again.
#include "game/world/TileMap.h"
#include "game/world/ViewportClip.h"

namespace {

// Larger maps are drawn cell by cell every frame rather than kept whole.
const long maxGroundPixels = 4096L * 4096L;

}  // namespace

void TileMap::drawGround(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW,
                         int viewH) {
    if (!dest || !loaded_) return;
    if (!groundCanBeKept(dest) || (!ground_ && !makeGround(dest))) {
        selectLayer(0);
        drawLayerOpaque(dest, camX, camY, viewX, viewY, viewW, viewH);
        selectLayer(1);
        drawLayerKeyed(dest, camX, camY, viewX, viewY, viewW, viewH);
        selectLayer(0);
        return;
    }
    redrawChangedSpots();
    ViewportClip clip(dest, viewX, viewY, viewW, viewH);
    // Map pixel (mx, my) lands on (mx - camX + viewX, my - camY + viewY);
    // past the map's edges nothing is drawn.
    int fromX = camX, fromY = camY, toX = viewX, toY = viewY;
    if (fromX < 0) {
        toX -= fromX;
        fromX = 0;
    }
    if (fromY < 0) {
        toY -= fromY;
        fromY = 0;
    }
    int width = viewX + viewW - toX, height = viewY + viewH - toY;
    if (width > ground_->w - fromX) width = ground_->w - fromX;
    if (height > ground_->h - fromY) height = ground_->h - fromY;
    if (width > 0 && height > 0) blit(ground_, dest, fromX, fromY, toX, toY, width, height);
    current_ = 0;
}

// Only cells that tile the map edge to edge give a picture that the viewport
// can be cut from: no staggers, steps equal to the block size.
bool TileMap::groundCanBeKept(BITMAP* dest) const {
    if (groundFailed_ || !hasLayer_[0] || images_.empty()) return false;
    const MapHeader& h = header_;
    if (h.staggerX != 0 || h.staggerY != 0 || h.gapX != h.blockWidth || h.gapY != h.blockHeight)
        return false;
    if (static_cast<long>(h.width) * h.blockWidth * h.height * h.blockHeight > maxGroundPixels)
        return false;
    int depth = bitmap_color_depth(images_[0]);
    if (bitmap_color_depth(dest) != depth) return false;
    return !ground_ || bitmap_color_depth(ground_) == depth;
}

bool TileMap::makeGround(BITMAP* dest) {
    const int width = header_.width * header_.blockWidth, height = header_.height * header_.blockHeight;
    ground_ = create_bitmap_ex(bitmap_color_depth(dest), width, height);
    if (!ground_) {
        groundFailed_ = true;
        return false;
    }
    selectLayer(0);
    drawLayerOpaque(ground_, 0, 0, 0, 0, width, height);
    selectLayer(1);
    drawLayerKeyed(ground_, 0, 0, 0, 0, width, height);
    const int over = current_;
    selectLayer(0);
    const std::int16_t* underCells = layers_[0].data();
    const std::int16_t* overCells = layers_[over].data();
    for (int row = 0; row < header_.height; ++row)
        for (int col = 0; col < header_.width; ++col) {
            std::size_t i = static_cast<std::size_t>(row) * header_.width + col;
            if (underCells[i] < 0 || overCells[i] < 0)
                groundSpots_.push_back({col, row, &resolve(underCells[i]), &resolve(overCells[i])});
        }
    return true;
}

// An animation that has moved on is drawn again into its cells, both layers.
void TileMap::redrawChangedSpots() {
    if (groundSpots_.empty()) return;
    const int over = hasLayer_[1] ? 1 : 0;
    const int w = header_.blockWidth, h = header_.blockHeight;
    for (GroundSpot& spot : groundSpots_) {
        std::size_t i = static_cast<std::size_t>(spot.row) * header_.width + spot.col;
        const BlockRecord* under = &resolve(layers_[0][i]);
        const BlockRecord* overBlock = &resolve(layers_[over][i]);
        if (under == spot.under && overBlock == spot.over) continue;
        const int x = spot.col * w, y = spot.row * h;
        current_ = 0;
        drawRow(ground_, spot.row, spot.col, x, y, x + w, Opaque);
        current_ = over;
        drawRow(ground_, spot.row, spot.col, x, y, x + w, Keyed);
        spot.under = under;
        spot.over = overBlock;
    }
    current_ = 0;
}

// A cell that changed after the ground picture was made (a gate cleared) is
// drawn again, both layers, so the picture shows what the walls say.
void TileMap::redrawGroundCell(int col, int row) {
    if (!ground_) return;
    const int kept = current_;
    const int w = header_.blockWidth, h = header_.blockHeight;
    const int x = col * w, y = row * h;
    current_ = 0;
    drawRow(ground_, row, col, x, y, x + w, Opaque);
    current_ = hasLayer_[1] ? 1 : 0;
    drawRow(ground_, row, col, x, y, x + w, Keyed);
    current_ = kept;
}

void TileMap::releaseGround() {
    if (ground_ && system_driver) destroy_bitmap(ground_);
    ground_ = nullptr;
    groundFailed_ = false;
    std::vector<GroundSpot>().swap(groundSpots_);
}

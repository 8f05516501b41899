// After the last chunk: checking that everything a cell can name exists,
// and turning the graphics data into images of the screen's colour depth.
#include <cstdlib>

#include "game/world/TileMap.h"

namespace {

// The top bits are repeated at the bottom so that full intensity stays full: 31 * 8 + 31 / 4 is
// 255, and 0 stays 0.
int expand5(int c) { return c * 8 + c / 4; }
int expand6(int c) { return c * 4 + c / 16; }

bool inRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

// Adding 1 before dividing makes depth 15 take 2 bytes per pixel like 16, while 8, 24 and 32 still
// give 1, 3 and 4.
int TileMap::graphicBytes(int depth) const {
    return ((depth + 1) / 8) * header_.blockWidth * header_.blockHeight;
}

// A negative cell names an animation by its negated number, so -3 needs at least three animations.
// The cell arrives widened to int, which lets even -32768 be negated.
bool TileMap::cellIsValid(int cell) const {
    if (cell >= 0) return cell < blockCount();
    return -cell <= animationCount();
}

// Every cell, frame and graphic number a drawing or blockAt can reach must
// exist, so that neither ever has to check.
bool TileMap::isConsistent() const {
    if (!haveHeader_) return false;
    int depth = graphicsDepth_ ? graphicsDepth_ : header_.blockDepth;
    int graphics = header_.graphicCount;
    if (graphics > 0 && (!graphicsData_ || static_cast<long long>(graphics) * graphicBytes(depth) >
                                               static_cast<long long>(graphicsSize_)))
        return false;
    for (const BlockRecord& b : blocks_) {
        if (!inRange(b.background, graphics)) return false;
        // Foreground 0 means no image, but background 0 is a real graphic, so a map with blocks
        // needs at least one graphic.
        for (int f : b.foreground)
            if (f != 0 && !inRange(f, graphics)) return false;
    }
    for (int frame : frames_)
        if (!inRange(frame, blockCount())) return false;
    // Record 0 is the end marker that decodeAnimations stored first, not an animation.
    for (std::size_t i = 1; i < animations_.size(); ++i)
        if (!inRange(animations_[i].currentFrame, static_cast<int>(frames_.size()))) return false;
    for (int layer = 0; layer < mapLayerCount; ++layer)
        for (std::int16_t cell : layers_[layer])
            if (!cellIsValid(cell)) return false;
    return true;
}

// Reads 15- and 16-bit pixels high byte first whatever the map's byte order, and skips the first
// byte of a 32-bit pixel.
int TileMap::convertPixel(const unsigned char* p, int depth) const {
    int r = 0, g = 0, b = 0;
    switch (depth) {
    case 8: {
        int index = p[0];
        if (screenDepth_ == 8) return index;
        // Index 0 is the mask colour on a true-colour screen.
        if (index == 0) return makecol_depth(screenDepth_, 255, 0, 255);
        const unsigned char* rgb = paletteBytes_ + 3 * index;
        return makecol_depth(screenDepth_, rgb[0], rgb[1], rgb[2]);
    }
    case 15: {
        int word = (p[0] << 8) | p[1];
        r = expand5((word >> 10) & 31);
        g = expand5((word >> 5) & 31);
        b = expand5(word & 31);
        break;
    }
    case 16: {
        int word = (p[0] << 8) | p[1];
        r = expand5((word >> 11) & 31);
        g = expand6((word >> 5) & 63);
        b = expand5(word & 31);
        break;
    }
    case 24: r = p[0]; g = p[1]; b = p[2]; break;
    default: r = p[1]; g = p[2]; b = p[3]; break;
    }
    // Index 0 is the mask colour on an 8-bit screen, so magenta must become exactly that and not
    // the nearest palette entry.
    if (screenDepth_ == 8 && r == 255 && g == 0 && b == 255) return 0;
    return makecol_depth(screenDepth_, r, g, b);
}

// Needs isConsistent to have passed, since neither the reads from the pixel data nor the indexes
// into images_ are checked here. If an image cannot be created, those made so far stay in images_.
int TileMap::makeImages() {
    if (screenDepth_ == 0) return MapNoGraphicsMode;
    if (graphicsDepth_ == 0) graphicsDepth_ = header_.blockDepth;
    const int bytesPerPixel = (graphicsDepth_ + 1) / 8;
    const int w = header_.blockWidth, h = header_.blockHeight;
    const unsigned char* pixel = graphicsData_;
    for (int n = 0; n < header_.graphicCount; ++n) {
        BITMAP* image = create_bitmap_ex(screenDepth_, w, h);
        if (!image) return MapImageFailed;
        images_.push_back(image);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x, pixel += bytesPerPixel)
                putpixel(image, x, y, convertPixel(pixel, graphicsDepth_));
    }
    for (BlockRecord& b : blocks_) {
        // The blocks only borrow these pointers from images_, which several blocks may share.
        b.backgroundImage = images_[b.background];
        for (int f = 0; f < 3; ++f)
            b.foregroundImages[f] = b.foreground[f] ? images_[b.foreground[f]] : nullptr;
    }
    // The images now hold the pixels. isConsistent looks at the raw data, so it has to run before
    // this.
    std::free(graphicsData_);
    graphicsData_ = nullptr;
    graphicsSize_ = 0;
    return MapLoaded;
}

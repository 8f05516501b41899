#include "game/shell/WindowScale.h"

#include <cstdint>
#include <cstring>

#include "game/shell/Bitmaps.h"

int windowScale = 1;

namespace {

// Room kept free on the desktop for the window's frame and title bar and
// the desktop's own panels.
const int desktopMarginX = 16;
const int desktopMarginY = 64;

BITMAP* scaled = nullptr;

BITMAP* scaledPictureFor(BITMAP* picture, int scale) {
    int w = picture->w * scale, h = picture->h * scale;
    if (scaled && (scaled->w != w || scaled->h != h)) freeScaledPicture();
    if (!scaled) scaled = createBitmapOrDie(w, h);
    return scaled;
}

// Each source row becomes one row of repeated pixels, copied scale - 1 times below.
void enlarge32(BITMAP* picture, BITMAP* target, int scale) {
    const int w = picture->w;
    for (int y = 0; y < picture->h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(picture->line[y]);
        auto* to = reinterpret_cast<std::uint32_t*>(target->line[y * scale]);
        for (int x = 0; x < w; ++x)
            for (int i = 0; i < scale; ++i) *to++ = from[x];
        for (int i = 1; i < scale; ++i)
            std::memcpy(target->line[y * scale + i], target->line[y * scale],
                        sizeof(std::uint32_t) * w * scale);
    }
}

}  // namespace

int chooseWindowScale(int configured, int pictureWidth, int pictureHeight, int desktopWidth,
                      int desktopHeight) {
    if (configured >= 1) return configured > maxWindowScale ? maxWindowScale : configured;
    int scale = maxWindowScale;
    while (scale > 1 && (pictureWidth * scale > desktopWidth - desktopMarginX ||
                         pictureHeight * scale > desktopHeight - desktopMarginY))
        --scale;
    return scale;
}

void showPicture(BITMAP* target, BITMAP* picture) {
    if (windowScale <= 1) {
        draw_sprite(target, picture, 0, 0);
        return;
    }
    BITMAP* big = scaledPictureFor(picture, windowScale);
    if (bitmap_color_depth(picture) == 32 && bitmap_color_depth(big) == 32 && is_memory_bitmap(picture))
        enlarge32(picture, big, windowScale);
    else
        stretch_blit(picture, big, 0, 0, picture->w, picture->h, 0, 0, big->w, big->h);
    draw_sprite(target, big, 0, 0);
}

void freeScaledPicture() {
    if (scaled) destroy_bitmap(scaled);
    scaled = nullptr;
}

int pictureMouseX() { return mouse_x / (windowScale > 0 ? windowScale : 1); }
int pictureMouseY() { return mouse_y / (windowScale > 0 ? windowScale : 1); }

#include "game/shell/WindowScale.h"

#include <cstdint>
#include <cstring>
#include <cwchar>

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

bool isPlain32(BITMAP* bitmap) { return bitmap_color_depth(bitmap) == 32 && is_memory_bitmap(bitmap); }

// wchar_t is 32 bits here, and the C library searches those quickly.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "32-bit pixels are searched as wide characters");

bool rowHasMask(const std::uint32_t* row, int width, std::uint32_t mask) {
    return std::wmemchr(reinterpret_cast<const wchar_t*>(row), static_cast<wchar_t>(mask), width) != nullptr;
}

bool hasMask32(BITMAP* picture) {
    const auto mask = static_cast<std::uint32_t>(bitmap_mask_color(picture));
    for (int y = 0; y < picture->h; ++y)
        if (rowHasMask(reinterpret_cast<const std::uint32_t*>(picture->line[y]), picture->w, mask))
            return true;
    return false;
}

// Twice as large: each source pixel becomes a pair in two rows at once.
void enlargeRowTwice(const std::uint32_t* from, int width, std::uint32_t* top, std::uint32_t* bottom) {
    for (int x = 0; x < width; ++x) {
        const std::uint64_t pair = from[x] * 0x100000001ULL;
        std::memcpy(top + 2 * x, &pair, sizeof pair);
        std::memcpy(bottom + 2 * x, &pair, sizeof pair);
    }
}

// Any other scale: one row of repeated pixels, copied scale - 1 times below.
void enlargeRow(const std::uint32_t* from, int width, BITMAP* target, int y, int scale) {
    auto* to = reinterpret_cast<std::uint32_t*>(target->line[y * scale]);
    for (int x = 0; x < width; ++x)
        for (int i = 0; i < scale; ++i) *to++ = from[x];
    for (int i = 1; i < scale; ++i)
        std::memcpy(target->line[y * scale + i], target->line[y * scale],
                    sizeof(std::uint32_t) * width * scale);
}

// Returns whether the picture has a pixel of the mask colour.
bool enlarge32(BITMAP* picture, BITMAP* target, int scale) {
    const int w = picture->w;
    const auto mask = static_cast<std::uint32_t>(bitmap_mask_color(picture));
    bool masked = false;
    for (int y = 0; y < picture->h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(picture->line[y]);
        if (scale == 2)
            enlargeRowTwice(from, w, reinterpret_cast<std::uint32_t*>(target->line[2 * y]),
                            reinterpret_cast<std::uint32_t*>(target->line[2 * y + 1]));
        else
            enlargeRow(from, w, target, y, scale);
        masked = masked || rowHasMask(from, w, mask);
    }
    return masked;
}

// A picture without the mask colour is copied whole, which is quicker than
// looking at every pixel as draw_sprite does and leaves the same screen.
void copyPicture(BITMAP* target, BITMAP* picture, bool masked) {
    if (masked)
        draw_sprite(target, picture, 0, 0);
    else
        blit(picture, target, 0, 0, 0, 0, picture->w, picture->h);
}

}  // namespace

int chooseWindowScale(int configured, int pictureWidth, int pictureHeight, int desktopWidth,
                      int desktopHeight) {
    int scale = configured >= 1 && configured < maxWindowScale ? configured : maxWindowScale;
    // On a desktop of unknown size a given scale is trusted.
    const bool desktopKnown = desktopWidth > 0 && desktopHeight > 0;
    if (configured >= 1 && !desktopKnown) return scale;
    // A window larger than the desktop could not be seen whole: the largest that fits.
    while (scale > 1 && (pictureWidth * scale > desktopWidth - desktopMarginX ||
                         pictureHeight * scale > desktopHeight - desktopMarginY))
        --scale;
    return scale;
}

void showPicture(BITMAP* target, BITMAP* picture) {
    if (windowScale <= 1) {
        copyPicture(target, picture, !isPlain32(picture) || hasMask32(picture));
        return;
    }
    BITMAP* big = scaledPictureFor(picture, windowScale);
    if (isPlain32(picture) && isPlain32(big)) {
        copyPicture(target, big, enlarge32(picture, big, windowScale));
        return;
    }
    stretch_blit(picture, big, 0, 0, picture->w, picture->h, 0, 0, big->w, big->h);
    draw_sprite(target, big, 0, 0);
}

void freeScaledPicture() {
    if (scaled) destroy_bitmap(scaled);
    scaled = nullptr;
}

int pictureMouseX() { return mouse_x / (windowScale > 0 ? windowScale : 1); }
int pictureMouseY() { return mouse_y / (windowScale > 0 ? windowScale : 1); }

/*
 * Wraps Allegro's bitmap calls so that callers need no failure test of their own: a failed load
 * goes through a replaceable function pointer, a failed creation ends the program.
 */
#include "game/shell/Bitmaps.h"

#include <cstdint>
#include <cstdlib>
#include <cwchar>

namespace {

[[noreturn]] BITMAP* endWithMissingPicture(const char* path) {
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("ERROR:  Could not find/open '%s'", path);
    exit(EXIT_FAILURE);
}

}  // namespace

BITMAP* (*missingPicture)(const char* path) = endWithMissingPicture;

BITMAP* loadBitmapOrDie(const char* path, RGB* palette) {
    BITMAP* bitmap = load_bitmap(path, palette);
    return bitmap ? bitmap : missingPicture(path);
}

BITMAP* createBitmapOrDie(int width, int height) {
    BITMAP* bitmap = create_bitmap(width, height);
    if (!bitmap) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        allegro_message("ERROR:  Could not create bitmap.  Memory error.");
        exit(EXIT_FAILURE);
    }
    return bitmap;
}

void destroyBitmapIfAny(BITMAP* bitmap) {
    if (bitmap) destroy_bitmap(bitmap);
}

void fillBitmap(BITMAP* bitmap, int colour) {
    // The quick fill writes one wchar_t per pixel straight into the rows, so both must be 4 bytes
    // wide; on Windows, where wchar_t has 2, clear_to_color does the work.
    if (bitmap_color_depth(bitmap) != 32 || !is_memory_bitmap(bitmap) || sizeof(wchar_t) != 4) {
        clear_to_color(bitmap, colour);
        return;
    }
    const int width = bitmap->cr - bitmap->cl;
    // An empty clip stops here, since a negative width would become a huge unsigned count.
    if (width <= 0) return;
    for (int y = bitmap->ct; y < bitmap->cb; ++y)
        std::wmemset(reinterpret_cast<wchar_t*>(bitmap->line[y]) + bitmap->cl, static_cast<wchar_t>(colour),
                     width);
}

bool pictureLoads(const char* path) {
    BITMAP* bitmap = load_bitmap(path, nullptr);
    destroyBitmapIfAny(bitmap);
    return bitmap != nullptr;
}

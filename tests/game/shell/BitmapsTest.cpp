// The quick fill leaves exactly what clear_to_color leaves.
#include <gtest/gtest.h>

#include "game/shell/Bitmaps.h"
#include "support/HeadlessAllegro.h"

namespace {

// Gives neighbouring pixels different values, so a pixel the fill wrongly skips or wrongly touches
// shows up as a difference from the expected bitmap.
void pattern(BITMAP* bitmap) {
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x) putpixel(bitmap, x, y, x * 7 + y * 3000);
}

TEST(FillBitmap, SameAsClearToColourWithAndWithoutClipping) {
    // Clip corners are inclusive: 5,7 to 30,20 covers 26 by 14 pixels, and 0,0 to 0,0 just one.
    // The third case sets a rectangle and then switches clipping off.
    struct Case {
        int left, top, right, bottom;  // -1: no clipping rectangle set
        bool clipping;
    } cases[] = {{-1, 0, 0, 0, true}, {5, 7, 30, 20, true}, {5, 7, 30, 20, false}, {0, 0, 0, 0, true}};
    for (int depth : {32, 16}) {
        for (const Case& c : cases) {
            // At width 41 a 16-bit row is 82 bytes, not a whole number of 4-byte words, so a fill
            // that writes wider units must still end each row correctly.
            BITMAP* expected = create_bitmap_ex(depth, 41, 33);
            BITMAP* actual = create_bitmap_ex(depth, 41, 33);
            for (BITMAP* b : {expected, actual}) {
                pattern(b);
                if (c.left >= 0) set_clip_rect(b, c.left, c.top, c.right, c.bottom);
                set_clip_state(b, c.clipping);
            }
            clear_to_color(expected, makecol_depth(depth, 50, 50, 50));
            fillBitmap(actual, makecol_depth(depth, 50, 50, 50));
            int differing = 0;
            for (int y = 0; y < 33; ++y)
                for (int x = 0; x < 41; ++x) differing += getpixel(expected, x, y) != getpixel(actual, x, y);
            EXPECT_EQ(0, differing) << depth << " bits, clip " << c.left << "," << c.top << " " << c.clipping;
            destroy_bitmap(expected);
            destroy_bitmap(actual);
        }
    }
}

}  // namespace

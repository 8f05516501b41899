/*
 * Counts through getpixel, which yields -1 outside the bitmap; an inverted rectangle counts zero.
 */
#include "support/Pixels.h"

int countColour(BITMAP* bitmap, int x0, int y0, int x1, int y1, int colour) {
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (getpixel(bitmap, x, y) == colour) ++count;
    return count;
}

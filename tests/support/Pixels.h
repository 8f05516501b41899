#pragma once

#include <allegro.h>

// Pixels of `colour` in the rectangle from (x0, y0) to (x1, y1), both
// corners included.
int countColour(BITMAP* bitmap, int x0, int y0, int x1, int y1, int colour);

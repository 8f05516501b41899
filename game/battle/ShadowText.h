#pragma once

#include <allegro.h>

// Text in the built-in font on a transparent background, drawn first in black
// one pixel right and down, then in its own colour.
void battleShadowText(BITMAP* bitmap, int x, int y, int colour, const char* format, ...);

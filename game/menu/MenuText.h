#pragma once

#include <allegro.h>

// The menus' text routines: the built-in 8 x 8 font on a transparent
// background, with a black shadow one pixel right and down.

void drawShadowText(BITMAP* bitmap, const char* text, int colour, int x, int y);
// The same, right-aligned so that the text ends at x.
void drawShadowTextRight(BITMAP* bitmap, const char* text, int colour, int x, int y);
// A button: the first letter, its key, in green and the rest in white.
void drawHotkeyLabel(BITMAP* bitmap, const char* text, int x, int y);

#pragma once

#include <allegro.h>

// The boxes of the menu screens, drawn as the in-game menu draws its own: a
// dark fill at two-thirds strength over the picture, a white frame and a
// black shadow one pixel right and down.

// The picture under a menu, darkened to half strength.
void dimPicture(BITMAP* bitmap);
// A box from (x0, y0) to (x1, y1), both corners inside, filled with the colour.
void drawMenuBox(BITMAP* bitmap, int x0, int y0, int x1, int y1, int fill);
// A box with a title strip of that height above it, as the in-game menu's
// list box: both fills first, then the frames.
void drawTitledBox(BITMAP* bitmap, int x0, int y0, int x1, int y1, int stripHeight, int fill);

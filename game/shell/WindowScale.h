#pragma once

#include <allegro.h>

// A window may show the picture enlarged: every pixel of the screenWidth x
// screenHeight picture becomes a windowScale x windowScale block, and the mouse
// is scaled back into the picture's coordinates.

constexpr int maxWindowScale = 4;

// The scale the window shows now (1 in full screen and before the screen opens).
extern int windowScale;

// The scale for a configured value: 0 the largest whose window fits a
// desktop of the given size (leaving room for the window's frame and the
// desktop's panels); 1 to 4 as given, or the largest that fits when the
// given one does not; never less than 1. A desktop of size 0 is unknown.
int chooseWindowScale(int configured, int pictureWidth, int pictureHeight, int desktopWidth,
                      int desktopHeight);

// Copies the picture onto the target (the screen), enlarged by windowScale;
// as with draw_sprite, the target keeps its pixels where the picture is magenta.
void showPicture(BITMAP* target, BITMAP* picture);

// Frees the enlarged copy that showPicture keeps between frames.
void freeScaledPicture();

// The mouse position in the picture's coordinates.
int pictureMouseX();
int pictureMouseY();

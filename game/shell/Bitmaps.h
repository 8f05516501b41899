#pragma once

#include <allegro.h>

// Load a picture; a missing or unreadable file ends the program with a message.
BITMAP* loadBitmapOrDie(const char* path, RGB* palette);
// Create a memory bitmap; failure ends the program with a message.
BITMAP* createBitmapOrDie(int width, int height);
void destroyBitmapIfAny(BITMAP* bitmap);

// clear_to_color (within the clipping rectangle), done by the C library's
// wide-character fill on 32-bit memory bitmaps, which is several times quicker.
void fillBitmap(BITMAP* bitmap, int colour);

#pragma once

#include <allegro.h>

// Load a picture; a missing or unreadable file ends the program with a message.
BITMAP* loadBitmapOrDie(const char* path, RGB* palette);
// Create a memory bitmap; failure ends the program with a message.
BITMAP* createBitmapOrDie(int width, int height);
void destroyBitmapIfAny(BITMAP* bitmap);

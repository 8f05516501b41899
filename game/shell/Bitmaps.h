#pragma once

#include <allegro.h>

// Load a picture; a missing or unreadable file ends the program with a message.
BITMAP* loadBitmapOrDie(const char* path, RGB* palette);
// Create a memory bitmap; failure ends the program with a message.
BITMAP* createBitmapOrDie(int width, int height);
void destroyBitmapIfAny(BITMAP* bitmap);
// True when the picture can be loaded: a check before a load that would end
// the program, for files a player's save names.
bool pictureLoads(const char* path);

#pragma once

#include <allegro.h>

// Load a picture; a missing or unreadable file goes to missingPicture.
BITMAP* loadBitmapOrDie(const char* path, RGB* palette);
// What a picture that cannot be loaded becomes. The game ends with a message
// naming the file (nothing can be drawn without it); programs that read the
// data files without showing them may give a stand-in picture instead.
extern BITMAP* (*missingPicture)(const char* path);
// Create a memory bitmap; failure ends the program with a message.
BITMAP* createBitmapOrDie(int width, int height);
void destroyBitmapIfAny(BITMAP* bitmap);

// clear_to_color (within the clipping rectangle), done by the C library's
// wide-character fill on 32-bit memory bitmaps, which is several times quicker.
void fillBitmap(BITMAP* bitmap, int colour);

// True when the picture can be loaded: a check before a load that would end
// the program, for files a player's save names.
bool pictureLoads(const char* path);

#pragma once

#include <ctime>
#include <string>

#include "game/data/SavedGame.h"

// The game being played to a saved game and back: the whole session, read
// from the Game context when saving and built whole when loading.

// The bytes of the current game in the saved-game format, with its play time
// and the moment it is saved at (seconds since 1970).
std::string savedGameBytes(std::time_t savedAt = std::time(nullptr));
// Writes the current game to the path, whole or not at all
// (replaceFileWhole): a failed save never destroys the previous one, and a
// save that cannot be read or is write-protected is never written over.
// False when the save could not be written.
bool saveGame(const char* path);
// Builds the new or saved game whole (its party, its story, its map area and
// an in-game menu), then ends the game being played (see endSession) and
// puts the new one in its place, entering its area; the story's progress is
// exactly the file's (none in a file without it), and so is the play time (0
// in a file without it). No file at the path is
// Missing; one that exists but cannot be read (no permission, a folder, a
// link leading nowhere) is Unreadable; one cut short, without members, or
// naming an area, map or picture that cannot be loaded is Damaged. Either way
// nothing of the game has changed and the file is untouched.
LoadResult loadGame(const char* path);

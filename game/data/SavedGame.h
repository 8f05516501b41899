#pragma once

#include <string>

// A saved game: where the party stands, its gold, its members with their
// statistics and worn items, the tutorial flag, the carried items, and the
// progress of the story (its stage, the chests opened and the scenes
// played). The new-game file has the same format.

enum class LoadResult { Loaded, Missing, Damaged };

// The bytes of the current game in the saved-game format.
std::string savedGameBytes();
// Writes the current game to the path. The bytes go to a temporary file
// beside it first, which replaces the old save only once every byte is
// written, so a failed save never destroys the previous one. False when the
// save could not be written.
bool saveGame(const char* path);
// Loads a new or saved game into the empty party and makes its map area; the
// story's progress is exactly the file's (none in a file without it). A file
// that cannot be opened is Missing; one cut short, without members, or naming
// an area, map or picture that cannot be loaded is Damaged. Either way the
// game is left as it was and the file untouched.
LoadResult loadGame(const char* path);

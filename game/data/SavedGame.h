#pragma once

#include <string>

// A saved game: where the party stands, its gold, its members with their
// statistics and worn items, the tutorial flag and the carried items. The
// new-game file has the same format.

// The bytes of the current game in the saved-game format.
std::string savedGameBytes();
// Writes the current game to the path. The bytes go to a temporary file
// beside it first, which replaces the old save only once every byte is
// written, so a failed save never destroys the previous one. False when the
// save could not be written.
bool saveGame(const char* path);
// Loads a new or saved game into the empty party and makes its map area.
// A file that cannot be opened ends the program with a message; a file cut
// short reads its missing fields as empty texts and 0.
void loadGame(const char* path);

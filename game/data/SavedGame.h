#pragma once

struct SavedGameRecord;

// A saved game: where the party stands, its gold, its members with their
// statistics and worn items, the tutorial flag, the carried items, and the
// progress of the story (its stage, the chests opened and the scenes
// played). The new-game file has the same format.

enum class LoadResult { Loaded, Missing, Unreadable, Damaged };

// Reads the file at the path into the record, leaving the file as it was.
// Loaded when the record is whole and could start a game as far as can be
// told without building it: a member at least, every member's sheet loads
// and the area's file can be read; else Missing, Unreadable or Damaged as
// loadGame (game/shell/SaveAndLoad) says.
LoadResult readSavedGame(const char* path, SavedGameRecord& record);

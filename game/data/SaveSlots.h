#pragma once

#include <ctime>
#include <string>

// The three save slots: files in ./data, each written whole by the same
// writer (SaveFile's replaceFileWhole, with its own lock file beside it).
// Slot 1 is the file the game has always saved to, so every save made before
// the slots existed is slot 1.
constexpr int saveSlotCount = 3;

// "./data/tally_old.dat", "./data/tally_slot2.dat", "./data/tally_slot3.dat"
// for slots 1, 2 and 3; slot 1's for any other number.
const char* saveSlotPath(int slot);

// What the slot list shows of a slot.
struct SlotSummary {
    enum class State {
        Empty,    // no file at all
        Saved,    // a game that can be loaded
        Damaged,  // a file that cannot be read, or cannot start a game
    };
    State state = State::Empty;
    std::string areaTitle;
    int leaderLevel = 0;
    int gold = 0;
    long long playSeconds = 0;
    // When it was saved, seconds since 1970; 0 when unknown.
    long long savedAt = 0;
};

// Reads the file without changing it (no lock, no temporary file, no
// write). The date saved is the record's; a save from before the record held
// it has the file's modification time instead.
SlotSummary readSlotSummary(const char* path);
SlotSummary readSlotSummary(int slot);
// No slot has a file: the title's Load says "No saved game yet.".
bool noSaveAtAll();

// The play time as hours:minutes ("0:00", "12:05", "153:40"): the hours are
// never cut, the minutes always two figures.
std::string playTimeText(long long seconds);
// The moment in the local time zone as "2026-01-31 18:05"; "" when unknown.
std::string savedAtText(long long secondsSince1970);

#pragma once

#include <allegro.h>

#include <string>
#include <utility>
#include <vector>

// The saved-game file as plain data: a head, then tagged sections. Older
// files end after "ITEMS" or "SCENES"; the story, quick-item, play-time and
// saved-at sections came later and a reader that does not know a tag skips it
// (a section of numbers only reads as a run of unknown tags), so every kind
// reads everywhere.
struct SavedMember {
    // The places in numbers, in the order of the file. Reserved is 0: a
    // member's base MDEF is never stored. SpeedPercent is the speed x 100.
    enum Number : int {
        Hp, MaxHp, Mp, MaxMp, Str, Def, Reserved, Luck, Clutch, SpeedPercent, Level, Xp, XpNext, NumberCount
    };

    std::string spriteFile;
    std::string name;
    int numbers[NumberCount] = {};
    int worn[5] = {};  // weapon, armour, helmet, shield, accessory ids; 0 = empty
};

struct SavedGameRecord {
    std::string areaFile;
    int col = 0, row = 0;
    int areaIndex = 0;
    int gold = 0;
    int leaderIndex = 0;
    std::vector<SavedMember> members;        // "PLAYER", one each
    bool tutorialPending = true;             // "BATTLE": 0 turns it off
    std::vector<int> itemIds;                // "ITEMS"
    int storyStage = 0;                      // "STORY"
    std::vector<int> openedChests;           // "CHESTS"
    std::vector<std::pair<std::string, int>> startedScenes;  // "SCENES": scene, stage it began at
    std::vector<int> quickItemIds;           // "QUICK": three per member in member order; 0 = empty
    long long playSeconds = 0;               // "PLAYTIME": seconds played; 0 in older files
    long long savedAt = 0;                   // "SAVED": when it was written, seconds since 1970 (UTC); 0 unknown
};

// The bytes of the record, sections in the order PLAYER..., BATTLE, ITEMS,
// STORY, CHESTS, SCENES, QUICK, PLAYTIME, SAVED.
std::string savedGameRecordBytes(const SavedGameRecord& record);
// Reads a whole file into the record. False when the file was cut short:
// the head or a section ended before its last field.
bool readSavedGameRecord(PACKFILE* file, SavedGameRecord& record);

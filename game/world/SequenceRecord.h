#pragma once

#include <allegro.h>

#include <string>
#include <vector>

// Commands a cut-scene can hold, by the opcode stored in the map area file.
enum SequenceOpcode : int {
    WalkPerson = 1,
    PersonSays = 2,
    ShowMessage = 3,
    StartBattle = 4,
    AdvanceStory = 5,
    GiveItem = 8,
    Wait = 9,
    FreezeMessage = 10,
    UnfreezeMessage = 11,
    PlayMusic = 12,
    AreaMusic = 13,
    FadeVolume = 14,
    FadeScreenOut = 15,
    FadeScreenIn = 16,
};

struct SequenceCommandRecord {
    int opcode = 0;
    int a = 0, b = 0, c = 0, d = 0;  // 0 when the opcode has no such field
    std::string text;
    std::string name;
};

// A cut-scene as the map area file stores it: who starts it and its commands.
// The sequence player is built from these records.
struct SequenceRecord {
    int triggerKind = 0;     // 0: talking to the person named triggerName
    std::string triggerName;
    std::vector<SequenceCommandRecord> commands;

    // Reads one record. Opcodes that are not stored read no fields, so the
    // next field is read as the next opcode; the count never reads past the
    // end of the file.
    void read(PACKFILE* file);
};

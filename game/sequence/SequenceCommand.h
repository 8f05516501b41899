#pragma once

#include <allegro.h>

#include <string>

// One step of a cut-scene as the map area file stores it, with its progress.
struct SequenceCommand {
    // Opcodes of the stored commands; 6, 7 and unknown numbers are not stored.
    enum Opcode : int {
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
        // Fades out and ends the game at the title menu, as a game over does.
        EndGame = 17,
    };

    // ShowMessage's frame colour (field c); any other number keeps the box's.
    enum MessageFrame : int { BlueFrame = 0, RedFrame = 1, GreenFrame = 2 };
    // FadeVolume's target (field a) runs from 0, silent, to Allegro's loudest.
    static constexpr int loudestVolume = 255;

    int opcode = 0;
    int a = 0, b = 0, c = 0, d = 0;  // 0 when the opcode has no such field
    std::string text;
    std::string name;
    bool started = false;
    bool done = false;

    // Reads the fields that follow this command's opcode. False for an opcode
    // that is not stored: it has no fields, and nothing is read.
    bool readFields(PACKFILE* file);
    // Writes the fields of this command's opcode as readFields reads them
    // (none for an opcode that is not stored).
    void writeFields(PACKFILE* file) const;
};

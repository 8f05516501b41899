/*
 * Reads and writes the fields that follow a command's opcode in a map area file. The opcode
 * decides which fields exist and in what order, and nothing in the data marks their length, so
 * both switches must agree field by field or everything after the command is read out of step. The
 * opcode itself is handled by the caller: Sequence::read fills it in before asking for the fields.
 */
#include "game/sequence/SequenceCommand.h"

#include "common/RecordStream.h"

bool SequenceCommand::readFields(PACKFILE* file) {
    switch (opcode) {
    case WalkPerson:
        name = readText(file);
        a = readInt(file);
        b = readInt(file);
        c = readInt(file);
        d = readInt(file);
        return true;
    case PersonSays:
        name = readText(file);
        text = readText(file);
        return true;
    case ShowMessage:
        a = readInt(file);
        b = readInt(file);
        c = readInt(file);
        text = readText(file);
        return true;
    case StartBattle:
        a = readInt(file);
        text = readText(file);
        return true;
    case GiveItem:
        a = readInt(file);
        b = readInt(file);
        return true;
    case Wait:
        a = readInt(file);
        return true;
    case PlayMusic:
        text = readText(file);
        return true;
    case FadeVolume:
        a = readInt(file);
        b = readInt(file);
        c = readInt(file);
        return true;
    // These carry no fields but must still return true, or Sequence::read would leave them out of
    // the scene.
    case AdvanceStory:
    case FreezeMessage:
    case UnfreezeMessage:
    case AreaMusic:
    case FadeScreenOut:
    case FadeScreenIn:
    case EndGame:
        return true;
    default:
        // Nothing is consumed for an unknown opcode, and Sequence::read does not store the
        // command.
        return false;
    }
}

void SequenceCommand::writeFields(PACKFILE* file) const {
    switch (opcode) {
    case WalkPerson:
        writeText(file, name);
        // b is the distance still to go: walkPerson takes c off it at each step, so a command that
        // has been played no longer holds the value it was read with.
        for (int v : {a, b, c, d}) writeInt(file, v);
        break;
    case PersonSays:
        writeText(file, name);
        writeText(file, text);
        break;
    case ShowMessage:
        for (int v : {a, b, c}) writeInt(file, v);
        writeText(file, text);
        break;
    case StartBattle:
        writeInt(file, a);
        writeText(file, text);
        break;
    case GiveItem:
        writeInt(file, a);
        writeInt(file, b);
        break;
    case Wait:
        writeInt(file, a);
        break;
    case PlayMusic:
        writeText(file, text);
        break;
    case FadeVolume:
        for (int v : {a, b, c}) writeInt(file, v);
        break;
    default:  // commands without fields
        break;
    }
}

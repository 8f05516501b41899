/*
 * Reads one cut-scene from a packed stream: its trigger, then a counted list of commands whose
 * fields depend on the opcode. The stream is read purely in sequence, so the order and number of
 * reads in each case must match the file; one too many or too few shifts everything after it.
 */
#include "game/world/SequenceRecord.h"

#include "common/RecordStream.h"

namespace {

// False for opcodes that are not stored (they have no fields).
bool readCommandFields(PACKFILE* file, SequenceCommandRecord& command) {
    switch (command.opcode) {
    case WalkPerson:
        command.name = readText(file);
        command.a = readInt(file);
        command.b = readInt(file);
        command.c = readInt(file);
        command.d = readInt(file);
        return true;
    case PersonSays:
        command.name = readText(file);
        command.text = readText(file);
        return true;
    case ShowMessage:
        command.a = readInt(file);
        command.b = readInt(file);
        command.c = readInt(file);
        command.text = readText(file);
        return true;
    case StartBattle:
        command.a = readInt(file);
        command.text = readText(file);
        return true;
    case GiveItem:
        command.a = readInt(file);
        command.b = readInt(file);
        return true;
    case Wait:
        command.a = readInt(file);
        return true;
    case PlayMusic:
        command.text = readText(file);
        return true;
    case FadeVolume:
        command.a = readInt(file);
        command.b = readInt(file);
        command.c = readInt(file);
        return true;
    case AdvanceStory:
    case FreezeMessage:
    case UnfreezeMessage:
    case AreaMusic:
    case FadeScreenOut:
    case FadeScreenIn:
        return true;
    default:
        return false;
    }
}

}  // namespace

void SequenceRecord::read(PACKFILE* file) {
    triggerKind = readInt(file);
    // Only kind 0 has a name in the file; for another kind the next integer is already the count.
    if (triggerKind == 0) triggerName = readText(file);
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        SequenceCommandRecord command;
        command.opcode = readInt(file);
        // A dropped opcode still uses up one of the count: a count of 3 with opcodes 5, 6 and 15
        // leaves two commands, as 6 has no case.
        if (readCommandFields(file, command)) commands.push_back(command);
    }
}

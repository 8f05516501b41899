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
    case AdvanceStory:
    case FreezeMessage:
    case UnfreezeMessage:
    case AreaMusic:
    case FadeScreenOut:
    case FadeScreenIn:
    case EndGame:
        return true;
    default:
        return false;
    }
}

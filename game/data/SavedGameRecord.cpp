/*
 * Converts a SavedGameRecord to the bytes of a save file and back. Everything is a text field,
 * numbers included: the head comes first in a fixed order, then sections that each begin with a
 * tag. The reader pulls its fields through one FieldReader, whose record of a cut field ends the
 * loops and becomes the final result. The order of fields in the put functions must match the
 * order in the read functions, since a field carries no name of its own.
 */
#include "game/data/SavedGameRecord.h"

#include <cstdlib>

#include "common/RecordStream.h"

namespace {

void putText(std::string& out, const std::string& text) { out += fieldRecord(Plain, text); }
void putInt(std::string& out, int value) { putText(out, std::to_string(value)); }

void putMember(std::string& out, const SavedMember& member) {
    putText(out, "PLAYER");
    putText(out, member.spriteFile);
    putText(out, member.name);
    for (int value : member.numbers) putInt(out, value);
    for (int id : member.worn) putInt(out, id);
}

// The count goes first because nothing marks the end of a list: readList needs it to know where
// the next tag begins.
void putList(std::string& out, const char* tag, const std::vector<int>& values) {
    putText(out, tag);
    putInt(out, static_cast<int>(values.size()));
    for (int value : values) putInt(out, value);
}

void putScenes(std::string& out, const std::vector<std::pair<std::string, int>>& scenes) {
    putText(out, "SCENES");
    putInt(out, static_cast<int>(scenes.size()));
    for (const auto& [scene, stage] : scenes) {
        putText(out, scene);
        putInt(out, stage);
    }
}

// Reads fields and remembers whether any of them was cut by the end of the data.
class FieldReader {
public:
    explicit FieldReader(PACKFILE* file) : file_(file) {}
    // A cut clears whole_ for good, so a caller may read several fields and test whole() once
    // afterwards.
    std::string text() {
        std::string value;
        if (!readWholeText(file_, value)) whole_ = false;
        return value;
    }
    int number() { return std::atoi(text().c_str()); }
    // A count of seconds: 0 up to about 30,000 years, whatever the file says,
    // so that a game counting on from it never overflows.
    long long seconds() {
        const long long most = 1000000000000LL;
        // strtoll stops at the ends of its own range, so even an overlong run of digits comes out
        // as the limit, or as 0 when negative.
        const long long value = std::strtoll(text().c_str(), nullptr, 10);
        return value < 0 ? 0 : value > most ? most : value;
    }
    bool whole() const { return whole_; }
    bool atEnd() const { return pack_feof(file_) != 0; }

private:
    PACKFILE* file_;
    bool whole_ = true;
};

SavedMember readMember(FieldReader& in) {
    SavedMember member;
    member.spriteFile = in.text();
    member.name = in.text();
    for (int& value : member.numbers) value = in.number();
    for (int& id : member.worn) id = in.number();
    return member;
}

// A count larger than the file holds stops at the first cut field.
void readList(FieldReader& in, std::vector<int>& values) {
    // A count of 0 or less reads nothing. With a count of 5 but two whole fields left, both are
    // kept, the third read clears whole() and the loop ends.
    const int count = in.number();
    for (int i = 0; i < count && in.whole(); ++i) {
        const int value = in.number();
        if (in.whole()) values.push_back(value);
    }
}

void readScenes(FieldReader& in, std::vector<std::pair<std::string, int>>& scenes) {
    const int count = in.number();
    for (int i = 0; i < count && in.whole(); ++i) {
        std::string scene = in.text();
        const int stage = in.number();
        // Both fields are read before the test, so a scene whose stage was cut off is not kept.
        if (in.whole()) scenes.emplace_back(std::move(scene), stage);
    }
}

void readSection(FieldReader& in, const std::string& tag, SavedGameRecord& record) {
    if (tag == "PLAYER") {
        SavedMember member = readMember(in);
        if (in.whole()) record.members.push_back(std::move(member));
    } else if (tag == "BATTLE") {
        // Only a 0 changes the flag; any other number leaves it as it was.
        if (in.number() == 0) record.tutorialPending = false;
    } else if (tag == "ITEMS") {
        readList(in, record.itemIds);
    } else if (tag == "STORY") {
        record.storyStage = in.number();
    } else if (tag == "CHESTS") {
        readList(in, record.openedChests);
    } else if (tag == "SCENES") {
        readScenes(in, record.startedScenes);
    } else if (tag == "QUICK") {
        readList(in, record.quickItemIds);
    } else if (tag == "PLAYTIME") {
        record.playSeconds = in.seconds();
    } else if (tag == "SAVED") {
        record.savedAt = in.seconds();
    }
    // Any other tag stands alone: the next field is the next tag.
}

}  // namespace

std::string savedGameRecordBytes(const SavedGameRecord& record) {
    std::string out;
    putText(out, record.areaFile);
    for (int value : {record.col, record.row, record.areaIndex, record.gold, record.leaderIndex})
        putInt(out, value);
    for (const SavedMember& member : record.members) putMember(out, member);
    putText(out, "BATTLE");
    putInt(out, record.tutorialPending ? 1 : 0);
    putList(out, "ITEMS", record.itemIds);
    putText(out, "STORY");
    putInt(out, record.storyStage);
    putList(out, "CHESTS", record.openedChests);
    putScenes(out, record.startedScenes);
    putList(out, "QUICK", record.quickItemIds);
    putText(out, "PLAYTIME");
    // Passed as text because putInt takes an int, which could not hold every long long.
    putText(out, std::to_string(record.playSeconds));
    putText(out, "SAVED");
    putText(out, std::to_string(record.savedAt));
    return out;
}

// Expects a fresh record: lists and members are appended to, and a section absent from the file
// leaves its field untouched.
bool readSavedGameRecord(PACKFILE* file, SavedGameRecord& record) {
    FieldReader in(file);
    record.areaFile = in.text();
    record.col = in.number();
    record.row = in.number();
    record.areaIndex = in.number();
    record.gold = in.number();
    record.leaderIndex = in.number();
    // The end of the data between two sections is a normal end; inside a section it makes the
    // result false.
    while (in.whole() && !in.atEnd()) {
        const std::string tag = in.text();
        readSection(in, tag, record);
    }
    return in.whole();
}

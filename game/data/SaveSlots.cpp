/*
 * Maps slot numbers to save files and turns a file into the summary a slot list shows. A summary
 * starts as Empty; the result of readSavedGame decides whether it stays so, becomes Damaged with
 * its other fields at their defaults, or is filled from the record. The two text functions format
 * the play time and the date of such a summary.
 */
#include "game/data/SaveSlots.h"

#include <sys/stat.h>

#include <cstdio>

#include "common/SaveFile.h"
#include "game/data/SavedGame.h"
#include "game/data/SavedGameRecord.h"
#include "game/shell/Game.h"

namespace {

const char* const slotPaths[saveSlotCount] = {"./data/tally_old.dat", "./data/tally_slot2.dat",
                                               "./data/tally_slot3.dat"};

// Gives 0 when the file's status can't be had; savedAtText turns that into an empty text.
long long modificationTime(const char* path) {
    struct stat status;
    if (::stat(path, &status) != 0) return 0;
    return static_cast<long long>(status.st_mtime);
}

// The words of a title laid out for the arrival's floating letters, with
// one space between them.
std::string words(const char* text) {
    std::string result;
    bool space = false;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') {
            // A space is only noted here and written before the next letter, so leading, trailing
            // and repeated ones vanish: "  OLD   TOWN " becomes "OLD TOWN".
            space = !result.empty();
            continue;
        }
        if (space) result += ' ';
        space = false;
        result += *c;
    }
    return result;
}

// The area's title as the game shows it on arrival; a save naming no known
// area by its index shows the file's name.
std::string areaTitleOf(const SavedGameRecord& record) {
    const int areas = static_cast<int>(sizeof game.areaTitles / sizeof game.areaTitles[0]);
    if (record.areaIndex >= 0 && record.areaIndex < areas) {
        std::string title = words(game.areaTitles[record.areaIndex]);
        if (!title.empty()) return title;
    }
    // An index in range whose title is blank ends here too. "maps/town.txt" gives "town.txt".
    const std::string& file = record.areaFile;
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// Needs at least one member, which a Loaded result of readSavedGame ensures. A leader index out of
// range falls back to the first member.
int leaderLevelOf(const SavedGameRecord& record) {
    const int count = static_cast<int>(record.members.size());
    const int leader = record.leaderIndex >= 0 && record.leaderIndex < count ? record.leaderIndex : 0;
    return record.members[leader].numbers[SavedMember::Level];
}

}  // namespace

const char* saveSlotPath(int slot) {
    if (slot < 1 || slot > saveSlotCount) slot = 1;
    return slotPaths[slot - 1];
}

SlotSummary readSlotSummary(const char* path) {
    SlotSummary summary;
    SavedGameRecord record;
    switch (readSavedGame(path, record)) {
        case LoadResult::Missing: return summary;
        case LoadResult::Unreadable:
        case LoadResult::Damaged: summary.state = SlotSummary::State::Damaged; return summary;
        case LoadResult::Loaded: break;
    }
    summary.state = SlotSummary::State::Saved;
    summary.areaTitle = areaTitleOf(record);
    summary.leaderLevel = leaderLevelOf(record);
    summary.gold = record.gold;
    summary.playSeconds = record.playSeconds;
    summary.savedAt = record.savedAt > 0 ? record.savedAt : modificationTime(path);
    return summary;
}

SlotSummary readSlotSummary(int slot) { return readSlotSummary(saveSlotPath(slot)); }

bool noSaveAtAll() {
    // Only Missing counts as no save: a slot whose file is there but unreadable makes the answer
    // false.
    for (int slot = 1; slot <= saveSlotCount; ++slot)
        if (fileAccess(saveSlotPath(slot)) != FileAccess::Missing) return false;
    return true;
}

std::string playTimeText(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long minutes = seconds / 60;
    char text[32];
    // Left-over seconds are dropped: 43,500 seconds are 725 minutes, shown as "12:05".
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes / 60, minutes % 60);
    return text;
}

std::string savedAtText(long long secondsSince1970) {
    // Up to the last minute of the year 9999: the date keeps its width.
    if (secondsSince1970 <= 0 || secondsSince1970 > 253402300799LL) return "";
    const std::time_t moment = static_cast<std::time_t>(secondsSince1970);
    std::tm local;
    if (!localtime_r(&moment, &local)) return "";
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) return "";
    return text;
}

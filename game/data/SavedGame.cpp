#include "game/data/SavedGame.h"

#include <allegro.h>

#include <string>

#include "common/SaveFile.h"
#include "game/data/SavedGameRecord.h"
#include "game/data/StatBlock.h"
#include "game/shell/Bitmaps.h"
#include "game/world/MapArea.h"

namespace {

// A member's sheet as the member would load it: the stored path, cut to its field.
bool sheetLoads(const std::string& spriteFile) {
    StatBlock cut;
    cut.setSpriteFile(spriteFile.c_str());
    return pictureLoads(cut.spriteFile);
}

// Every member has a sheet that loads; a game needs one member at least.
bool membersArePlayable(const SavedGameRecord& record) {
    if (record.members.empty()) return false;
    for (const SavedMember& member : record.members)
        if (!sheetLoads(member.spriteFile)) return false;
    return true;
}

}  // namespace

LoadResult readSavedGame(const char* path, SavedGameRecord& record) {
    switch (fileAccess(path)) {
        case FileAccess::Missing: return LoadResult::Missing;
        case FileAccess::Unreadable: return LoadResult::Unreadable;
        case FileAccess::Readable: break;
    }
    PACKFILE* file = pack_fopen(path, "r");
    if (!file) return LoadResult::Unreadable;
    const bool whole = readSavedGameRecord(file, record);
    pack_fclose(file);
    if (!whole || !membersArePlayable(record)) return LoadResult::Damaged;
    // The area's name as the map area keeps it.
    const std::string areaFile = record.areaFile.substr(0, sizeof MapArea::fileName - 1);
    if (fileAccess(areaFile.c_str()) != FileAccess::Readable) return LoadResult::Damaged;
    return LoadResult::Loaded;
}

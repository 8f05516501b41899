#include "game/data/SavedGame.h"

#include <allegro.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/data/SaveFile.h"
#include "game/data/SavedGameRecord.h"
#include "game/data/SavedParty.h"
#include "game/menu/GameMenu.h"
#include "game/party/Party.h"
#include "game/party/StatBlock.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/StoryProgress.h"
#include "game/world/AreaEntry.h"
#include "game/world/MapArea.h"

namespace {

SavedGameRecord currentGame() {
    SavedGameRecord record;
    if (game.mapArea) {
        record.areaFile = game.mapArea->fileName;
        game.mapArea->leaderTile(record.col, record.row);
    }
    record.areaIndex = game.areaIndex;
    record.tutorialPending = game.tutorialPending;
    if (game.party) recordParty(*game.party, record);
    record.storyStage = game.storyStage;
    record.openedChests = game.openedChests;
    record.startedScenes = game.startedScenes;
    return record;
}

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

// The progress of the story is the file's alone: a new game after a game
// over starts the story over.
StoryProgress storyOf(const SavedGameRecord& record) {
    return {record.storyStage, record.openedChests, record.startedScenes, record.tutorialPending};
}

// A saved game built whole beside the game being played, which it then
// replaces; the area and the menu point to the party, so they go first.
struct LoadedGame {
    std::unique_ptr<Party> party;
    StoryProgress story;
    std::unique_ptr<MapArea> area;  // null when the area could not be loaded
    std::unique_ptr<GameMenu> menu;
};

LoadedGame build(const SavedGameRecord& record) {
    LoadedGame loaded;
    loaded.party = std::make_unique<Party>();
    restoreParty(record, *loaded.party, MemberSheets::Load);
    loaded.story = storyOf(record);
    // The area shows the chests of the saved story as opened.
    loaded.area = MapArea::loadIfPossible(record.areaFile.c_str(), loaded.party.get(), loaded.story);
    if (!loaded.area) return loaded;
    loaded.area->placeLeader(record.col, record.row);
    // Every game, new or loaded, gets a fresh in-game menu for its party.
    loaded.menu = std::make_unique<GameMenu>(loaded.party.get());
    return loaded;
}

// The loaded game replaces the game being played, and its area is entered.
void replaceGame(LoadedGame loaded, int savedAreaIndex) {
    endSession();
    game.party = std::move(loaded.party);
    game.mapArea = std::move(loaded.area);
    game.gameMenu = std::move(loaded.menu);
    setStory(std::move(loaded.story));
    enterArea(game.mapArea->areaIndex);
    // An index outside the area table keeps the one the map area set.
    if (savedAreaIndex >= 0 && savedAreaIndex <= 3) game.areaIndex = savedAreaIndex;
}

}  // namespace

std::string savedGameBytes() { return savedGameRecordBytes(currentGame()); }

bool saveGame(const char* path) { return replaceFileWhole(path, savedGameBytes()); }

LoadResult loadGame(const char* path) {
    switch (fileAccess(path)) {
        case FileAccess::Missing: return LoadResult::Missing;
        case FileAccess::Unreadable: return LoadResult::Unreadable;
        case FileAccess::Readable: break;
    }
    PACKFILE* file = pack_fopen(path, "r");
    if (!file) return LoadResult::Unreadable;
    SavedGameRecord record;
    const bool whole = readSavedGameRecord(file, record);
    pack_fclose(file);
    if (!whole || !membersArePlayable(record)) return LoadResult::Damaged;
    LoadedGame loaded = build(record);
    if (!loaded.area) return LoadResult::Damaged;
    replaceGame(std::move(loaded), record.areaIndex);
    return LoadResult::Loaded;
}

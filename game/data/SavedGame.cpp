#include "game/data/SavedGame.h"

#include <allegro.h>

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
struct StoryProgress {
    int storyStage;
    std::vector<int> openedChests;
    std::vector<std::pair<std::string, int>> startedScenes;
    bool tutorialPending;
};

StoryProgress currentStory() {
    return {game.storyStage, game.openedChests, game.startedScenes, game.tutorialPending};
}

void setStory(const StoryProgress& story) {
    game.storyStage = story.storyStage;
    game.openedChests = story.openedChests;
    game.startedScenes = story.startedScenes;
    game.tutorialPending = story.tutorialPending;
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
    if (!game.party) game.party = new Party;
    // The area shows the chests of the saved story as opened.
    const StoryProgress before = currentStory();
    setStory({record.storyStage, record.openedChests, record.startedScenes, record.tutorialPending});
    MapArea* area = MapArea::loadIfPossible(record.areaFile.c_str());
    if (!area) {
        setStory(before);
        return LoadResult::Damaged;
    }
    delete game.mapArea;
    game.mapArea = area;
    // An index outside the area table keeps the one the map area set.
    if (record.areaIndex >= 0 && record.areaIndex <= 3) game.areaIndex = record.areaIndex;
    restoreParty(record, *game.party, MemberSheets::Load);
    game.mapArea->placeLeader(record.col, record.row);
    // Every game, new or loaded, gets a fresh in-game menu for its party.
    delete game.gameMenu;
    game.gameMenu = new GameMenu(game.party);
    return LoadResult::Loaded;
}

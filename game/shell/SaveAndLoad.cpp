#include "game/shell/SaveAndLoad.h"

#include <allegro.h>

#include <memory>
#include <utility>
#include <vector>

#include "common/SaveFile.h"
#include "game/data/SavedGame.h"
#include "game/data/SavedGameRecord.h"
#include "game/party/SavedParty.h"
#include "game/menu/GameMenu.h"
#include "game/menu/GameOverScreen.h"
#include "game/menu/SavePromptScreen.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/InputRecordingSession.h"
#include "game/shell/PlayTime.h"
#include "game/shell/StoryProgress.h"
#include "game/shell/Ticks.h"
#include "game/world/AreaEntry.h"
#include "game/world/MapArea.h"

namespace {

SavedGameRecord currentGame(std::time_t savedAt) {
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
    record.playSeconds = game.playSeconds;
    record.savedAt = savedAt > 0 ? static_cast<long long>(savedAt) : 0;
    return record;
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
    std::unique_ptr<SavePromptScreen> savePrompt;
    std::unique_ptr<GameOverScreen> gameOverScreen;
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
    loaded.savePrompt = std::make_unique<SavePromptScreen>(saveGame);
    loaded.gameOverScreen = std::make_unique<GameOverScreen>();
    return loaded;
}

// The loaded game replaces the game being played, and its area is entered.
void replaceGame(LoadedGame loaded, int savedAreaIndex, long long playSeconds) {
    endSession();
    game.party = std::move(loaded.party);
    game.mapArea = std::move(loaded.area);
    game.gameMenu = std::move(loaded.menu);
    game.savePrompt = std::move(loaded.savePrompt);
    game.gameOverScreen = std::move(loaded.gameOverScreen);
    setPlayTime(playSeconds);
    setStory(std::move(loaded.story));
    enterArea(game.mapArea->areaIndex);
    // An index outside the area table keeps the one the map area set.
    if (savedAreaIndex >= 0 && savedAreaIndex <= 3) game.areaIndex = savedAreaIndex;
    dropPendingTicks();
}

}  // namespace

std::string savedGameBytes(std::time_t savedAt) { return savedGameRecordBytes(currentGame(savedAt)); }

bool saveGame(const char* path) { return replaceFileWhole(path, savedGameBytes(sessionTime())); }

LoadResult loadGame(const char* path) {
    SavedGameRecord record;
    const LoadResult read = readSavedGame(path, record);
    if (read != LoadResult::Loaded) return read;
    LoadedGame loaded = build(record);
    if (!loaded.area) return LoadResult::Damaged;
    replaceGame(std::move(loaded), record.areaIndex, record.playSeconds);
    return LoadResult::Loaded;
}

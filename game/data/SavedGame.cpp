#include "game/data/SavedGame.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/SaveFile.h"
#include "game/data/SavedGameRecord.h"
#include "game/menu/GameMenu.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/StoryProgress.h"
#include "game/world/AreaEntry.h"
#include "game/world/MapArea.h"

namespace {

int idOf(const Item* item) { return item ? item->id : 0; }

SavedMember savedMember(const Character& member) {
    const StatBlock& s = *member.stats;
    SavedMember saved;
    saved.spriteFile = s.spriteFile;
    saved.name = s.name;
    // A member's base MDEF is always 0 and not stored. The speed is rounded,
    // so that a speed made from 29 hundredths comes back as 29.
    const int speed = static_cast<int>(std::lround(s.speed * 100.0));
    const int numbers[13] = {s.hp,  s.maxHp, s.mp,  s.maxMp, s.str, s.def, 0,
                             s.luck, s.clutch, speed, s.level, s.xp, s.xpNext};
    std::copy(std::begin(numbers), std::end(numbers), saved.numbers);
    const Item* worn[5] = {member.weapon, member.armour, member.helmet, member.shield, member.accessory};
    for (int slot = 0; slot < 5; ++slot) saved.worn[slot] = idOf(worn[slot]);
    return saved;
}

SavedGameRecord currentGame() {
    SavedGameRecord record;
    if (game.mapArea) {
        record.areaFile = game.mapArea->fileName;
        game.mapArea->leaderTile(record.col, record.row);
    }
    record.areaIndex = game.areaIndex;
    record.tutorialPending = game.tutorialPending;
    if (const Party* party = game.party.get()) {
        record.gold = party->gold;
        record.leaderIndex = party->leaderIndex();
        for (const Character* member : party->members) {
            record.members.push_back(savedMember(*member));
            for (int slot = 0; slot < 3; ++slot) record.quickItemIds.push_back(idOf(member->quickItem(slot)));
        }
        for (const auto* list : {&party->consumables, &party->weapons, &party->armourPieces})
            for (const Item* item : *list) record.itemIds.push_back(idOf(item));
    }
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

Character* newMember(const SavedMember& saved) {
    const int* n = saved.numbers;
    Character* member = new Character;
    member->initialise(saved.spriteFile.c_str(), saved.name.c_str(), n[0], n[1], n[2], n[3], n[4], n[5],
                       n[6], n[7], n[8], n[9], n[10], n[11], n[12]);
    for (int id : saved.worn)
        if (id != 0) member->equipById(id);
    return member;
}

// Three slots a member, in member order; an older save has none.
void restoreQuickItems(const std::vector<int>& ids, Party& party) {
    for (size_t i = 0; i < ids.size() && i / 3 < party.members.size(); ++i)
        if (ids[i] != 0) party.members[i / 3]->setQuickItem(static_cast<int>(i % 3), findItem(ids[i]));
}

void restoreParty(const SavedGameRecord& record, Party& party) {
    party.addGold(record.gold);
    for (const SavedMember& saved : record.members) party.addMember(newMember(saved));
    for (int id : record.itemIds) party.addById(id);
    party.setLeaderByIndex(record.leaderIndex);
    restoreQuickItems(record.quickItemIds, party);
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
    restoreParty(record, *loaded.party);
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

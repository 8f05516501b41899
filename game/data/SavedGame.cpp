#include "game/data/SavedGame.h"

#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/RecordStream.h"
#include "game/data/Item.h"
#include "game/menu/GameMenu.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"

namespace {

void putText(std::string& out, const std::string& text) { out += fieldRecord(Plain, text); }
void putInt(std::string& out, int value) { putText(out, std::to_string(value)); }

int idOf(const Item* item) { return item ? item->id : 0; }

void putMember(std::string& out, const Character& member) {
    const StatBlock& s = *member.stats;
    putText(out, "PLAYER");
    putText(out, s.spriteFile);
    putText(out, s.name);
    for (int value : {s.hp, s.maxHp, s.mp, s.maxMp, s.str, s.def}) putInt(out, value);
    putInt(out, 0);  // a member's base MDEF is always 0 and not stored
    putInt(out, s.luck);
    putInt(out, s.clutch);
    // Rounded, so that a speed made from 29 hundredths comes back as 29.
    putInt(out, static_cast<int>(std::lround(s.speed * 100.0)));
    for (int value : {s.level, s.xp, s.xpNext}) putInt(out, value);
    for (const Item* worn : {member.weapon, member.armour, member.helmet, member.shield, member.accessory})
        putInt(out, idOf(worn));
}

void putItems(std::string& out, const Party& party) {
    putText(out, "ITEMS");
    putInt(out, static_cast<int>(party.consumables.size() + party.weapons.size() + party.armourPieces.size()));
    for (const auto* list : {&party.consumables, &party.weapons, &party.armourPieces})
        for (const Item* item : *list) putInt(out, idOf(item));
}

bool writeAll(const char* path, const std::string& bytes) {
    PACKFILE* file = pack_fopen(path, "w");
    if (!file) return false;
    const long size = static_cast<long>(bytes.size());
    const bool written = pack_fwrite(bytes.data(), size, file) == size;
    return pack_fclose(file) == 0 && written;
}

void readMember(PACKFILE* file, Party& party) {
    const std::string spriteFile = readText(file);
    const std::string name = readText(file);
    int values[13];
    for (int& value : values) value = readInt(file);
    Character* member = new Character;
    member->initialise(spriteFile.c_str(), name.c_str(), values[0], values[1], values[2], values[3],
                       values[4], values[5], values[6], values[7], values[8], values[9], values[10],
                       values[11], values[12]);
    for (int slot = 0; slot < 5; ++slot) {
        const int id = readInt(file);
        if (id != 0) member->equipById(id);
    }
    party.addMember(member);
}

void readItems(PACKFILE* file, Party& party) {
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) party.addById(readInt(file));
}

void readSections(PACKFILE* file, Party& party) {
    while (!pack_feof(file)) {
        const std::string tag = readText(file);
        if (tag == "PLAYER") {
            readMember(file, party);
        } else if (tag == "BATTLE") {
            if (readInt(file) == 0) game.tutorialPending = false;
        } else if (tag == "ITEMS") {
            readItems(file, party);
        }
    }
}

}  // namespace

std::string savedGameBytes() {
    std::string out;
    const Party* party = game.party;
    int col = 0, row = 0;
    if (game.mapArea) game.mapArea->leaderTile(col, row);
    putText(out, game.mapArea ? game.mapArea->fileName : "");
    putInt(out, col);
    putInt(out, row);
    putInt(out, game.areaIndex);
    putInt(out, party ? party->gold : 0);
    putInt(out, party ? party->leaderIndex() : 0);
    if (party)
        for (const Character* member : party->members) putMember(out, *member);
    putText(out, "BATTLE");
    putInt(out, game.tutorialPending ? 1 : 0);
    if (party) putItems(out, *party);
    else {
        putText(out, "ITEMS");
        putInt(out, 0);
    }
    return out;
}

bool saveGame(const char* path) {
    const std::string temporary = std::string(path) + ".tmp";
    if (!writeAll(temporary.c_str(), savedGameBytes())) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void loadGame(const char* path) {
    PACKFILE* file = pack_fopen(path, "r");
    if (!file) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        allegro_message("ERROR:  Could not find/open '%s'", path);
        exit(0);
    }
    if (!game.party) game.party = new Party;
    Party& party = *game.party;
    const std::string areaFile = readText(file);
    delete game.mapArea;
    game.mapArea = new MapArea(areaFile.c_str());
    const int col = readInt(file);
    const int row = readInt(file);
    // An index outside the area table keeps the one the map area set.
    const int areaIndex = readInt(file);
    if (areaIndex >= 0 && areaIndex <= 3) game.areaIndex = areaIndex;
    party.addGold(readInt(file));
    const int leaderIndex = readInt(file);
    game.tutorialPending = true;
    readSections(file, party);
    party.setLeaderByIndex(leaderIndex);
    game.mapArea->placeLeader(col, row);
    // Every game, new or loaded, gets a fresh in-game menu for its party.
    delete game.gameMenu;
    game.gameMenu = new GameMenu(game.party);
    pack_fclose(file);
}

// Reading the three data tables: the monster list, the monster groups and the
// item catalogue. Each is a record stream of records with no count; a record
// cut off by the end of the file reads its missing fields as empty texts and 0.
#include <allegro.h>

#include <algorithm>
#include <string>

#include "common/RecordStream.h"
#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/data/ItemKind.h"
#include "game/data/StatBlock.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"

namespace {

// Allegro reports the end of a file only after a read has hit it, so an empty
// file would otherwise yield one record of zeros: peek one byte.
bool endOfData(PACKFILE* stream) {
    if (pack_feof(stream)) return true;
    const int next = pack_getc(stream);
    if (next == EOF) return true;
    pack_ungetc(next, stream);
    return false;
}

// A record that names no picture (a cut-off record) gets an invisible one, so
// that every screen can draw it; a named picture that is missing ends the game.
BITMAP* loadPicture(const std::string& path) {
    if (!path.empty()) return loadBitmapOrDie(path.c_str(), nullptr);
    BITMAP* blank = createBitmapOrDie(1, 1);
    clear_to_color(blank, colour::magenta);
    return blank;
}

float hundredths(int value) { return static_cast<float>(value * 0.01); }

// The trailing integers of a monster record carry nothing the game uses. A
// count is never trusted beyond the end of the data.
void skipIntegers(PACKFILE* stream, int count) {
    for (int i = 0; i < count && !endOfData(stream); ++i) readInt(stream);
}

MonsterType* readMonster(PACKFILE* stream) {
    MonsterType* type = new MonsterType;
    StatBlock& stats = *type->stats;
    type->id = readInt(stream);
    type->image = loadPicture(readText(stream));
    stats.setName(readText(stream).c_str());
    type->behaviour = readInt(stream);
    stats.hp = readInt(stream);
    stats.maxHp = stats.hp;
    stats.mp = readInt(stream);
    stats.str = readInt(stream);
    stats.def = readInt(stream);
    stats.mdef = readInt(stream);
    stats.luck = readInt(stream);
    stats.clutch = readInt(stream);
    stats.speed = hundredths(readInt(stream));
    stats.xp = readInt(stream);
    stats.price = readInt(stream);
    skipIntegers(stream, readInt(stream));
    return type;
}

// Battle positions beyond any screen are pulled in to this range, so that a
// position plus a picture's size, or the distance of two monsters, never
// leaves the integer range.
constexpr int farthestPosition = 1 << 15;

int battlePosition(int value) { return std::clamp(value, -farthestPosition, farthestPosition); }

MonsterGroup* readGroup(PACKFILE* stream) {
    MonsterGroup* group = new MonsterGroup;
    group->id = readInt(stream);
    group->weight = readInt(stream);
    const int count = readInt(stream);
    for (int i = 0; i < count && !endOfData(stream); ++i) {
        // The three lists keep equal lengths even when the file ends mid-entry.
        group->monsterIds.push_back(readInt(stream));
        group->monsterX.push_back(battlePosition(readInt(stream)));
        group->monsterY.push_back(battlePosition(readInt(stream)));
    }
    return group;
}

int knownKind(int kind) { return kind >= Consumable && kind <= Accessory ? kind : Gold; }

// Bonus pairs are applied in file order, so a later pair for a column wins.
Item* readItem(PACKFILE* stream) {
    Item* item = new Item;
    item->id = readInt(stream);
    item->kind = knownKind(readInt(stream));
    item->icon = loadPicture(readText(stream));
    item->bonuses->setName(readText(stream).c_str());
    item->description = readText(stream);
    item->bonuses->price = readInt(stream);
    item->usableBy = readInt(stream);
    const int count = readInt(stream);
    for (int i = 0; i < count && !endOfData(stream); ++i) {
        const int column = readInt(stream);
        const int value = readInt(stream);
        item->setBonus(column, value);
    }
    return item;
}

template <typename Entry>
void loadTable(const char* path, const char* failureMessage, std::vector<Entry*>& list,
               Entry* (*readRecord)(PACKFILE*)) {
    PACKFILE* stream = pack_fopen(path, "r");
    if (!stream) {
        allegro_message("%s", failureMessage);
        return;
    }
    while (!endOfData(stream)) list.push_back(readRecord(stream));
    pack_fclose(stream);
}

}  // namespace

void loadMonsterList(const char* path) {
    loadTable(path, "Did not open Monster List file.", game.monsterTypes, readMonster);
}

void loadMonsterGroups(const char* path) {
    loadTable(path, "Couldn't open Monster Groups.", game.monsterGroups, readGroup);
}

void loadItemCatalogue(const char* path) {
    loadTable(path, "Couldn't open Inventory list.", game.items, readItem);
}

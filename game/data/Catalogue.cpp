/*
 * Fills, searches and empties the game's lists of monster groups, monster types and items. The
 * lists own their records, so pointers returned by the searches stay valid only until freeTables
 * runs.
 */
#include "game/data/Catalogue.h"

#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/shell/Game.h"

void loadTables() {
    loadMonsterList("./data/tally_ml.dat");
    loadMonsterGroups("./data/tally_mg.dat");
    loadItemCatalogue("./data/tally_inventory.dat");
}

void freeTables() {
    for (MonsterGroup* group : game.monsterGroups) delete group;
    for (MonsterType* type : game.monsterTypes) delete type;
    for (Item* item : game.items) delete item;
    // Clearing drops the dangling pointers, so a second call finds nothing to delete.
    game.monsterGroups.clear();
    game.monsterTypes.clear();
    game.items.clear();
}

Item* findItem(int id) {
    for (Item* item : game.items)
        if (item->id == id) return item;
    return nullptr;
}

MonsterGroup* findMonsterGroup(int id) {
    for (MonsterGroup* group : game.monsterGroups)
        if (group->id == id) return group;
    return nullptr;
}

// Several types may share an id, hence a list; it is empty when none matches.
std::vector<MonsterType*> findMonsterTypes(int id) {
    std::vector<MonsterType*> found;
    for (MonsterType* type : game.monsterTypes)
        if (type->id == id) found.push_back(type);
    return found;
}

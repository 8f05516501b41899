#pragma once

#include <vector>

class Item;
class MonsterType;
struct MonsterGroup;

// Loads the monster list, the monster groups and the item catalogue into the
// Game lists, in that order, from the fixed files under ./data.
void loadTables();
// Frees every monster group, monster type and item, in that order, and
// empties the three lists.
void freeTables();

// Each appends the file's records to its Game list; a file that cannot be
// opened shows a message and leaves the list as it was.
void loadMonsterList(const char* path);
void loadMonsterGroups(const char* path);
void loadItemCatalogue(const char* path);

// The first catalogue item with that id, or null.
Item* findItem(int id);
// The first monster group with that id, or null.
MonsterGroup* findMonsterGroup(int id);
// Every monster type with that id, in list order.
std::vector<MonsterType*> findMonsterTypes(int id);

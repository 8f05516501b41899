#pragma once

#include <vector>

class Item;
class MonsterType;
struct MonsterGroup;

// Loads the monster list, the monster groups and the item catalogue into the
// Game lists, in that order.
void loadTables();
void freeTables();

// The first catalogue item with that id, or null.
Item* findItem(int id);
// The first monster group with that id, or null.
MonsterGroup* findMonsterGroup(int id);
// Every monster type with that id, in list order.
std::vector<MonsterType*> findMonsterTypes(int id);

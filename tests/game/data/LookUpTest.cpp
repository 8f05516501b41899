/*
 * Checks the searches by id over the global item, monster type and monster group lists. The
 * fixture fills all three with the same ids before each test and empties them afterwards.
 */
#include <gtest/gtest.h>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/shell/Game.h"

namespace {

class LookUp : public ::testing::Test {
protected:
    void SetUp() override {
        freeTables();
        // Id 5 appears twice, at positions 0 and 2, so a search that stops at the first entry can
        // be told from one that collects them all.
        for (int id : {5, 7, 5}) {
            Item* item = new Item;
            item->id = id;
            game.items.push_back(item);
            MonsterType* type = new MonsterType;
            type->id = id;
            game.monsterTypes.push_back(type);
            MonsterGroup* group = new MonsterGroup;
            group->id = id;
            game.monsterGroups.push_back(group);
        }
    }
    void TearDown() override { freeTables(); }
};

TEST_F(LookUp, ItemsAndGroupsAreFoundByTheirFirstEntry) {
    EXPECT_EQ(findItem(5), game.items[0]);
    EXPECT_EQ(findItem(7), game.items[1]);
    EXPECT_EQ(findItem(6), nullptr);
    EXPECT_EQ(findMonsterGroup(5), game.monsterGroups[0]);
    EXPECT_EQ(findMonsterGroup(0), nullptr);
}

// Several types may share an id, so the result is a list: 5 gives entries 0 and 2 in that order,
// an unknown id gives an empty list.
TEST_F(LookUp, MonsterTypesAreFoundByEveryEntryInListOrder) {
    EXPECT_EQ(findMonsterTypes(5),
              std::vector<MonsterType*>({game.monsterTypes[0], game.monsterTypes[2]}));
    EXPECT_EQ(findMonsterTypes(7), std::vector<MonsterType*>({game.monsterTypes[1]}));
    EXPECT_TRUE(findMonsterTypes(8).empty());
}

TEST_F(LookUp, FreeTablesEmptiesTheThreeLists) {
    // TearDown calls freeTables again, so it must also work on lists that are already empty.
    freeTables();
    EXPECT_TRUE(game.items.empty());
    EXPECT_TRUE(game.monsterTypes.empty());
    EXPECT_TRUE(game.monsterGroups.empty());
    EXPECT_EQ(findItem(5), nullptr);
}

}  // namespace

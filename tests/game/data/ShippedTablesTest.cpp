// The game's own tables, as the data build ships them, read with the game's
// loader: what other parts of the game rely on (ids for chests, shops, the
// new-game file and scripted battles; pictures within their size limits, on
// the mask colour) must hold for the real data, not only for fixtures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/data/ItemKind.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"

namespace {

// The source folder of the tables, found from this file's own path (which the
// compiler may give relative to the test program's folder).
std::string tablesSource() {
    std::string here = __FILE__;
    std::string folder = here.substr(0, here.rfind("/tests/")) + "/content/tables/";
    char resolved[PATH_MAX];
    return realpath(folder.c_str(), resolved) ? std::string(resolved) + "/" : folder;
}

int countLines(const std::string& path) {
    std::ifstream in(path);
    int lines = 0;
    std::string line;
    while (std::getline(in, line)) ++lines;
    return lines;
}

// A figure on the mask colour: most of the picture's border shows through.
bool masked(BITMAP* picture) {
    int border = 0, clear = 0;
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            if (x > 0 && y > 0 && x < picture->w - 1 && y < picture->h - 1) continue;
            ++border;
            if (getpixel(picture, x, y) == colour::magenta) ++clear;
        }
    }
    return clear * 2 > border;
}

class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        freeTables();
        // The tables name their pictures as ./data/..., relative to the game folder.
        ASSERT_NE(getcwd(startDir, sizeof startDir), nullptr);
        source = tablesSource();
        struct stat info;
        if (stat("../game/data/tally_ml.dat", &info) != 0) {
            GTEST_SKIP() << "the game data is not built (FM_DATA off)";
        }
        ASSERT_EQ(chdir("../game"), 0);
        moved = true;
        loadTables();
    }
    void TearDown() override {
        freeTables();
        if (moved) {
            EXPECT_EQ(chdir(startDir), 0);
        }
    }

    char startDir[PATH_MAX] = {};
    std::string source;
    bool moved = false;
};

TEST_F(ShippedTables, EveryRecordOfEveryTableIsLoaded) {
    EXPECT_EQ(static_cast<int>(game.monsterTypes.size()), countLines(source + "ml.csv"));
    EXPECT_EQ(static_cast<int>(game.monsterGroups.size()), countLines(source + "mg.csv"));
    EXPECT_EQ(static_cast<int>(game.items.size()), countLines(source + "inventory.csv"));
    EXPECT_GE(game.monsterTypes.size(), 16u);
    EXPECT_GE(game.items.size(), 40u);
}

TEST_F(ShippedTables, MonstersAreWhole) {
    for (MonsterType* type : game.monsterTypes) {
        SCOPED_TRACE(type->stats->name);
        EXPECT_GT(type->stats->name[0], ' ');
        EXPECT_GT(type->stats->maxHp, 0);
        EXPECT_EQ(type->stats->hp, type->stats->maxHp);
        EXPECT_GT(type->stats->speed, 0.0f);
        EXPECT_GE(type->behaviour, 0);
        EXPECT_LE(type->behaviour, 6);
        EXPECT_GT(type->stats->xp, 0);
        ASSERT_NE(type->image, nullptr);
        EXPECT_GE(type->image->w, 32);
        EXPECT_LE(type->image->w, 96);
        EXPECT_GE(type->image->h, 32);
        EXPECT_LE(type->image->h, 96);
        EXPECT_TRUE(masked(type->image));
    }
}

TEST_F(ShippedTables, GroupsNameExistingMonstersInsideTheMonsterArea) {
    for (MonsterGroup* group : game.monsterGroups) {
        SCOPED_TRACE(group->id);
        ASSERT_FALSE(group->monsterIds.empty());
        ASSERT_EQ(group->monsterIds.size(), group->monsterX.size());
        ASSERT_EQ(group->monsterIds.size(), group->monsterY.size());
        for (size_t i = 0; i < group->monsterIds.size(); ++i) {
            std::vector<MonsterType*> types = findMonsterTypes(group->monsterIds[i]);
            ASSERT_EQ(types.size(), 1u) << "monster type " << group->monsterIds[i];
            EXPECT_GE(group->monsterX[i], 0);
            EXPECT_LE(group->monsterX[i] + types[0]->image->w, 640);
            EXPECT_GE(group->monsterY[i], 60);
            EXPECT_LE(group->monsterY[i] + types[0]->image->h, 330);
        }
    }
}

TEST_F(ShippedTables, AgreedGroupIdsExist) {
    // Encounter zones use 1-9, 10-19, 20-29, 30-39; scripted battles 50, 51, 52.
    for (int id : {1, 10, 20, 30, 50, 51, 52}) {
        EXPECT_NE(findMonsterGroup(id), nullptr) << "group " << id;
    }
    for (MonsterGroup* group : game.monsterGroups) {
        EXPECT_TRUE(group->id >= 1 && (group->id <= 39 || (group->id >= 50 && group->id <= 52))) << group->id;
        EXPECT_GE(group->weight, 1);
    }
}

struct AgreedItem {
    int id;
    int kind;
    int usableBy;  // 0: any mask
};

// The ids the world, the new-game file and the shops were written against.
const AgreedItem agreedItems[] = {
    {1, Consumable, 7}, {2, Consumable, 7}, {3, Consumable, 7}, {4, Consumable, 7},
    {5, Consumable, 7}, {6, Consumable, 7}, {10, Gold, 0},      {11, Gold, 0},
    {20, Weapon, 1},    {21, Armour, 1},    {40, Weapon, 2},    {41, Armour, 2},
    {60, Weapon, 4},    {61, Armour, 4},
};

TEST_F(ShippedTables, AgreedItemIdsHaveTheirKindsAndOwners) {
    for (const AgreedItem& agreed : agreedItems) {
        SCOPED_TRACE(agreed.id);
        Item* item = findItem(agreed.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, agreed.kind);
        if (agreed.usableBy) {
            EXPECT_EQ(item->usableBy, agreed.usableBy);
        }
    }
    EXPECT_GT(findItem(1)->bonuses->hp, 0);
    EXPECT_GT(findItem(2)->bonuses->hp, findItem(1)->bonuses->hp);
    EXPECT_GT(findItem(3)->bonuses->hp, findItem(2)->bonuses->hp);
    EXPECT_GT(findItem(5)->bonuses->mp, findItem(4)->bonuses->mp);
    EXPECT_GT(findItem(6)->bonuses->maxHp, 0);
    EXPECT_TRUE(findItem(10)->goldFlag);
    EXPECT_GT(findItem(11)->price(), findItem(10)->price());
}

TEST_F(ShippedTables, ItemsAreWhole) {
    for (Item* item : game.items) {
        SCOPED_TRACE(item->id);
        EXPECT_GT(item->name()[0], ' ');
        EXPECT_FALSE(item->description.empty());
        EXPECT_GE(item->usableBy, 1);
        EXPECT_LE(item->usableBy, 7);
        EXPECT_EQ(item->goldFlag, item->kind == Gold);
        // Each owner's gear lies in the owner's id range; shared gear from 80 on.
        const int owner = item->id >= 20 && item->id < 40   ? 1
                          : item->id >= 40 && item->id < 60 ? 2
                          : item->id >= 60 && item->id < 80 ? 4
                                                            : 0;
        if (owner) {
            EXPECT_EQ(item->usableBy, owner);
        }
        ASSERT_NE(item->icon, nullptr);
        EXPECT_GE(item->icon->w, 16);
        EXPECT_LE(item->icon->w, 24);
        EXPECT_GE(item->icon->h, 16);
        EXPECT_LE(item->icon->h, 24);
        EXPECT_TRUE(masked(item->icon));
    }
}

}  // namespace

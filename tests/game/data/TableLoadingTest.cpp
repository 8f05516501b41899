#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "TableFixtures.h"
#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/data/StatBlock.h"
#include "game/shell/Game.h"
#include "support/CaseNames.h"

namespace {

using fixtures::RecordFile;
using fixtures::tempPath;
using fixtures::writePicture;

// Base of the other fixtures here. It supplies empty lists, a real picture for the records to
// name, and writers for the parts that the tests have in common.
class TableLoading : public ::testing::Test {
protected:
    void SetUp() override {
        freeTables();
        // The picture must exist on disk before a loader runs, since the monster test reads a
        // pixel back from the loaded image.
        picture = writePicture("table_picture.bmp", pack(20, 200, 40));
    }
    void TearDown() override { freeTables(); }

    // One whole monster record; extra integers trail it.
    void writeMonster(RecordFile& file, int id, const std::string& name, int hp, int speed,
                      std::initializer_list<int> trailing = {}) {
        // The order is the loader's: id, picture, name, behaviour, hp, mp, str, def, mdef, luck,
        // clutch, speed, xp, price. Mostly distinct values make a shifted field show. Speed is
        // written in hundredths, so 125 loads as 1.25.
        file.number(id).text(picture).text(name).number(2).number(hp).number(6).number(7);
        file.number(8).number(9).number(10).number(11).number(speed).number(12).number(13);
        // The count is written even when nothing trails, because the loader needs it to find the
        // start of the next record.
        file.number(static_cast<int>(trailing.size()));
        for (int value : trailing) file.number(value);
    }
    // Stops just before the count of bonus pairs. The caller must write that count, even if it is
    // 0, and then a code and a value for each pair.
    void writeItemHead(RecordFile& file, int id, int kind, const std::string& name) {
        file.number(id).number(kind).text(picture).text(name).text("A fine thing.").number(40);
        file.number(5);
    }

    std::string picture;
};

TEST_F(TableLoading, MonsterRecordsFillTheirStatBlocks) {
    const std::string path = tempPath("monsters.dat");
    {
        RecordFile file(path);
        writeMonster(file, 3, "Slime", 40, 125, {1, 2, 3});
        writeMonster(file, 4, "Bat", 15, 80);
    }
    loadMonsterList(path.c_str());
    ASSERT_EQ(game.monsterTypes.size(), 2u);
    const MonsterType& slime = *game.monsterTypes[0];
    EXPECT_EQ(slime.id, 3);
    EXPECT_EQ(slime.behaviour, 2);
    EXPECT_STREQ(slime.stats->name, "Slime");
    EXPECT_EQ(slime.stats->hp, 40);
    // The file holds a single hp number, which fills both hp and maxHp. Mp gets no such copy:
    // maxMp stays 0.
    EXPECT_EQ(slime.stats->maxHp, 40);
    EXPECT_EQ(slime.stats->mp, 6);
    EXPECT_EQ(slime.stats->maxMp, 0);
    EXPECT_EQ(slime.stats->str, 7);
    EXPECT_EQ(slime.stats->def, 8);
    EXPECT_EQ(slime.stats->mdef, 9);
    EXPECT_EQ(slime.stats->luck, 10);
    EXPECT_EQ(slime.stats->clutch, 11);
    EXPECT_FLOAT_EQ(slime.stats->speed, 1.25f);
    EXPECT_EQ(slime.stats->xp, 12);
    EXPECT_EQ(slime.stats->price, 13);
    EXPECT_EQ(slime.stats->level, 1);
    ASSERT_NE(slime.image, nullptr);
    EXPECT_EQ(getpixel(slime.image, 2, 2), pack(20, 200, 40));
    // The three trailing integers are skipped: the bat starts after them.
    const MonsterType& bat = *game.monsterTypes[1];
    EXPECT_EQ(bat.id, 4);
    EXPECT_STREQ(bat.stats->name, "Bat");
    EXPECT_EQ(bat.stats->maxHp, 15);
    EXPECT_FLOAT_EQ(bat.stats->speed, 0.8f);
}

TEST_F(TableLoading, OverLongNamesAreCut) {
    const std::string path = tempPath("long_names.dat");
    {
        RecordFile file(path);
        writeMonster(file, 9, "Gargantuan Slimebeast of the Deep", 40, 100);
    }
    loadMonsterList(path.c_str());
    ASSERT_EQ(game.monsterTypes.size(), 1u);
    // The cut comes at fourteen characters: ten for the first word, one space and three letters.
    // The record itself is still accepted.
    EXPECT_STREQ(game.monsterTypes[0]->stats->name, "Gargantuan Sli");
}

TEST_F(TableLoading, GroupsListTheirMonstersWithPositions) {
    const std::string path = tempPath("groups.dat");
    {
        RecordFile file(path);
        // A group is its id, weight and monster count, then an id, x and y for each monster. Here
        // monster 3 stands at 100, 120 and monster 4 at 300, 140.
        file.number(1).number(30).number(2).number(3).number(100).number(120);
        file.number(4).number(300).number(140);
        // A count of 0 is valid: the group is kept, with empty lists.
        file.number(50).number(0).number(0);
    }
    loadMonsterGroups(path.c_str());
    ASSERT_EQ(game.monsterGroups.size(), 2u);
    const MonsterGroup& first = *game.monsterGroups[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.weight, 30);
    EXPECT_EQ(first.monsterIds, std::vector<int>({3, 4}));
    EXPECT_EQ(first.monsterX, std::vector<int>({100, 300}));
    EXPECT_EQ(first.monsterY, std::vector<int>({120, 140}));
    EXPECT_EQ(game.monsterGroups[1]->id, 50);
    EXPECT_TRUE(game.monsterGroups[1]->monsterIds.empty());
}

// Positions far off any screen are pulled in to +-32768, so that drawing a
// monster (position plus picture size) and choosing the nearest target
// (difference of two positions) stay inside the integer range.
TEST_F(TableLoading, MonsterPositionsFarOffTheScreenArePulledIn) {
    const std::string path = tempPath("far_groups.dat");
    {
        RecordFile file(path);
        file.number(1).number(30).number(4);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int
        // literal.
        file.number(3).number(2147483647).number(-2147483647 - 1);
        file.number(3).number(-200000000).number(200000000);
        // Positions exactly on the limits must come through unchanged, as must the ordinary 640
        // and -5 after them.
        file.number(3).number(32768).number(-32768);
        file.number(3).number(640).number(-5);
    }
    loadMonsterGroups(path.c_str());
    ASSERT_EQ(game.monsterGroups.size(), 1u);
    const MonsterGroup& group = *game.monsterGroups[0];
    EXPECT_EQ(group.monsterX, std::vector<int>({32768, -32768, 32768, 640}));
    EXPECT_EQ(group.monsterY, std::vector<int>({-32768, 32768, -32768, -5}));
}

TEST_F(TableLoading, AnEmptyGroupsFileGivesNoGroupsAndNoMessage) {
    const std::string path = tempPath("empty_groups.dat");
    // Opening and closing at once leaves a file that exists but has no bytes. Unlike a missing
    // file, it must load silently.
    RecordFile(path).close();
    ::testing::internal::CaptureStdout();
    loadMonsterGroups(path.c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(game.monsterGroups.empty());
}

TEST_F(TableLoading, ItemRecordsApplyTheirBonusPairsInFileOrder) {
    const std::string path = tempPath("items.dat");
    {
        RecordFile file(path);
        writeItemHead(file, 20, 2, "Sword");
        // Five pairs follow. Code 4 comes twice, with 5 and then 8, and str ends as 8: a later
        // pair replaces the earlier value and does not add to it. Code 10 sets clutch to 7, and
        // code 100 sets the price to 30.
        file.number(5).number(4).number(5).number(4).number(8).number(10).number(7);
        file.number(12).number(3).number(100).number(30);
    }
    loadItemCatalogue(path.c_str());
    ASSERT_EQ(game.items.size(), 1u);
    const Item& sword = *game.items[0];
    EXPECT_EQ(sword.id, 20);
    EXPECT_EQ(sword.kind, 2);
    EXPECT_STREQ(sword.name(), "Sword");
    EXPECT_EQ(sword.description, "A fine thing.");
    EXPECT_EQ(sword.usableBy, 5);
    EXPECT_EQ(sword.bonuses->str, 8);
    EXPECT_EQ(sword.bonuses->clutch, 7);
    EXPECT_EQ(sword.price(), 30);
    EXPECT_TRUE(sword.goldFlag);
    EXPECT_EQ(sword.bonuses->level, 1);
    ASSERT_NE(sword.icon, nullptr);
}

// An item's kind in the file, and the kind it is given.
struct KindCase {
    int written;
    int kind;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << casenames::of("kind", c.written); }

class ItemKinds : public TableLoading, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ItemKinds, KindsOutsideOneToSixBecomeGold) {
    const std::string path = tempPath("kinds.dat");
    {
        RecordFile file(path);
        writeItemHead(file, 1, GetParam().written, "Thing");
        file.number(0);
    }
    loadItemCatalogue(path.c_str());
    ASSERT_EQ(game.items.size(), 1u);
    EXPECT_EQ(game.items[0]->kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemKinds,
                         ::testing::Values(KindCase{9, 0}, KindCase{7, 0},
                                           KindCase{-1, 0}, KindCase{0, 0},
                                           KindCase{1, 1}, KindCase{4, 4},
                                           KindCase{6, 6}));

// The first record is whole; the second ends inside its name field.
TEST_F(TableLoading, ARecordCutShortReadsItsMissingFieldsAsEmpty) {
    const std::string path = tempPath("cut_items.dat");
    {
        RecordFile file(path);
        writeItemHead(file, 1, 1, "Herb");
        // One pair, code 0 with value 25, gives hp 25. It proves that the damaged record behind it
        // does not spoil the whole one.
        file.number(1).number(0).number(25);
        file.number(2).number(1).text(picture);
        // The explicit length 3 keeps the zero byte, at which a string built from the bare literal
        // would end.
        file.bytes(std::string("\x01\x00\x0a", 3) + "Tonic");  // says 10 bytes, holds 5
    }
    loadItemCatalogue(path.c_str());
    ASSERT_EQ(game.items.size(), 2u);
    EXPECT_EQ(game.items[0]->bonuses->hp, 25);
    const Item& cut = *game.items[1];
    EXPECT_EQ(cut.id, 2);
    EXPECT_EQ(cut.kind, 1);
    // The five bytes that are there are kept as the name. Everything after them reads as empty
    // text or 0, and the record still joins the list.
    EXPECT_STREQ(cut.name(), "Tonic");
    EXPECT_EQ(cut.description, "");
    EXPECT_EQ(cut.price(), 0);
    EXPECT_EQ(cut.usableBy, 0);
}

TEST_F(TableLoading, ARecordCutBeforeItsPictureGetsAnInvisibleOne) {
    const std::string path = tempPath("cut_monster.dat");
    {
        RecordFile file(path);
        file.number(7);
    }
    loadMonsterList(path.c_str());
    ASSERT_EQ(game.monsterTypes.size(), 1u);
    const MonsterType& cut = *game.monsterTypes[0];
    EXPECT_EQ(cut.id, 7);
    EXPECT_STREQ(cut.stats->name, "");
    EXPECT_EQ(cut.stats->maxHp, 0);
    // The image must not be null even when no picture was named; its first pixel is the mask
    // colour.
    ASSERT_NE(cut.image, nullptr);
    EXPECT_EQ(getpixel(cut.image, 0, 0), colour::magenta);
}

// Counts read from a damaged file never drive work past the end of the data.
TEST_F(TableLoading, HugeCountsStopAtTheEndOfTheData) {
    const std::string groups = tempPath("huge_groups.dat");
    {
        RecordFile file(groups);
        // The count claims two billion monsters, but the data ends after the first one's x. That
        // monster is kept with y as 0, and no further entries are made up.
        file.number(1).number(10).number(2000000000).number(3).number(100);
    }
    const std::string monsters = tempPath("huge_monsters.dat");
    {  // eleven numbers, then a huge count of trailing integers with one behind it
        RecordFile file(monsters);
        file.number(1).text(picture).text("Wisp");
        // These eleven run from behaviour to price, so the huge number after them is read as the
        // trailing count.
        for (int i = 0; i < 11; ++i) file.number(1);
        file.number(2000000000).number(5);
    }
    const std::string items = tempPath("huge_items.dat");
    {
        RecordFile file(items);
        writeItemHead(file, 1, 1, "Herb");
        // The pair 0, 5 is whole and sets hp to 5; the code 4 after it has no value, and loading
        // stops there.
        file.number(1999999999).number(0).number(5).number(4);
    }
    loadMonsterGroups(groups.c_str());
    loadMonsterList(monsters.c_str());
    loadItemCatalogue(items.c_str());
    ASSERT_EQ(game.monsterGroups.size(), 1u);
    const MonsterGroup& group = *game.monsterGroups[0];
    EXPECT_EQ(group.monsterIds, std::vector<int>({3}));
    EXPECT_EQ(group.monsterX, std::vector<int>({100}));
    EXPECT_EQ(group.monsterY, std::vector<int>({0}));
    EXPECT_EQ(game.monsterTypes.size(), 1u);
    ASSERT_EQ(game.items.size(), 1u);
    EXPECT_EQ(game.items[0]->bonuses->hp, 5);
}

// One loader with the text it prints when its file can't be opened.
struct MissingCase {
    void (*load)(const char*);
    const char* message;
};

class MissingTables : public TableLoading, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingTables, AMissingFileShowsItsMessageAndLeavesTheListEmpty) {
    ::testing::internal::CaptureStdout();
    GetParam().load(tempPath("no_such_table.dat").c_str());
    // Searching for the message, not comparing the whole output, leaves room for other text around
    // it.
    EXPECT_NE(::testing::internal::GetCapturedStdout().find(GetParam().message), std::string::npos);
    EXPECT_TRUE(game.monsterTypes.empty());
    EXPECT_TRUE(game.monsterGroups.empty());
    EXPECT_TRUE(game.items.empty());
}

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << casenames::fromText(c.load == loadMonsterList     ? "monster list"
                                : c.load == loadMonsterGroups ? "monster groups"
                                                              : "item catalogue");
}

INSTANTIATE_TEST_SUITE_P(Tables, MissingTables,
                         ::testing::Values(MissingCase{loadMonsterList, "Did not open Monster List file."},
                                           MissingCase{loadMonsterGroups, "Couldn't open Monster Groups."},
                                           MissingCase{loadItemCatalogue, "Couldn't open Inventory list."}));

// loadTables reads ./data below the working directory.
class GameFolder : public TableLoading {
protected:
    void SetUp() override {
        // The base goes first, so the lists are empty and the picture is written before the
        // working directory changes.
        TableLoading::SetUp();
        folder = tempPath("table_game_folder");
        mkdir(folder.c_str(), 0755);
        mkdir((folder + "/data").c_str(), 0755);
        // Both tests of this fixture share one folder when they run in the same process, so tables
        // written by one must be gone before the other expects them missing. Removing a file that
        // isn't there does no harm.
        for (const char* name : {"tally_ml.dat", "tally_mg.dat", "tally_inventory.dat"})
            std::remove((folder + "/data/" + name).c_str());
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous = here;
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        // Later tests in the same process must start from the original directory again.
        EXPECT_EQ(chdir(previous.c_str()), 0);
        TableLoading::TearDown();
    }
    std::string folder;
    std::string previous;
};

TEST_F(GameFolder, LoadTablesReadsTheThreeFixedFiles) {
    {
        // All three files stay open until the block ends, where their destructors close them ahead
        // of loadTables.
        RecordFile monsters(folder + "/data/tally_ml.dat");
        writeMonster(monsters, 1, "Slime", 10, 100);
        RecordFile groups(folder + "/data/tally_mg.dat");
        groups.number(2).number(5).number(1).number(1).number(50).number(60);
        RecordFile items(folder + "/data/tally_inventory.dat");
        writeItemHead(items, 3, 1, "Herb");
        items.number(0);
    }
    ::testing::internal::CaptureStdout();
    loadTables();
    // Silence shows that each of the three files was found under its fixed name.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(game.monsterTypes.size(), 1u);
    ASSERT_EQ(game.monsterGroups.size(), 1u);
    ASSERT_EQ(game.items.size(), 1u);
    EXPECT_EQ(game.monsterGroups[0]->id, 2);
    EXPECT_STREQ(game.items[0]->name(), "Herb");
}

TEST_F(GameFolder, EveryMissingTableIsReportedInLoadingOrder) {
    ::testing::internal::CaptureStdout();
    // A missing table must not stop the ones after it, so a single call has to print all three
    // messages.
    loadTables();
    const std::string shown = ::testing::internal::GetCapturedStdout();
    const size_t monsters = shown.find("Did not open Monster List file.");
    const size_t groups = shown.find("Couldn't open Monster Groups.");
    const size_t items = shown.find("Couldn't open Inventory list.");
    // These checks must come before the order checks: npos is the largest size_t, so a missing
    // later message would otherwise pass as coming last.
    ASSERT_NE(monsters, std::string::npos);
    ASSERT_NE(groups, std::string::npos);
    ASSERT_NE(items, std::string::npos);
    EXPECT_LT(monsters, groups);
    EXPECT_LT(groups, items);
}

}  // namespace

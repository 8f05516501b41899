/*
 * Checks that a saved game comes back as it was, that its bytes have the expected layout, and that
 * failed, cut or corrupt files do no harm to what can still be read. The usual path is setUpParty,
 * then saveGame or savedGameBytes, then endGame to throw the running game away, then loadGame and
 * a comparison. The item table in game.items stays in place through endGame, because a save holds
 * only item ids and loading looks them up there.
 */
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "common/RecordStream.h"
#include "game/data/SavedGame.h"
#include "game/party/ItemKind.h"
#include "support/MapAreaFixture.h"

namespace {

using worldfiles::Records;

// A missing file gives an empty string, since nothing can be copied from a stream that did not
// open.
std::string fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces any file at the path, and closes it before the call returns so that loadGame sees all
// the bytes.
void writeBytes(const char* path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The three items are kept as pointers so that tests can check that loading gives back the very
// objects of the item table.
class SavedGameTest : public MapAreaFixture {
protected:
    Item* sword = nullptr;
    Item* potion = nullptr;
    Item* blade = nullptr;

    void SetUp() override {
        MapAreaFixture::SetUp();
        sword = addItem(20, Weapon);
        potion = addItem(3, Consumable);
        blade = addItem(10, Weapon);
        enter(40, 30, Records());
    }

    // The item must be put into game.items: an id in a save that is not found there is dropped on
    // loading.
    Item* addItem(int id, int kind) {
        Item* item = new Item;
        item->id = id;
        item->kind = kind;
        game.items.push_back(item);
        return item;
    }

    // Three members, 250 gold, Melchior leading on tile (7, 9), Caspar
    // wearing the sword, two potions and a blade carried.
    void setUpParty() {
        // The fixture's party already has Caspar and Melchior, so Balthasar becomes member 2.
        game.party->addMember(worldfiles::newMember("Balthasar", "./data/images/hero.bmp"));
        Character* caspar = game.party->members[0];
        caspar->equipIntoSlot(sword);
        // As a float this is slightly less than 0.29, so cutting it times 100 to a whole number
        // could give 28. It is chosen to check that saving rounds to 29.
        caspar->stats->speed = static_cast<float>(29 * 0.01);
        game.party->members[1]->stats->speed = static_cast<float>(25 * 0.01);
        game.party->addGold(250);
        game.party->add(potion);
        game.party->add(potion);
        game.party->add(blade);
        game.party->setLeaderByIndex(1);
        game.mapArea->placeLeader(7, 9);
        game.tutorialPending = false;
    }

    // Back to the title menu's condition: no area, an empty party.
    void endGame() {
        delete game.mapArea;
        game.mapArea = nullptr;
        // loadGame adds the saved members to the party it finds, so it is given an empty one.
        delete game.party;
        game.party = new Party;
    }
};

TEST_F(SavedGameTest, SaveAndLoadGiveBackTheSameParty) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    endGame();
    loadGame("./data/tally_old.dat");

    Party& party = *game.party;
    ASSERT_EQ(3, party.memberCount());
    EXPECT_STREQ("Caspar", party.members[0]->stats->name);
    EXPECT_STREQ("Melchior", party.members[1]->stats->name);
    EXPECT_STREQ("Balthasar", party.members[2]->stats->name);
    EXPECT_EQ(1, party.leaderIndex());
    EXPECT_EQ(250, party.gold);
    // The worn sword is matched by pointer: its id 20 must lead back to the same entry of the item
    // table.
    EXPECT_EQ(sword, party.members[0]->weapon);
    EXPECT_EQ(nullptr, party.members[1]->weapon);
    EXPECT_EQ(100, party.members[0]->stats->hp);
    EXPECT_EQ(120, party.members[0]->stats->maxHp);
    EXPECT_EQ(3, party.members[0]->stats->level);
    EXPECT_EQ(90, party.members[0]->stats->xpNext);
    EXPECT_EQ(2, party.count(potion));
    EXPECT_EQ(1, party.count(blade));
    EXPECT_FALSE(game.tutorialPending);
    ASSERT_NE(nullptr, game.mapArea);
    EXPECT_STREQ("./data/areas/test.dat", game.mapArea->fileName);
    // leaderTile fills both numbers, which start at 0 so that an untouched value cannot pass for 7
    // or 9.
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(7, col);
    EXPECT_EQ(9, row);
    EXPECT_EQ(0, game.areaIndex);
}

TEST_F(SavedGameTest, SpeedSurvivesAsWholeHundredths) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    const std::string bytes = fileBytes("./data/tally_old.dat");
    // Caspar's record: ... luck 5, clutch 20, speed, level 3.
    const std::string casparTail = fieldRecord(Plain, "5") + fieldRecord(Plain, "20") +
                                   fieldRecord(Plain, "29") + fieldRecord(Plain, "3");
    EXPECT_NE(std::string::npos, bytes.find(casparTail)) << "0.29 is stored as 29";
    const std::string melchiorTail =
        fieldRecord(Plain, "20") + fieldRecord(Plain, "25") + fieldRecord(Plain, "3");
    EXPECT_NE(std::string::npos, bytes.find(melchiorTail));
    endGame();
    loadGame("./data/tally_old.dat");
    // Saving what was just loaded shows any drift: a speed that lost a hundredth on each trip
    // would change the bytes.
    ASSERT_TRUE(saveGame("./data/tally_again.dat"));
    EXPECT_EQ(bytes, fileBytes("./data/tally_again.dat")) << "a second round trip changes nothing";
}

TEST_F(SavedGameTest, CarriedItemsAreWrittenListByList) {
    setUpParty();
    const std::string bytes = savedGameBytes();
    // The count 3 comes first, then the consumables (potion 3 twice), then the weapons (blade 10).
    // The worn sword, id 20, is not in this list.
    const std::string items = fieldRecord(Plain, "ITEMS") + fieldRecord(Plain, "3") +
                              fieldRecord(Plain, "3") + fieldRecord(Plain, "3") + fieldRecord(Plain, "10");
    // The sizes are unsigned, so the subtraction below would wrap round to a huge number if the
    // file were shorter than the section.
    ASSERT_GE(bytes.size(), items.size());
    EXPECT_EQ(items, bytes.substr(bytes.size() - items.size())) << "the file ends after the last id";
    const std::string battle = fieldRecord(Plain, "BATTLE") + fieldRecord(Plain, "0");
    EXPECT_NE(std::string::npos, bytes.find(battle));
    // The file opens with the area file, column 7, row 9, area index 0, 250 gold and leader index
    // 1, followed by the first member's tag.
    const std::string head = fieldRecord(Plain, "./data/areas/test.dat") + fieldRecord(Plain, "7") +
                             fieldRecord(Plain, "9") + fieldRecord(Plain, "0") +
                             fieldRecord(Plain, "250") + fieldRecord(Plain, "1") + fieldRecord(Plain, "PLAYER");
    EXPECT_EQ(0u, bytes.find(head));
}

TEST_F(SavedGameTest, AFailedSaveKeepsTheOldOne) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    const std::string old = fileBytes("./data/tally_old.dat");
    // The party now differs from the saved one, so the file's bytes tell whether the second save
    // took effect.
    game.party->addGold(1000);
    // Something in the way of the temporary file: the save cannot be written.
    ASSERT_EQ(0, mkdir("./data/tally_old.dat.tmp", 0755));
    EXPECT_FALSE(saveGame("./data/tally_old.dat"));
    EXPECT_EQ(old, fileBytes("./data/tally_old.dat"));
    rmdir("./data/tally_old.dat.tmp");
    EXPECT_TRUE(saveGame("./data/tally_old.dat"));
    EXPECT_NE(old, fileBytes("./data/tally_old.dat"));
    struct stat info;
    // stat fails for a missing file, so a result other than 0 means the temporary file is gone.
    EXPECT_NE(0, stat("./data/tally_old.dat.tmp", &info)) << "no temporary file is left behind";
}

TEST_F(SavedGameTest, ASaveInterruptedBeforeItsRenameLeavesTheOldSave) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    // A save that stopped half-way has written only part of its temporary file.
    game.party->addGold(1000);
    // Only the temporary file holds the new state, and just its first 40 bytes. Loading must
    // ignore it and give 250 gold, not 1250.
    writeBytes("./data/tally_old.dat.tmp", savedGameBytes().substr(0, 40));
    endGame();
    loadGame("./data/tally_old.dat");
    EXPECT_EQ(3, game.party->memberCount());
    EXPECT_EQ(250, game.party->gold);
}

TEST_F(SavedGameTest, TutorialFlagAndUnknownItemIds) {
    struct Case {
        int battleValue;
        bool pending;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        Records r;
        // The file has no PLAYER section, so it loads with no members, as a plain check of the
        // flag and the items.
        r.text("./data/areas/test.dat").number(2).number(3).number(0).number(10).number(0);
        r.text("BATTLE").number(c.battleValue);
        // Three ids follow the count. 555 is not in the item table and is skipped, yet the 10
        // after it must still be read, leaving two items.
        r.text("ITEMS").number(3).number(3).number(555).number(10);
        r.write("./data/tally_new.dat");
        endGame();
        // The flag starts at the opposite of the expected value, so it is right afterwards only if
        // loading set it from the BATTLE number.
        game.tutorialPending = !c.pending;
        loadGame("./data/tally_new.dat");
        EXPECT_EQ(c.pending, game.tutorialPending);
        EXPECT_EQ(1, game.party->count(potion));
        EXPECT_EQ(1, game.party->count(blade));
        EXPECT_EQ(2u, game.party->consumables.size() + game.party->weapons.size());
        EXPECT_EQ(10, game.party->gold);
    }
}

TEST_F(SavedGameTest, ACutOrCorruptSaveLoadsWhatIsThere) {
    setUpParty();
    const std::string whole = savedGameBytes();
    // Cut inside the last item id, and a corrupt item count far beyond the data.
    const std::string items = fieldRecord(Plain, "ITEMS");
    // The last match is taken, as the items are the final section of the file.
    const size_t itemsAt = whole.rfind(items);
    ASSERT_NE(std::string::npos, itemsAt);
    // Two bytes less breaks the last id, the blade's, while everything before it stays whole.
    const std::string cut = whole.substr(0, whole.size() - 2);
    // The count promises two billion ids but only one follows, so reading must stop at the end of
    // the data and not trust the count.
    const std::string huge =
        whole.substr(0, itemsAt) + items + fieldRecord(Plain, "2000000000") + fieldRecord(Plain, "3");
    for (const std::string& bytes : {cut, huge}) {
        writeBytes("./data/tally_cut.dat", bytes);
        endGame();
        loadGame("./data/tally_cut.dat");
        // The members come before the items in the file, so damage to the items must not cost any
        // of them.
        EXPECT_EQ(3, game.party->memberCount());
        EXPECT_LE(game.party->consumables.size(), 2u);
    }
}

TEST_F(SavedGameTest, LoadingTheSameFileTwiceAfterAnEmptiedPartyGivesTheSameParty) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_new.dat"));
    // A second load must not add to the first: there are 3 members again, not 6, and 250 gold, not
    // 500.
    for (int round = 0; round < 2; ++round) {
        endGame();
        loadGame("./data/tally_new.dat");
        EXPECT_EQ(3, game.party->memberCount());
        EXPECT_EQ(250, game.party->gold);
    }
}

TEST(SavedGameDeathTest, AMissingFileEndsTheProgram) {
    // In this style the child process runs the test binary afresh instead of carrying on from a
    // fork, which is the more reliable way when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    worldfiles::GameFolder folder;
    // The program ends itself with status 0 when the file is missing, so the call has to run in a
    // child process or it would end the whole test run.
    EXPECT_EXIT(loadGame("./data/none.dat"), ::testing::ExitedWithCode(0), "");
}

}  // namespace

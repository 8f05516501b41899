/*
 * Checks saving and loading from both ends: games set up in memory are saved and loaded back, and
 * files built field by field are loaded to pin down the format. The usual path is setUpParty,
 * saveGame, endGame to drop the session, then loadGame and a look at the global game object. Other
 * tests feed in failures, such as a full disk, cut files or missing maps and images, and check
 * that neither the old save nor the running game changes. Item pointers kept by the fixture
 * outlive endGame, so loaded items can be compared by address.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/RecordStream.h"
#include "game/menu/GameMenu.h"
#include "game/data/ItemKind.h"
#include "game/party/Sprite.h"
#include "game/data/StatBlock.h"
#include "game/sequence/Sequence.h"
#include "game/shell/GameEnd.h"
#include "game/shell/InputEvents.h"
#include "game/shell/SaveAndLoad.h"
#include "game/shell/StoryProgress.h"
#include "game/shell/Ticks.h"
#include "game/world/TreasureChest.h"
#include "support/MapAreaFixture.h"

namespace {

using worldfiles::Records;

// Reads in binary mode so that the bytes compare exactly with what was written. A file that cannot
// be opened gives an empty string.
std::string fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const char* path, const std::string& bytes) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the caller loads it. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

class SavedGameTest : public MapAreaFixture {
protected:
    // These point at the objects registered in game.items. A load turns the ids in a file back
    // into these same objects, which is why the tests compare pointers.
    Item* sword = nullptr;
    Item* potion = nullptr;
    Item* blade = nullptr;

    void SetUp() override {
        // The base set-up comes first, then the items, then a 40 by 30 area with no extra
        // sections.
        MapAreaFixture::SetUp();
        sword = addItem(20, Weapon);
        potion = addItem(3, Consumable);
        blade = addItem(10, Weapon);
        enter(40, 30, Records());
    }

    Item* addItem(int id, int kind) {
        Item* item = new Item;
        // The id is what a save file holds for an item, so it has to differ from the ids of the
        // other items registered by a test.
        item->id = id;
        item->kind = kind;
        game.items.push_back(item);
        return item;
    }

    // Three members, 250 gold, Melchior leading on tile (7, 9), Caspar
    // wearing the sword, two potions and a blade carried.
    void setUpParty() {
        // The fixture's party already holds Caspar and Melchior, so Balthasar becomes the third
        // member, at index 2.
        game.party->addMember(worldfiles::newMember("Balthasar", "./data/images/hero.bmp"));
        Character* caspar = game.party->members[0];
        caspar->equipIntoSlot(sword);
        // 0.29 has no exact binary form and the float lies just below it, so cutting off 100 times
        // the value would give 28. Melchior's 0.25 is exact and serves as the plain case.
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
        // The session ends before the party is replaced, because the area points to the party that
        // the next line deletes.
        endSession();
        game.party = std::make_unique<Party>();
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
    // The worn sword comes back through its id 20 as the very object registered in SetUp, while
    // Melchior's empty hand stays a null pointer.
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
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(7, col);
    EXPECT_EQ(9, row);
    EXPECT_EQ(0, game.areaIndex);
}

// Quick slots set, saved and loaded come back to the same members; a save
// from before they were kept loads with every slot empty.
TEST_F(SavedGameTest, QuickSlotsSurviveSaveAndLoad) {
    setUpParty();
    game.party->members[0]->setQuickItem(0, potion);
    game.party->members[2]->setQuickItem(1, potion);
    game.party->members[2]->setQuickItem(2, blade);
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    endGame();
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));
    const Party& party = *game.party;
    ASSERT_EQ(3, party.memberCount());
    // Rows are members and columns are slots. The filled slots lie in the first and last member
    // with gaps between them, so a slot shifted to a neighbour or to another member shows up.
    const Item* expected[3][3] = {{potion, nullptr, nullptr}, {nullptr, nullptr, nullptr}, {nullptr, potion, blade}};
    for (int m = 0; m < 3; ++m)
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(expected[m][slot], party.members[m]->quickItem(slot)) << "member " << m << " slot " << slot;

    const std::string bytes = fileBytes("./data/tally_old.dat");
    const size_t quick = bytes.find(fieldRecord(Plain, "QUICK"));
    ASSERT_NE(std::string::npos, quick);
    // QUICK is followed only by the play time and the date, so cutting here removes those too and
    // leaves a file that ends after the story's sections.
    writeBytes("./data/tally_old.dat", bytes.substr(0, quick));
    endGame();
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));
    for (const Character* member : game.party->members)
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(nullptr, member->quickItem(slot));
}

TEST_F(SavedGameTest, SpeedSurvivesAsWholeHundredths) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    const std::string bytes = fileBytes("./data/tally_old.dat");
    // Caspar's record: ... luck 5, clutch 20, speed, level 3.
    const std::string casparTail = fieldRecord(Plain, "5") + fieldRecord(Plain, "20") +
                                   fieldRecord(Plain, "29") + fieldRecord(Plain, "3");
    EXPECT_NE(std::string::npos, bytes.find(casparTail)) << "0.29 is stored as 29";
    // Clutch 20, speed 25 and level 3 follow one another in Melchior's record.
    const std::string melchiorTail =
        fieldRecord(Plain, "20") + fieldRecord(Plain, "25") + fieldRecord(Plain, "3");
    EXPECT_NE(std::string::npos, bytes.find(melchiorTail));
    endGame();
    loadGame("./data/tally_old.dat");
    // Saving the loaded party again would expose a speed that loses a hundredth on the way, such
    // as 29 turning into 28.
    ASSERT_TRUE(saveGame("./data/tally_again.dat"));
    EXPECT_EQ(bytes, fileBytes("./data/tally_again.dat")) << "a second round trip changes nothing";
}

TEST_F(SavedGameTest, CarriedItemsAreWrittenListByList) {
    setUpParty();
    // Passing the moment of saving makes the last field predictable.
    const std::string bytes = savedGameBytes(1700000000);
    // The first 3 is the number of carried items; the two after it are the potion's id, written
    // once per potion, and 10 is the blade. The worn sword, id 20, is not among them, as it
    // belongs to Caspar's record.
    const std::string items = fieldRecord(Plain, "ITEMS") + fieldRecord(Plain, "3") +
                              fieldRecord(Plain, "3") + fieldRecord(Plain, "3") + fieldRecord(Plain, "10");
    // The story's sections, the quick slots (three a member, all empty), the
    // play time and the date follow the last id (older readers skip them).
    std::string story = fieldRecord(Plain, "STORY") + fieldRecord(Plain, "0") + fieldRecord(Plain, "CHESTS") +
                        fieldRecord(Plain, "0") + fieldRecord(Plain, "SCENES") + fieldRecord(Plain, "0") +
                        fieldRecord(Plain, "QUICK") + fieldRecord(Plain, "9");
    for (int slot = 0; slot < 9; ++slot) story += fieldRecord(Plain, "0");
    // Then the play time (none yet) and the moment saved.
    story += fieldRecord(Plain, "PLAYTIME") + fieldRecord(Plain, "0") + fieldRecord(Plain, "SAVED") +
             fieldRecord(Plain, "1700000000");
    // Both sizes are unsigned, so without this check a file that is too short would make the
    // subtraction below wrap round to a huge offset.
    ASSERT_GE(bytes.size(), items.size() + story.size());
    EXPECT_EQ(items + story, bytes.substr(bytes.size() - items.size() - story.size()));
    // BATTLE carries the tutorial flag: 0 here because setUpParty cleared tutorialPending.
    const std::string battle = fieldRecord(Plain, "BATTLE") + fieldRecord(Plain, "0");
    EXPECT_NE(std::string::npos, bytes.find(battle));
    // The head holds the area file, the leader's tile (7, 9), then after one more number the gold,
    // 250, and the leader's index, 1. The first member's PLAYER tag follows directly.
    const std::string head = fieldRecord(Plain, "./data/areas/test.dat") + fieldRecord(Plain, "7") +
                             fieldRecord(Plain, "9") + fieldRecord(Plain, "0") +
                             fieldRecord(Plain, "250") + fieldRecord(Plain, "1") + fieldRecord(Plain, "PLAYER");
    EXPECT_EQ(0u, bytes.find(head));
}

// saveGame in a child whose files may grow to at most `limit` bytes (a full
// disk after that many); the exit status is its answer.
bool saveWithFileSizeLimit(const char* path, rlim_t limit) {
    // The limit is set in a child process because it would otherwise hold for the test program as
    // well, which still has files to write.
    const pid_t child = fork();
    if (child == 0) {
        // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, it
        // lets the write fail with an error that saveGame can report, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit size = {limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        // _exit skips the exit handlers and stream buffers copied from the parent, so test output
        // waiting there is not printed twice.
        _exit(saveGame(path) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a normal exit with status 0 counts as a successful save; a child killed by a signal
    // counts as a failed one.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A save that cannot be written says so, and the old save stays as it was.
TEST_F(SavedGameTest, AFailedSaveKeepsTheOldOne) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    const std::string old = fileBytes("./data/tally_old.dat");
    // The game now differs from the file, with 1250 gold against 250, so a failed save that
    // touched the old file would show, and so does the successful one at the end.
    game.party->addGold(1000);
    // The limits stop the write at the start, in the middle and one byte short of the end. The
    // last is worked out after the gold was added, so it fits the size of the save about to be
    // written.
    struct Case {
        const char* name;
        rlim_t limit;  // the disk is full after this many bytes
    } cases[] = {{"disk full", 0},
                 {"disk full half-way", 60},
                 {"disk full at the last byte", savedGameBytes().size() - 1}};
    for (const Case& c : cases) {
        EXPECT_FALSE(saveWithFileSizeLimit("./data/tally_old.dat", c.limit)) << c.name;
        EXPECT_EQ(old, fileBytes("./data/tally_old.dat")) << c.name;
    }
    EXPECT_TRUE(saveWithFileSizeLimit("./data/tally_old.dat", RLIM_INFINITY)) << "with room on the disk";
    EXPECT_NE(old, fileBytes("./data/tally_old.dat"));
}

// A save that is there but cannot be read is neither loaded nor written over.
TEST_F(SavedGameTest, ASaveThatCannotBeReadIsNeverReplaced) {
    setUpParty();
    // A directory at the save's path exists but cannot be read as a file, which separates
    // Unreadable from Missing.
    ASSERT_EQ(0, mkdir("./data/tally_old.dat", 0755));
    EXPECT_FALSE(saveGame("./data/tally_old.dat"));
    struct stat info;
    ASSERT_EQ(0, stat("./data/tally_old.dat", &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << "left as it was";
    endGame();
    EXPECT_EQ(LoadResult::Unreadable, loadGame("./data/tally_old.dat"));
    EXPECT_EQ(nullptr, game.mapArea);
    rmdir("./data/tally_old.dat");
}

TEST_F(SavedGameTest, ASaveInterruptedBeforeItsRenameLeavesTheOldSave) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));
    // A save that stopped half-way has written only part of its temporary file.
    game.party->addGold(1000);
    // The temporary file is the save's path with .tmp added. Its 40 bytes of the 1250-gold game
    // must play no part in loading: the party comes back with the old file's 250.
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
        // Leader on tile (2, 3), 10 gold and leader index 0; the 0 after the tile is the field
        // that stands between position and gold.
        r.text("./data/areas/test.dat").number(2).number(3).number(0).number(10).number(0);
        r.text("PLAYER").text("./data/images/hero.bmp").text("Caspar");
        // In file order: hp 50 of 50, mp 10 of 10, str 8, def 6, a reserved 0, luck 3, clutch 20,
        // speed 30 hundredths, level 1, xp 0 and 10 for the next level. The last five are the ids
        // of worn items, where 0 means nothing worn.
        for (int value : {50, 50, 10, 10, 8, 6, 0, 3, 20, 30, 1, 0, 10, 0, 0, 0, 0, 0}) r.number(value);
        r.text("BATTLE").number(c.battleValue);
        // Three ids are announced and 555 belongs to no registered item. It is skipped without
        // ending the load, so the potion before it and the blade after it both arrive.
        r.text("ITEMS").number(3).number(3).number(555).number(10);
        r.write("./data/tally_new.dat");
        endGame();
        // The flag starts as the opposite of the expected value, so the check passes only if the
        // load really set it.
        game.tutorialPending = !c.pending;
        loadGame("./data/tally_new.dat");
        EXPECT_EQ(c.pending, game.tutorialPending);
        EXPECT_EQ(1, game.party->count(potion));
        EXPECT_EQ(1, game.party->count(blade));
        EXPECT_EQ(2u, game.party->consumables.size() + game.party->weapons.size());
        EXPECT_EQ(10, game.party->gold);
    }
}

// A save file made field by field: the head, one member, the tutorial flag
// and no items, in the format older saves have (no story sections).
Records handMadeSave(const std::string& area, const std::string& sheet, bool withMember = true) {
    Records r;
    // Tile (4, 5), 12 gold, leader index 0. The tests that load this file look for these numbers,
    // which differ from the 250 gold and tile (7, 9) of setUpParty.
    r.text(area).number(4).number(5).number(0).number(12).number(0);
    // Without the PLAYER record the file is well formed but holds an empty party, which a load
    // must refuse.
    if (withMember) {
        r.text("PLAYER").text(sheet).text("Caspar");
        for (int value : {50, 50, 10, 10, 8, 6, 0, 3, 20, 30, 1, 0, 10, 0, 0, 0, 0, 0}) r.number(value);
    }
    r.text("BATTLE").number(1).text("ITEMS").number(0);
    return r;
}

// The fixture's area written again under another name with extra sections.
void writeArea(const char* path, const char* mapPath, const Records& sections = Records()) {
    Records area;
    // An area file opens with its map's path and a number; the tagged sections follow directly, so
    // joining the two byte strings gives a valid file.
    area.text(mapPath).number(0);
    writeBytes(path, area.bytes() + sections.bytes());
}

TEST_F(SavedGameTest, ADamagedSaveLoadsNothingAndStaysAsItIs) {
    setUpParty();
    const std::string whole = savedGameBytes();
    const std::string items = fieldRecord(Plain, "ITEMS");
    // The search runs from the end because the item list stands near the end of the file, after
    // the members.
    const size_t itemsAt = whole.rfind(items);
    ASSERT_NE(std::string::npos, itemsAt);
    const size_t playerAt = whole.find(fieldRecord(Plain, "PLAYER"));
    ASSERT_NE(std::string::npos, playerAt);
    Records ghost;
    ghost.text("NPC").number(1).number(0).number(3).number(3).text("./data/images/ghost.bmp");
    ghost.text("Ghost").number(1).text("Boo");
    // This area's map exists but the image of its person does not, so loading gets past the map
    // before it fails.
    writeArea("./data/areas/ghost.dat", "./data/maps/test.fmp", ghost);
    writeArea("./data/areas/nomap.dat", "./data/maps/none.fmp");
    const std::string hero = "./data/images/hero.bmp";
    // The cases fall into three groups: files cut short, an item count of 2000000000 with a single
    // id behind it, and complete files that name no member or point to an image, area or map that
    // is missing. The count must be checked against the data that is left, not believed.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"cut inside the head", whole.substr(0, 12)},
        {"cut inside a member", whole.substr(0, playerAt + 30)},
        {"cut inside the last field", whole.substr(0, whole.size() - 2)},
        {"item count beyond the data",
         whole.substr(0, itemsAt) + items + fieldRecord(Plain, "2000000000") + fieldRecord(Plain, "3")},
        {"member without a sheet", handMadeSave("./data/areas/test.dat", "").bytes()},
        {"member's sheet missing", handMadeSave("./data/areas/test.dat", "./data/images/no.bmp").bytes()},
        {"no members", handMadeSave("./data/areas/test.dat", hero, false).bytes()},
        {"area file missing", handMadeSave("./data/areas/none.dat", hero).bytes()},
        {"area's map missing", handMadeSave("./data/areas/nomap.dat", hero).bytes()},
        {"a person's sheet missing", handMadeSave("./data/areas/ghost.dat", hero).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("./data/tally_old.dat", c.bytes);
        endGame();
        // No title, index -1 and stage 3 are values a successful load of these files would not
        // leave, since it enters area 0 and starts the story at 0. A load that gave up half-way
        // after changing one of them would be noticed.
        game.areaTitle.reset();
        game.areaIndex = -1;
        game.storyStage = 3;
        EXPECT_EQ(LoadResult::Damaged, loadGame("./data/tally_old.dat"));
        EXPECT_EQ(nullptr, game.mapArea);
        EXPECT_EQ(0, game.party->memberCount());
        EXPECT_EQ(0, game.party->gold);
        EXPECT_EQ(nullptr, game.areaTitle) << "no area was entered";
        EXPECT_EQ(-1, game.areaIndex);
        EXPECT_EQ(3, game.storyStage);
        EXPECT_EQ(c.bytes, fileBytes("./data/tally_old.dat")) << "the file is never changed";
    }
    // The same hand-made file with nothing wrong loads.
    handMadeSave("./data/areas/test.dat", hero).write("./data/tally_old.dat");
    // This control shows that the Damaged results above come from the one detail changed in each
    // hand-made file and not from the format they share.
    EXPECT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));
    EXPECT_EQ(1, game.party->memberCount());
}

// The game being played: the fixture's area with the party of setUpParty, a
// story under way and an in-game menu.
void playAGame() {
    // Stage 2, an opened chest and a started scene all differ from the fresh story a file of
    // handMadeSave brings, so leftovers and losses can both be seen.
    game.storyStage = 2;
    game.openedChests = {4};
    game.startedScenes = {{"./data/areas/cave1.dat#0", 1}};
    game.gameMenu = std::make_unique<GameMenu>(game.party.get());
}

// Loading while a game is played ends that game and puts the file's in its
// place whole: the file's party alone, its story, its area on its own map and
// a menu for the new party.
TEST_F(SavedGameTest, ALoadedGameReplacesTheGameBeingPlayedWhole) {
    handMadeSave("./data/areas/test.dat", "./data/images/hero.bmp").write("./data/tally_old.dat");
    setUpParty();
    playAGame();
    // Stands for ticks the timer counted while the load was running. Left in place, they would be
    // played in one go as soon as the new game starts.
    pendingTicks = 25;
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));
    EXPECT_EQ(0, pendingTicks.load()) << "the ticks the load took are not played at once";
    // EXPECT does not stop the test, so the counter is cleared here in case the check above
    // failed.
    pendingTicks = 0;
    // The party being played had three members, so adding the file's one would give four.
    ASSERT_EQ(1, game.party->memberCount()) << "not added to the party that played";
    EXPECT_EQ(12, game.party->gold);
    EXPECT_EQ(0, game.storyStage);
    EXPECT_TRUE(game.openedChests.empty());
    EXPECT_TRUE(game.startedScenes.empty());
    ASSERT_NE(nullptr, game.gameMenu);
    // A menu kept from the old game would still point to the party that the load replaced.
    EXPECT_EQ(game.party.get(), game.gameMenu->party);
    ASSERT_NE(nullptr, game.mapArea);
    EXPECT_EQ(game.party.get(), game.mapArea->party);
    // The new map is read while the old area still exists. The width of 40 shows that removing the
    // old area afterwards did not take the new map with it.
    EXPECT_EQ(40, game.mapArea->mapSize().widthInBlocks) << "its map outlives the area it replaced";
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(4, col);
    EXPECT_EQ(5, row);
}

// A load that fails, even after its area's map was read, leaves the game
// being played exactly as it was.
TEST_F(SavedGameTest, AFailedLoadLeavesTheGameBeingPlayedAsItWas) {
    Records ghost;
    ghost.text("NPC").number(1).number(0).number(3).number(3).text("./data/images/ghost.bmp");
    ghost.text("Ghost").number(1).text("Boo");
    writeArea("./data/areas/ghost.dat", "./data/maps/other.fmp", ghost);
    // The ghost area gets a readable map of its own, 12 blocks wide. If the failed load left that
    // map in place, the width check below would find 12 instead of 40.
    worldfiles::writeMap("./data/maps/other.fmp", 12, 10, {});
    writeArea("./data/areas/nomap.dat", "./data/maps/none.fmp");
    setUpParty();
    playAGame();
    // Addresses are kept rather than contents: a party or area rebuilt with equal values would
    // still have broken the pointers others hold to it.
    const Party* party = game.party.get();
    const MapArea* area = game.mapArea.get();
    const GameMenu* menu = game.gameMenu.get();
    const FloatingText* title = game.areaTitle.get();
    const StoryProgress story = currentStory();
    // The loads fail ever later: at the area file, at its map, and at a person's image once the
    // map has been read.
    for (const char* areaFile : {"./data/areas/none.dat", "./data/areas/nomap.dat", "./data/areas/ghost.dat"}) {
        SCOPED_TRACE(areaFile);
        handMadeSave(areaFile, "./data/images/hero.bmp").write("./data/tally_old.dat");
        EXPECT_EQ(LoadResult::Damaged, loadGame("./data/tally_old.dat"));
        EXPECT_EQ(party, game.party.get());
        EXPECT_EQ(3, game.party->memberCount());
        EXPECT_EQ(250, game.party->gold);
        EXPECT_EQ(area, game.mapArea.get());
        EXPECT_EQ(40, game.mapArea->mapSize().widthInBlocks) << "its map is still loaded";
        EXPECT_EQ(menu, game.gameMenu.get());
        EXPECT_EQ(title, game.areaTitle.get());
        EXPECT_EQ(0, game.areaIndex);
        EXPECT_EQ(story.storyStage, game.storyStage);
        EXPECT_EQ(story.openedChests, game.openedChests);
        EXPECT_EQ(story.startedScenes, game.startedScenes);
        EXPECT_EQ(story.tutorialPending, game.tutorialPending);
    }
}

TEST_F(SavedGameTest, LoadingTheSameFileTwiceAfterAnEmptiedPartyGivesTheSameParty) {
    setUpParty();
    ASSERT_TRUE(saveGame("./data/tally_new.dat"));
    // Members or gold carried over from the first round would show in the second as 6 members or
    // 500 gold.
    for (int round = 0; round < 2; ++round) {
        endGame();
        loadGame("./data/tally_new.dat");
        EXPECT_EQ(3, game.party->memberCount());
        EXPECT_EQ(250, game.party->gold);
    }
}

// Every number of a member distinct, and five worn items of five kinds: a
// writer and a reader that swapped two fields alike would still round-trip,
// so the fields are checked one by one against the hand-made file.
TEST_F(SavedGameTest, AHandMadeRecordReadsEveryFieldInItsPlace) {
    const int kinds[5] = {Weapon, Armour, Helmet, Shield, Accessory};
    // Ids 31 to 35 go to weapon, armour, helmet, shield and accessory, the order in which a
    // member's record lists what is worn.
    for (int slot = 0; slot < 5; ++slot) addItem(31 + slot, kinds[slot]);
    Records r;
    r.text("./data/areas/test.dat").number(6).number(8).number(0).number(777).number(0);
    r.text("PLAYER").text("./data/images/hero.bmp").text("Balthasar");
    // The 0 after 23 and 19 is the reserved number, and 37 is the speed in hundredths. These two
    // are left out of the expected list further down and checked on their own.
    for (int value : {91, 120, 17, 40, 23, 19, 0, 7, 31, 37, 5, 444, 610}) r.number(value);
    for (int id : {31, 32, 33, 34, 35}) r.number(id);
    r.text("BATTLE").number(0);
    r.text("ITEMS").number(2).number(3).number(10);
    r.text("STORY").number(2);
    // The first 2 counts the chests and 4 and 9 are their ids. SCENES and QUICK start with a count
    // in the same way.
    r.text("CHESTS").number(2).number(4).number(9);
    r.text("SCENES").number(1).text("./data/areas/cave1.dat#0").number(1);
    // One member has three quick slots: the potion (3), an empty slot (0) and the blade (10).
    r.text("QUICK").number(3).number(3).number(0).number(10);
    r.text("PLAYTIME").number(4000);
    r.text("SAVED").number(1700000000);
    r.write("./data/tally_old.dat");
    endGame();
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));

    ASSERT_EQ(1, game.party->memberCount());
    const Character& member = *game.party->members[0];
    const StatBlock& stats = *member.stats;
    EXPECT_STREQ("./data/images/hero.bmp", stats.spriteFile);
    EXPECT_STREQ("Balthasar", stats.name);
    const int expected[] = {91, 120, 17, 40, 23, 19, 7, 31, 5, 444, 610};
    const int actual[] = {stats.hp,   stats.maxHp,  stats.mp,    stats.maxMp, stats.str, stats.def,
                          stats.luck, stats.clutch, stats.level, stats.xp,    stats.xpNext};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(expected[i], actual[i]) << "number " << i;
    EXPECT_EQ(0, stats.mdef) << "the reserved number is not a member's MDEF";
    // 37 hundredths become 0.37.
    EXPECT_FLOAT_EQ(0.37f, stats.speed);
    const Item* worn[5] = {member.weapon, member.armour, member.helmet, member.shield, member.accessory};
    for (int slot = 0; slot < 5; ++slot) {
        ASSERT_NE(nullptr, worn[slot]) << "slot " << slot;
        EXPECT_EQ(31 + slot, worn[slot]->id) << "slot " << slot;
    }
    EXPECT_EQ(777, game.party->gold);
    EXPECT_EQ(potion, member.quickItem(0));
    EXPECT_EQ(nullptr, member.quickItem(1));
    EXPECT_EQ(blade, member.quickItem(2));
    EXPECT_FALSE(game.tutorialPending);
    EXPECT_EQ(2, game.storyStage);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{4, 9}), game.openedChests);
    ASSERT_EQ(1u, game.startedScenes.size());
    EXPECT_EQ("./data/areas/cave1.dat#0", game.startedScenes[0].first);
    EXPECT_EQ(1, game.startedScenes[0].second);
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(6, col);
    EXPECT_EQ(8, row);

    EXPECT_EQ(4000, game.playSeconds);

    // With the same moment of saving as in the file, the writer must produce identical bytes. This
    // fixes the writer's order of fields independently of the reader, after the checks above have
    // done so for the reader.
    EXPECT_EQ(fileBytes("./data/tally_old.dat"), savedGameBytes(1700000000)) << "written back field for field";
}

// Files without the story's sections (saves from before they existed, the
// new-game file) start the story over, whatever the last game reached;
// sections come in any order and tags the loader does not know are skipped.
TEST_F(SavedGameTest, TheStoryIsTheFilesOwn) {
    const std::string older = handMadeSave("./data/areas/test.dat", "./data/images/hero.bmp").bytes();
    Records story;
    // The sections stand in the reverse of the order saveGame writes them, and MOON is an unknown
    // tag with nothing after it. The loader has to go on to CHESTS and STORY behind it.
    story.text("SCENES").number(1).text("./data/areas/test.dat#0").number(0);
    story.text("MOON").text("CHESTS").number(1).number(7).text("STORY").number(1);
    const struct {
        const char* what;
        std::string bytes;
        int stage;
        std::vector<int> chests;
        size_t scenes;
    } cases[] = {
        {"older save", older, 0, {}, 0},
        {"story sections", older + story.bytes(), 1, {7}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("./data/tally_old.dat", c.bytes);
        endGame();
        // What the lost game reached.
        game.storyStage = 2;
        // Neither file mentions chests 4 and 9, so the result must be empty or just {7}; merging
        // would give three chests.
        game.openedChests = {4, 9};
        game.startedScenes = {{"./data/areas/cave1.dat#0", 1}};
        ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));
        EXPECT_EQ(c.stage, game.storyStage);
        EXPECT_EQ(c.chests, game.openedChests);
        EXPECT_EQ(c.scenes, game.startedScenes.size());
        EXPECT_EQ(1, game.party->memberCount());
        EXPECT_EQ(12, game.party->gold);
    }
}

// A game saved after its scene (the elder's, two steps of the story) and its
// chest, loaded in a fresh run, goes on from there: the chest stays open and
// the scene does not play again.
TEST_F(SavedGameTest, AGameSavedAfterASceneGoesOnFromThereInANewRun) {
    // The area entered in SetUp is dropped so that enter can build one with an elder, a chest and
    // a scene.
    game.mapArea.reset();
    Records sections;
    sections.text("NPC").number(1).number(0).number(10).number(5).text("./data/images/person.bmp");
    sections.text("Elder").number(3).text("Welcome!").text("Careful.").text("You beat it!");
    // The chest's id is 4, the number that ends up in openedChests, and it stands at 20, 5.
    sections.text("TREASURE").number(1).number(4).number(20).number(5).number(1).number(1);
    sections.text("SEQUENCE").number(1).number(0).text("Elder").number(2).number(5).number(5);
    enter(40, 30, sections);
    setUpParty();
    const auto pressEnterAt = [this](int col, int row) {
        // The previous press may have left a dialogue or an open message box, so both are reset
        // before the leader is moved.
        game.state = Walking;
        game.messageBox->close();
        game.mapArea->placeLeader(col, row);
        receiveKeyEvent(KEY_ENTER);  // a tap shorter than a tick
        // In a key event the release is the key code with bit 0x80 set. Both events come before
        // the tick, so the press must be remembered although the key is already up.
        receiveKeyEvent(KEY_ENTER | 0x80);
        tick();
    };
    pressEnterAt(11, 6);
    // The scene gets at most five ticks, so one that never ends fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 5 && game.state == RunningSequence; ++i) tick();
    ASSERT_EQ(2, game.storyStage);
    pressEnterAt(21, 6);
    ASSERT_EQ((std::vector<int>{4}), game.openedChests);
    game.state = Walking;
    ASSERT_TRUE(saveGame("./data/tally_old.dat"));

    // A new run of the program: nothing of the story is known.
    endGame();
    // endGame leaves the story alone, as it belongs to the game object and not to the party or
    // area. It is cleared by hand so that what appears after loading can come only from the file.
    game.storyStage = 0;
    game.openedChests.clear();
    game.startedScenes.clear();
    game.state = Walking;
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_old.dat"));
    EXPECT_EQ(2, game.storyStage);
    ASSERT_EQ(1u, game.mapArea->chests.size());
    // The area file still describes a closed chest; it is open because its id 4 is in the loaded
    // openedChests.
    EXPECT_TRUE(game.mapArea->chests[0]->wasOpened());
    EXPECT_EQ(1, game.mapArea->chests[0]->sprite->column) << "drawn opened";
    pressEnterAt(11, 6);
    tick();
    EXPECT_EQ(Dialogue, game.state) << "the elder talks; his scene is over";
    // The elder has three lines for stages 0, 1 and 2, and stage 2 picks the third.
    EXPECT_EQ("You beat it!", game.messageBox->text);
    // The scene adds two steps, so playing it again would have moved the story on from 2.
    EXPECT_EQ(2, game.storyStage);
}

TEST_F(SavedGameTest, NoSaveIsMissingAndNoFileIsMade) {
    endGame();
    // Missing is a result of its own, apart from Damaged and Unreadable, so a caller can tell that
    // there is simply no save yet.
    EXPECT_EQ(LoadResult::Missing, loadGame("./data/tally_old.dat"));
    EXPECT_EQ(nullptr, game.mapArea);
    EXPECT_EQ(0, game.party->memberCount());
    struct stat info;
    // stat fails when nothing is at the path: trying to load must not create an empty file there,
    // which a later load would report as Damaged.
    EXPECT_NE(0, stat("./data/tally_old.dat", &info));
}

}  // namespace

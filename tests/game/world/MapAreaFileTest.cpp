/*
 * Writes area files record by record, loads them through the fixture's enter and compares the
 * resulting MapArea with what was written. Besides a file with every section, it covers texts that
 * are too long, counts larger than the file, and tiles far off the map. Gates are checked both on
 * loading and in a later tick, since their state follows game.storyStage. The records carry no
 * field names, so the order of the calls on Records is the file format, and a value added or
 * dropped shifts everything after it.
 */
#include <cstdlib>
#include <string>

#include "support/MapAreaFixture.h"
#include "game/sequence/Sequence.h"
#include "game/world/EncounterZone.h"
#include "game/world/MapPerson.h"
#include "game/party/Sprite.h"
#include "game/world/Teleport.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"
#include "support/CaseNames.h"

namespace {

using worldfiles::Records;

// Most keywords are followed by a count and that many entries; SAVE has just a column and a row.
// The values are chosen so that each section also holds something the loader has to leave out or
// replace, and ReadsEverySectionAndSkipsUnknownKeywords relies on these exact numbers.
Records everySection() {
    Records r;
    r.text("BOGUS");  // unknown keywords stand alone
    r.text("MAREA").number(2);
    // Tiles 1 to 5 both ways, then two group ids, 7 and 99, of which only 7 is kept.
    r.number(1).number(1).number(5).number(5).number(2).number(7).number(99);
    r.number(3).number(3).number(8).number(8).number(1).number(7);
    r.text("TELEPORT").number(2);
    r.number(4).number(5).number(1).number(2).text("./data/areas/a.dat");
    r.number(4).number(5).number(3).number(4).text("./data/areas/b.dat");
    r.text("NPC").number(1);
    // The Elder stands on tile (10, 5), which at 16 pixels a tile becomes (160, 80). The number
    // after the name counts the lines that follow.
    r.number(0).number(10).number(5).text("./data/images/person.bmp").text("Elder").number(2);
    r.text("first").text("second");
    r.text("SHOP").number(1);
    r.number(12).number(6).text("./data/images/person.bmp").text("Trader").text("Buy!");
    // Three item ids follow the count. The unknown 77 sits in the middle, so the 2 behind it shows
    // that reading goes on in step.
    r.number(3).number(1).number(77).number(2);
    r.text("TREASURE").number(1).number(5).number(2).number(3).number(1).number(2);
    r.text("SEQUENCE").number(1);
    // The 3 counts commands in the file, including the one that is not stored, so the loaded
    // sequence ends up with two.
    r.number(0).text("Elder").number(3);
    r.number(6);  // not stored, no fields
    r.number(2).text("Elder").text("Hello");
    // Opcode 9 carries a single number, which ends up in the command's field a.
    r.number(9).number(60);
    r.text("SAVE").number(6).number(7);
    r.text("SAVE").number(8).number(9);  // replaces the first
    return r;
}

TEST_F(MapAreaFixture, ReadsEverySectionAndSkipsUnknownKeywords) {
    MapArea& area = enter(40, 30, everySection());
    ASSERT_EQ(2u, area.zones.size());
    EXPECT_EQ(1u, area.zones[0]->groups.size()) << "group 99 does not exist";
    EXPECT_EQ(8, area.zones[1]->bottom);
    ASSERT_EQ(2u, area.teleports.size());
    EXPECT_STREQ("./data/areas/b.dat", area.teleports[1]->targetFile);
    ASSERT_EQ(2u, area.people.size());
    const MapPerson& elder = *area.people[0];
    EXPECT_STREQ("Elder", elder.name);
    EXPECT_FALSE(elder.isShop);
    EXPECT_EQ(160, elder.sprite->x);
    EXPECT_EQ(80, elder.sprite->y);
    EXPECT_EQ(2, elder.sprite->row) << "faces down";
    ASSERT_EQ(2u, elder.lines.size());
    // Shopkeepers join the same list as the other people, here behind the Elder because the SHOP
    // section comes later.
    const MapPerson& trader = *area.people[1];
    EXPECT_TRUE(trader.isShop);
    EXPECT_EQ(0, trader.wanders);
    ASSERT_EQ(1u, trader.lines.size());
    EXPECT_EQ("Buy!", trader.lines[0]);
    ASSERT_EQ(2u, trader.shopItems.size()) << "item 77 is left out of the shop";
    EXPECT_EQ(1, trader.shopItems[0]->id);
    EXPECT_EQ(2, trader.shopItems[1]->id);
    ASSERT_EQ(1u, area.chests.size());
    EXPECT_EQ(32, area.chests[0]->x);
    EXPECT_EQ(48, area.chests[0]->y);
    EXPECT_EQ(5, area.chests[0]->chestId);
    ASSERT_EQ(1u, area.sequences.size());
    ASSERT_EQ(2u, area.sequences[0]->commands.size()) << "opcode 6 is not stored";
    EXPECT_EQ("Elder", area.sequences[0]->triggerName);
    EXPECT_EQ("Hello", area.sequences[0]->commands[0].text);
    EXPECT_EQ(60, area.sequences[0]->commands[1].a);
    ASSERT_NE(nullptr, area.savePoint);
    EXPECT_EQ(8, area.saveCol);
    EXPECT_EQ(9, area.saveRow);
    EXPECT_STREQ("./data/areas/test.dat", area.fileName);
}

TEST_F(MapAreaFixture, EnteringAnotherAreaShowsItsTitleButTheSameAreaDoesNot) {
    enter(40, 30, Records());
    EXPECT_EQ(0, game.areaIndex);
    ASSERT_NE(nullptr, game.areaTitle);
    ASSERT_EQ(40u, game.areaTitle->letters.size());
    EXPECT_EQ('J', game.areaTitle->letters[10]->character);
    EXPECT_EQ(100, game.areaTitle->letters[0]->x);
    EXPECT_EQ(240, game.areaTitle->letters[0]->y);
    // Only the title and the area are dropped; game.areaIndex stays as it was, so the second load
    // enters the area the game is already in.
    game.areaTitle.reset();
    game.mapArea.reset();
    enter(40, 30, Records());
    EXPECT_EQ(nullptr, game.areaTitle);
}

TEST_F(MapAreaFixture, OverLongNamesAndPathsAreCutToTheirFields) {
    const std::string longName(45, 'n');
    // 13 + 60 + 4 = 77 characters, of which the first 51 are kept. The cut falls among the t's, so
    // the extension is lost as well.
    const std::string longTarget = "./data/areas/" + std::string(60, 't') + ".dat";
    Records r;
    r.text("NPC").number(1).number(0).number(1).number(1).text("./data/images/person.bmp");
    r.text(longName).number(0);
    r.text("TELEPORT").number(1).number(1).number(1).number(1).number(1).text(longTarget);
    MapArea& area = enter(40, 30, r);
    EXPECT_EQ(std::string(30, 'n'), area.people[0]->name);
    EXPECT_EQ(longTarget.substr(0, 51), area.teleports[0]->targetFile);
    EXPECT_EQ("", area.people[0]->lineFor(0)) << "a person without lines says nothing";
}

TEST_F(MapAreaFixture, HugeCountsInACutFileStopAtItsEnd) {
    Records r;
    // The file announces two billion people but ends inside the first one. Loading has to stop at
    // the end of the file and keep the person read so far.
    r.text("NPC").number(2000000000).number(0).number(1).number(1).text("./data/images/person.bmp");
    r.text("Cut").number(1000000000);
    MapArea& area = enter(40, 30, r);
    ASSERT_EQ(1u, area.people.size());
    EXPECT_TRUE(area.people[0]->lines.size() <= 1u);
}

// A rock fall of two upper-layer walls, (4, 3) and (5, 3), shut until stage 2,
// and a wall at (9, 9) beside it that belongs to no gate.
Records rockFall() {
    Records r;
    // One gate: left 4, top 3, right 5, bottom 3, and the stage from which it is open, 2.
    r.text("GATE").number(1).number(4).number(3).number(5).number(3).number(2);
    return r;
}

const worldfiles::Cells rocks = {{{4, 3}, worldfiles::Wall}, {{5, 3}, worldfiles::Wall},
                                 {{9, 9}, worldfiles::Wall}};

bool rockFallShut(const MapArea& area) {
    // cellAt reads whichever layer is selected, and the selection stays with the map, so layer 0
    // is selected again before anything else looks at it.
    area.tileMap.selectLayer(1);
    const bool drawn = area.tileMap.cellAt(4, 3) != 0 && area.tileMap.cellAt(5, 3) != 0;
    area.tileMap.selectLayer(0);
    // The low four bits of wallsAt are the wall bits; a rock has all of them set.
    const bool walled = (area.wallsAt(4, 3) & 0x0F) == 0x0F && (area.wallsAt(5, 3) & 0x0F) == 0x0F;
    EXPECT_EQ(drawn, walled) << "the rocks are drawn exactly while they wall the way";
    return walled;
}

TEST_F(MapAreaFixture, AGateStaysShutBeforeItsStageAndIsClearedFromIt) {
    const struct {
        int stageOnEntering;
        bool shut;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    // Stages 1 and 2 are the two sides of the boundary: the gate is still shut at 1 and open from
    // 2 on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageOnEntering);
        // Set before entering, because the gate must already be right on loading, without a tick
        // in between.
        game.storyStage = c.stageOnEntering;
        MapArea& area = enter(20, 12, rockFall(), {}, &rocks);
        ASSERT_EQ(1u, area.gates.size());
        EXPECT_EQ(c.shut, rockFallShut(area));
        EXPECT_EQ(0x0F, area.wallsAt(9, 9) & 0x0F) << "walls outside the gate stay";
        game.mapArea.reset();
    }
}

TEST_F(MapAreaFixture, AGateOpensInTheTickTheStoryReachesItsStage) {
    game.storyStage = 1;
    MapArea& area = enter(20, 12, rockFall(), {}, &rocks);
    // A tick before the stage is reached must leave the rocks alone; only then does the opening
    // below prove that the new stage caused it.
    tick();
    EXPECT_TRUE(rockFallShut(area));
    game.storyStage = 2;  // a scene's advance
    tick();
    EXPECT_FALSE(rockFallShut(area));
}

TEST_F(MapAreaFixture, AGateReachingOffTheMapOrOverAMissingUpperLayerIsHarmless) {
    Records r;
    // The rectangle runs from -5 to 100 both ways, past all four edges of the 20 x 12 map. Its
    // stage 1 equals the story's, so the gate is open on loading and its cells get cleared, which
    // is where a position off the map would matter.
    r.text("GATE").number(1).number(-5).number(-5).number(100).number(100).number(1);
    game.storyStage = 1;
    EXPECT_EQ(0, enter(20, 12, r).wallsAt(3, 3) & 0x0F) << "a map without layer 1";
    game.mapArea.reset();
    MapArea& area = enter(20, 12, r, {}, &rocks);
    EXPECT_FALSE(rockFallShut(area));
    EXPECT_EQ(0, area.wallsAt(9, 9) & 0x0F) << "every cell of the map lies inside this gate";
}

TEST(MapAreaDeathTest, MissingAreaFileOrMapEndsTheProgram) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // exit, instead of carrying on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    worldfiles::GameFolder folder;
    EXPECT_EXIT(MapArea("./data/areas/none.dat"), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    worldfiles::Records r;
    // This area file does exist, so loading gets as far as the map it names, which does not.
    r.text("./data/maps/none.fmp").number(0);
    r.write("./data/areas/nomap.dat");
    EXPECT_EXIT(MapArea("./data/areas/nomap.dat"), ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace

// Tiles far outside a 40x30 map (a modder's typo, a damaged file) put people,
// shopkeepers, chests, the save point and the leader on the nearest edge tile:
// their pixel positions are the tile times the block size, which must not wrap.
struct OutsideCase {
    int col, row;
    // The tile expected after the move; column and row are limited separately.
    int wantCol, wantRow;
};

// MapAreaFixture is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PositionsOutsideTheMap : public MapAreaFixture, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(PositionsOutsideTheMap, AreMovedOntoItsNearestEdge) {
    const OutsideCase c = GetParam();
    Records r;
    r.text("NPC").number(1).number(0).number(c.col).number(c.row).text("./data/images/person.bmp");
    r.text("Elder").number(0);
    r.text("SHOP").number(1).number(c.col).number(c.row).text("./data/images/person.bmp");
    r.text("Trader").text("Buy!").number(0);
    r.text("TREASURE").number(1).number(5).number(c.col).number(c.row).number(1).number(1);
    r.text("SAVE").number(c.col).number(c.row);
    MapArea& area = enter(40, 30, r);
    ASSERT_EQ(2u, area.people.size());
    for (const MapPerson* person : area.people) {
        // The limit has to be applied before the multiplication: 200000000 * 16 is 3200000000,
        // more than an int holds, while the nearest tile gives 39 * 16 = 624.
        EXPECT_EQ(c.wantCol * 16, person->sprite->x) << person->name;
        EXPECT_EQ(c.wantRow * 16, person->sprite->y) << person->name;
    }
    ASSERT_EQ(1u, area.chests.size());
    EXPECT_EQ(c.wantCol * 16, area.chests[0]->x);
    EXPECT_EQ(c.wantRow * 16, area.chests[0]->y);
    EXPECT_EQ(c.wantCol, area.saveCol);
    EXPECT_EQ(c.wantRow, area.saveRow);
    // The leader's tile comes from a call, not from the file, so this checks a separate way in.
    // leaderTile then reads the tile back.
    area.placeLeader(c.col, c.row);
    // No case expects -1, so values that leaderTile left untouched would fail.
    int col = -1, row = -1;
    area.leaderTile(col, row);
    EXPECT_EQ(c.wantCol, col);
    EXPECT_EQ(c.wantRow, row);
}

// Stands outside the unnamed namespace, next to OutsideCase, so that GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const OutsideCase& c, std::ostream* out) { *out << casenames::of("col", c.col, "row", c.row); }

// On a 40 x 30 map (40, 30) is the first tile outside and (39, 29) the last inside, which must
// stay put. In (7, -1) only the row moves. The smallest int is written as -2147483647 - 1 because
// 2147483648 by itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(MapAreaFile, PositionsOutsideTheMap,
                         ::testing::Values(OutsideCase{200000000, 200000000, 39, 29},
                                           OutsideCase{-200000000, 5, 0, 5},
                                           OutsideCase{7, -1, 7, 0},
                                           OutsideCase{2147483647, -2147483647 - 1, 39, 0},
                                           OutsideCase{40, 30, 39, 29},
                                           OutsideCase{39, 29, 39, 29}));

// An area file written by MapAreaWriter loads with everything in its place.
#include <memory>
#include <string>

#include "game/sequence/Sequence.h"
#include "game/world/EncounterZone.h"
#include "game/world/MapAreaWriter.h"
#include "game/world/MapPerson.h"
#include "game/world/Teleport.h"
#include "game/world/TreasureChest.h"
#include "support/MapAreaFixture.h"

namespace {

// Sets only the fields these tests need; the rest of the command keeps its default values.
SequenceCommand sequenceCommand(int opcode, int a, const char* name, const char* text) {
    SequenceCommand command;
    command.opcode = opcode;
    command.a = a;
    command.name = name;
    command.text = text;
    return command;
}

// One of everything a map compiler writes; group 99 and item 77 are not in
// the catalogue.
MapAreaContent everySection() {
    MapAreaContent area;
    area.mapPath = "./data/maps/test.fmp";
    area.areaIndex = 1;
    // Each zone is left, top, right, bottom and its groups. No counts are given here, as the lists
    // carry their own length.
    area.zones = {{1, 1, 5, 5, {7, 99}}, {3, 3, 8, 8, {7}}};
    area.teleports = {{4, 5, 1, 2, "./data/areas/a.dat"}};
    // The leading true makes the elder wander, which the loaded person shows as 1.
    area.people = {{true, 10, 5, "./data/images/person.bmp", "Elder", {"first", "second"}}};
    area.shops = {{12, 6, "./data/images/person.bmp", "Trader", "Buy!", {1, 77, 2}}};
    // Chest 5 on tile (2, 3) holds item 1 twice.
    area.chests = {{5, 2, 3, 1, 2}};
    area.sequences = {{"Elder",
                       {sequenceCommand(SequenceCommand::PersonSays, 0, "Elder", "Hello"),
                        sequenceCommand(SequenceCommand::Wait, 60, "", "")}}};
    area.gates = {{2, 3, 4, 5, 2}};
    // The save point is not a list that could be empty, so a flag tells whether its tile counts.
    area.hasSave = true;
    area.saveCol = 8;
    area.saveRow = 9;
    return area;
}

TEST_F(MapAreaFixture, AWrittenAreaLoadsWithEverySection) {
    // The map has to exist under the path the area names, because loading an area without its map
    // ends the program.
    worldfiles::writeMap("./data/maps/test.fmp", 40, 30, {});
    // An assertion stops the test here on failure, before the constructor below could end the
    // whole run over a missing file.
    ASSERT_TRUE(writeMapAreaFile("./data/areas/test.dat", everySection()));
    game.mapArea = std::make_unique<MapArea>("./data/areas/test.dat");
    // From here on the values have passed through both writer and reader, so a field written in
    // another order than it is read shows up as a wrong value.
    const MapArea& area = *game.mapArea;

    EXPECT_EQ(1, game.areaIndex);
    ASSERT_EQ(2u, area.zones.size());
    EXPECT_EQ(5, area.zones[0]->right);
    EXPECT_EQ(1u, area.zones[0]->groups.size()) << "group 99 does not exist";
    EXPECT_EQ(8, area.zones[1]->bottom);
    ASSERT_EQ(1u, area.teleports.size());
    EXPECT_EQ(5, area.teleports[0]->row);
    EXPECT_EQ(1, area.teleports[0]->targetCol);
    EXPECT_STREQ("./data/areas/a.dat", area.teleports[0]->targetFile);
    ASSERT_EQ(2u, area.people.size());
    const MapPerson& elder = *area.people[0];
    EXPECT_STREQ("Elder", elder.name);
    EXPECT_EQ(1, elder.wanders);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), elder.lines);
    const MapPerson& trader = *area.people[1];
    EXPECT_TRUE(trader.isShop);
    EXPECT_STREQ("Trader", trader.name);
    EXPECT_EQ((std::vector<std::string>{"Buy!"}), trader.lines);
    ASSERT_EQ(2u, trader.shopItems.size()) << "item 77 is left out of the shop";
    ASSERT_EQ(1u, area.chests.size());
    EXPECT_EQ(5, area.chests[0]->chestId);
    EXPECT_EQ(2 * 16, area.chests[0]->x);
    EXPECT_EQ(3 * 16, area.chests[0]->y);
    EXPECT_EQ(2, area.chests[0]->quantity);
    ASSERT_EQ(1u, area.sequences.size());
    const Sequence& scene = *area.sequences[0];
    EXPECT_EQ("Elder", scene.triggerName);
    ASSERT_EQ(2u, scene.commands.size());
    EXPECT_EQ("Hello", scene.commands[0].text);
    EXPECT_EQ(60, scene.commands[1].a);
    ASSERT_EQ(1u, area.gates.size());
    // Left 2, top 3, right 4, bottom 5: four different numbers, so swapped edges would be noticed.
    EXPECT_EQ(4, area.gates[0].right);
    EXPECT_EQ(2, area.gates[0].openStage);
    ASSERT_NE(nullptr, area.savePoint);
    EXPECT_EQ(8, area.saveCol);
    EXPECT_EQ(9, area.saveRow);
}

TEST(MapAreaWriter, AFileThatCannotBeMadeIsAFailure) {
    // The missing folder is not created, and the failure comes back as false instead of ending the
    // program.
    EXPECT_FALSE(writeMapAreaFile("./no/such/folder/test.dat", everySection()));
}

}  // namespace

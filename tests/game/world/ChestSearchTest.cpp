/*
 * Checks that Enter opens a treasure chest close to the leader and leaves one further off shut.
 * The fixture writes a small area file with one chest, loads it, and drives the game by setting
 * Allegro's key array and running ticks. An opened chest shows in three places: the game state and
 * its message box, the party's items, and the chest's sprite column.
 */
#include <gtest/gtest.h>

#include "game/data/Item.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"
#include "game/world/TreasureChest.h"
#include "support/MapAreaFixture.h"

namespace {

using worldfiles::Records;

class ChestSearch : public MapAreaFixture {
protected:
    MapArea& areaWithChestOn(int col, int row) {
        Records sections;
        // After the keyword come the number of chests, the chest's id 3, its tile, the item and
        // the quantity.
        sections.text("TREASURE").number(1).number(3).number(col).number(row).number(1).number(1);
        return enter(40, 30, sections);
    }

    // Enter is down for a single tick, so later ticks do not take it for another press.
    void pressEnter() {
        key[KEY_ENTER] = 1;
        tick();
        key[KEY_ENTER] = 0;
    }
};

TEST_F(ChestSearch, EnterBesideAChestOpensItIntoTheDialogue) {
    MapArea& area = areaWithChestOn(10, 15);
    area.placeLeader(11, 16);
    pressEnter();
    EXPECT_EQ(Dialogue, game.state);
    EXPECT_EQ("Treasure!", game.messageBox->title);
    EXPECT_EQ(1, game.party->count(game.items[0]));
    EXPECT_EQ(1, area.chests[0]->sprite->column);
    // The box sits 50 pixels above the chest's place on the screen.
    EXPECT_EQ(area.mapToScreenY(area.chests[0]->y) - 50 - 50, game.messageBox->targetTop);
}

TEST_F(ChestSearch, ChestTwoTilesAwayStaysShut) {
    MapArea& area = areaWithChestOn(10, 15);
    area.placeLeader(13, 16);
    pressEnter();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(0, game.party->count(game.items[0]));
    EXPECT_EQ(0, area.chests[0]->sprite->column);
}


// Walked up to from any side until the chest stops the leader, Enter opens
// it: from above too, where the feet stop on the row over the chest.
TEST_F(ChestSearch, EnterOpensAChestWalkedUpToFromAnySide) {
    const struct {
        // Each start lies four or five tiles from the chest, in line with it.
        int col, row, keyCode;
    } cases[] = {{10, 11, KEY_DOWN}, {10, 20, KEY_UP}, {6, 15, KEY_RIGHT}, {14, 15, KEY_LEFT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyCode);
        MapArea& area = areaWithChestOn(10, 15);
        area.placeLeader(c.col, c.row);
        key[c.keyCode] = 1;
        for (int i = 0; i < 60; ++i) tick();
        key[c.keyCode] = 0;
        // A tick without a direction key lets the walk end before Enter is pressed.
        tick();
        pressEnter();
        EXPECT_EQ(Dialogue, game.state) << "the leader stopped at " << leader().sprite.x << "," << leader().sprite.y;
        EXPECT_EQ(1, area.chests[0]->sprite->column) << "open";
        // The opened dialogue would stop the next case from walking, and its chest has to be
        // loaded afresh.
        game.state = Walking;
        game.mapArea.reset();
    }
}

}  // namespace

#include "support/MapAreaFixture.h"
#include "game/world/Sprite.h"

namespace {

using worldfiles::Records;

class WalkingTest : public MapAreaFixture {
protected:
    void holdFor(int keyCode, int ticks) {
        key[keyCode] = 1;
        for (int i = 0; i < ticks; ++i) tick();
        key[keyCode] = 0;
    }
};

TEST_F(WalkingTest, HeldArrowMovesTwoPixelsPerTickAndTwoKeysMoveDiagonally) {
    MapArea& area = enter(40, 30, Records());
    area.placeLeader(10, 10);
    ASSERT_EQ(160, leader().sprite.x);
    holdFor(KEY_RIGHT, 5);
    EXPECT_EQ(170, leader().sprite.x);
    EXPECT_EQ(1, leader().sprite.row) << "faces right";
    key[KEY_LEFT] = key[KEY_UP] = 1;
    tick();
    key[KEY_LEFT] = key[KEY_UP] = 0;
    EXPECT_EQ(168, leader().sprite.x);
    EXPECT_EQ(158, leader().sprite.y);
    EXPECT_EQ(0, leader().sprite.row) << "faces up, the last key read";
}

TEST_F(WalkingTest, NoStepTwiceInOneTickAndNoneOutsideWalking) {
    MapArea& area = enter(40, 30, Records());
    area.placeLeader(10, 10);
    key[KEY_RIGHT] = 1;
    tick();
    area.update();  // same tick again
    EXPECT_EQ(162, leader().sprite.x);
    game.state = Dialogue;
    tick();
    EXPECT_EQ(162, leader().sprite.x);
    game.state = InMenu;
    tick();
    EXPECT_EQ(162, leader().sprite.x);
}

TEST_F(WalkingTest, AWallBitStopsOnlyTheWalkerGoingThatWay) {
    // A left-wall at column 8: walking left from column 10 stops in front of it.
    MapArea& area = enter(40, 30, Records(), {{{8, 10}, worldfiles::LeftOnly}, {{12, 10}, worldfiles::LeftOnly}});
    area.placeLeader(10, 9);
    holdFor(KEY_LEFT, 60);
    EXPECT_EQ(132, leader().sprite.x) << "the probe point stays in column 9";
    // Walking right across a left-wall cell is free.
    holdFor(KEY_RIGHT, 60);
    EXPECT_EQ(252, leader().sprite.x);
}

TEST_F(WalkingTest, WallsOfLayerOneCountToo) {
    const worldfiles::Cells upper = {{{10, 12}, worldfiles::DownOnly}};
    MapArea& area = enter(40, 30, Records(), {}, &upper);
    area.placeLeader(10, 9);
    holdFor(KEY_DOWN, 60);
    // The feet probe (y + 24) stops before row 12.
    EXPECT_LT(leader().sprite.y + 24, 12 * 16);
    EXPECT_GE(leader().sprite.y + 24 + 2, 12 * 16);
}

TEST_F(WalkingTest, TheMapEdgeStopsTheLeader) {
    MapArea& area = enter(40, 30, Records());
    area.placeLeader(1, 1);
    holdFor(KEY_LEFT, 40);
    holdFor(KEY_UP, 40);
    // The sprite never reaches screen x or y 0.
    EXPECT_EQ(2, leader().sprite.x);
    EXPECT_EQ(2, leader().sprite.y);
    area.placeLeader(38, 27);
    holdFor(KEY_RIGHT, 40);
    holdFor(KEY_DOWN, 40);
    // Right stops with the sprite on the last column; down once the feet
    // (y + 32) would reach the map's bottom edge.
    EXPECT_EQ(39 * 16, leader().sprite.x);
    EXPECT_EQ(446, leader().sprite.y);
}

TEST_F(WalkingTest, DownLeaderIsReplacedByTheFirstMemberStanding) {
    MapArea& area = enter(40, 30, Records());
    area.placeLeader(10, 10);
    leader().stats->hp = 0;
    tick();
    EXPECT_EQ(game.party->members[1], game.party->leader);
}

}  // namespace

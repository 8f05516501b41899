#include "support/MapAreaFixture.h"
#include "game/world/Direction.h"
#include "game/world/FeetBox.h"
#include "game/world/MapPerson.h"
#include "game/party/Sprite.h"

#include <algorithm>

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

// People block the leader like walls, from every side: the leader stops with
// its feet beside the person's and never stands inside them.
TEST_F(WalkingTest, APersonStopsTheLeaderFromEverySide) {
    const struct {
        int col, row;  // where the leader starts
        int keyCode;
    } cases[] = {{6, 10, KEY_RIGHT}, {14, 10, KEY_LEFT}, {10, 6, KEY_DOWN}, {10, 14, KEY_UP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyCode);
        Records r;
        r.text("NPC").number(1).number(0).number(10).number(10).text("./data/images/person.bmp");
        r.text("Merchant").number(1).text("Wares!");
        MapArea& area = enter(40, 30, r);
        area.placeLeader(c.col, c.row);
        const MapPerson& merchant = *area.people.at(0);
        const FeetBox theirs = FeetBox::ofFigureAt(merchant.sprite->x, merchant.sprite->y);
        key[c.keyCode] = 1;
        int lastX = -1, lastY = -1;
        for (int i = 0; i < 80; ++i) {
            tick();
            const FeetBox mine = FeetBox::ofFigureAt(area.screenToMapX(leader().sprite.x),
                                                     area.screenToMapY(leader().sprite.y));
            ASSERT_FALSE(mine.overlaps(theirs)) << "tick " << i;
            lastX = mine.left;
            lastY = mine.top;
        }
        key[c.keyCode] = 0;
        // Stopped right beside the person, not short of them.
        const FeetBox mine = FeetBox::ofFigureAt(lastX - FeetBox::frameLeft, lastY - FeetBox::frameTop);
        const int gap = std::max({theirs.left - mine.right, mine.left - theirs.right, theirs.top - mine.bottom,
                                  mine.top - theirs.bottom});
        EXPECT_LE(gap, 2);
        game.mapArea.reset();
    }
}

// A scene may walk a person over the leader: the leader steps out of them
// in any direction, but no deeper in.
TEST_F(WalkingTest, ALeaderInsideAPersonStepsOutButNotDeeper) {
    for (int keyCode : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}) {
        SCOPED_TRACE(keyCode);
        Records r;
        r.text("NPC").number(1).number(0).number(10).number(10).text("./data/images/person.bmp");
        r.text("Lookout").number(1).text("Halt!");
        MapArea& area = enter(40, 30, r);
        area.placeLeader(10, 10);  // right on the lookout
        const int x = leader().sprite.x, y = leader().sprite.y;
        holdFor(keyCode, 16);
        EXPECT_TRUE(leader().sprite.x != x || leader().sprite.y != y) << "stuck inside";
        game.mapArea.reset();
    }
    Records r;
    r.text("NPC").number(1).number(0).number(10).number(10).text("./data/images/person.bmp");
    r.text("Lookout").number(1).text("Halt!");
    MapArea& area = enter(40, 30, r);
    area.placeLeader(10, 10);
    area.people[0]->sprite->x += 6;  // half inside, to the right
    const int x = leader().sprite.x;
    holdFor(KEY_RIGHT, 4);
    EXPECT_EQ(x, leader().sprite.x) << "deeper in";
    holdFor(KEY_LEFT, 4);
    EXPECT_EQ(x - 8, leader().sprite.x) << "out";
}

// A wanderer who walks into the leader waits, and into another person too:
// nobody ends up inside another.
TEST_F(WalkingTest, AWandererWaitsForWhoeverIsInItsWay) {
    Records r;
    r.text("NPC").number(2);
    r.number(1).number(12).number(10).text("./data/images/person.bmp").text("Child").number(1).text("Hi!");
    r.number(0).number(12).number(14).text("./data/images/person.bmp").text("Mother").number(1).text("Hush.");
    MapArea& area = enter(40, 30, r);
    area.placeLeader(10, 10);  // two tiles left of the child
    MapPerson& child = *area.people.at(0);
    const MapPerson& mother = *area.people.at(1);
    const struct {
        int dir;
        int stopX, stopY;  // where the child's feet meet the other's
    } cases[] = {{direction::Left, 10 * 16 + 16, 10 * 16}, {direction::Down, 12 * 16, 14 * 16 - 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        child.direction = c.dir;
        child.stepsLeft = 1000;
        child.sprite->x = 12 * 16;
        child.sprite->y = 10 * 16;
        int ticksAtTheStop = 0;
        for (int i = 0; i < 250; ++i) {
            tick();
            const FeetBox childFeet = FeetBox::ofFigureAt(child.sprite->x, child.sprite->y);
            ASSERT_FALSE(childFeet.overlaps(FeetBox::ofFigureAt(area.screenToMapX(leader().sprite.x),
                                                                area.screenToMapY(leader().sprite.y))));
            ASSERT_FALSE(childFeet.overlaps(FeetBox::ofFigureAt(mother.sprite->x, mother.sprite->y)));
            if (child.sprite->x == c.stopX && child.sprite->y == c.stopY) ++ticksAtTheStop;
        }
        // It came right up to the one in its way and waited there a while.
        EXPECT_GE(ticksAtTheStop, 24);
    }
}


// A gap a tile wide in a wall: the leader held against the wall beside the
// gap slides into it when his feet already overlap it by 6 of their 16
// pixels, and walks through; less overlap, and the wall stops him as before.
// Walking sideways (the probe is the top of the feet) he slides only when
// the feet stand mostly beside the wall.
TEST_F(WalkingTest, HeldAgainstAWallBesideAGapTheLeaderSlidesIntoIt) {
    const struct {
        int keyCode;
        int probe;     // the probe's pixel across the walk, from the gap's first
        bool through;  // whether he passes the gap
    } cases[] = {
        {KEY_DOWN, -2, true},   // 2 pixels into the tile before the gap: feet 6 over it
        {KEY_DOWN, -4, false},  // feet 4 over the gap
        {KEY_DOWN, 18, true},   // 2 pixels into the tile after it: feet 6 over it
        {KEY_UP, 20, false},    // feet 4 over it
        {KEY_UP, -2, true},
        {KEY_RIGHT, -8, true},  // the feet's top 8 above the gap's row: 8 of 16 beside the wall
        {KEY_RIGHT, -10, false},
        {KEY_LEFT, -6, true},
        {KEY_LEFT, 18, false},  // the feet wholly below the gap: never drawn up into it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.keyCode << " probe " << c.probe);
        worldfiles::Cells walls;
        const bool vertical = c.keyCode == KEY_DOWN || c.keyCode == KEY_UP;
        for (int i = 0; i < 30; ++i)
            if (i != 10) walls[vertical ? std::make_pair(i, 14) : std::make_pair(14, i)] = worldfiles::Wall;
        MapArea& area = enter(40, 30, Records(), walls);
        // Ten tiles before the wall, the probe (x + 12, y + 16) at the case's pixel.
        area.placeLeader(vertical ? 10 : (c.keyCode == KEY_RIGHT ? 4 : 24),
                         vertical ? (c.keyCode == KEY_DOWN ? 4 : 24) : 9);
        if (vertical)
            leader().sprite.x = area.mapToScreenX(10 * 16 + c.probe - 12);
        else
            leader().sprite.y = area.mapToScreenY(10 * 16 + c.probe - 16);
        holdFor(c.keyCode, 200);
        const int probeCol = (area.screenToMapX(leader().sprite.x) + 12) / 16;
        const int probeRow = (area.screenToMapY(leader().sprite.y) + 16) / 16;
        const bool beyond = c.keyCode == KEY_DOWN    ? probeRow > 14
                            : c.keyCode == KEY_UP    ? probeRow < 14
                            : c.keyCode == KEY_RIGHT ? probeCol > 14
                                                     : probeCol < 14;
        EXPECT_EQ(c.through, beyond) << "stopped at " << leader().sprite.x << "," << leader().sprite.y;
        const int facing[] = {0, 1, 2, 3};
        const int expectedRow = c.keyCode == KEY_UP ? facing[0] : c.keyCode == KEY_RIGHT ? facing[1]
                                : c.keyCode == KEY_DOWN ? facing[2] : facing[3];
        EXPECT_EQ(expectedRow, leader().sprite.row) << "faces the way walked";
        game.mapArea.reset();
    }
}

// Two arrows held walk diagonally and never slide: the leader stops in the
// corner of the wall instead of being drawn along it.
TEST_F(WalkingTest, TwoArrowsHeldDoNotSlide) {
    worldfiles::Cells walls;
    for (int i = 0; i < 30; ++i)
        if (i != 10) walls[std::make_pair(i, 14)] = worldfiles::Wall;
    MapArea& area = enter(40, 30, Records(), walls);
    area.placeLeader(9, 12);
    leader().sprite.x += 10;  // feet 6 over the gap: one arrow would slide
    key[KEY_DOWN] = 1;
    key[KEY_LEFT] = 1;
    for (int i = 0; i < 60; ++i) tick();
    key[KEY_DOWN] = key[KEY_LEFT] = 0;
    EXPECT_LE((area.screenToMapY(leader().sprite.y) + 24) / 16, 13) << "still above the wall";
}


// A person in the way is waited for, never slid around like a wall.
TEST_F(WalkingTest, APersonInTheWayDoesNotSlideTheLeader) {
    Records r;
    r.text("NPC").number(1).number(0).number(10).number(10).text("./data/images/person.bmp");
    r.text("Merchant").number(1).text("Wares!");
    MapArea& area = enter(40, 30, r);
    area.placeLeader(10, 13);
    leader().sprite.x = area.mapToScreenX(10 * 16 + 14 - 12);  // a wall there would slide him right
    const int x = leader().sprite.x;
    key[KEY_UP] = 1;
    for (int i = 0; i < 60; ++i) {
        tick();
        ASSERT_EQ(x, leader().sprite.x) << "tick " << i;
    }
    key[KEY_UP] = 0;
    EXPECT_GT(area.screenToMapY(leader().sprite.y), 10 * 16) << "stopped below the merchant";
}

}  // namespace

/*
 * Checks which points of a figure are tested against walls and map edges. The figure's screen
 * position is turned into a map position through the camera, the cell there is looked up through a
 * callback, and one bit of its flags decides for each direction. Left, right and up test the point
 * (x + 12, y + 16), while down looks lower.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/world/Collision.h"

namespace {

// A 20 x 20 map of 16-pixel blocks shown without offset or scrolling, with
// wall flags set on chosen cells.
struct WallFixture {
    // The camera and map stand before the collision object that is built from them, and the lambda
    // holds this fixture's address. Tests change the camera, map and walls afterwards and expect
    // the probes to see it.
    Camera camera;
    MapSize map{20, 20, 16, 16};
    std::map<std::pair<int, int>, int> walls;
    Collision collision{camera, map, [this](int col, int row) {
                            auto found = walls.find({col, row});
                            // A cell that was never set has no walls.
                            return found == walls.end() ? 0 : found->second;
                        }};
};

// Screen position of a figure whose probe point (12, 16) lies in the cell.
int figureX(int col) { return col * 16 - 12 + 4; }
// For row 5 this gives 68, and 68 + 16 = 84 lies four pixels inside the cell that starts at 80.
int figureY(int row) { return row * 16 - 16 + 4; }

TEST(CollisionTest, EachWallBitStopsOnlyItsOwnDirection) {
    struct Case {
        int bit;
        bool left, right, up, down;
    } cases[] = {
        {WallLeft, true, false, false, false},
        {WallRight, false, true, false, false},
        {WallUp, false, false, true, false},
        {WallDown, false, false, false, true},
        {WallLeft | WallUp, true, false, true, false},
    };
    for (const Case& c : cases) {
        WallFixture f;
        f.walls[{5, 5}] = c.bit;
        const int x = figureX(5), y = figureY(5);
        EXPECT_EQ(c.left, f.collision.blockedLeft(x, y)) << c.bit;
        EXPECT_EQ(c.right, f.collision.blockedRight(x, y)) << c.bit;
        EXPECT_EQ(c.up, f.collision.blockedUp(x, y)) << c.bit;
        // The down probe is 8 pixels lower than the others, so the figure is raised by 8 to hit
        // the same cell: 60 + 24 = 84, row 5.
        EXPECT_EQ(c.down, f.collision.blockedDown(x, figureY(5) - 8)) << c.bit;
    }
}

TEST(CollisionTest, DownProbeLooksAtTheFeet) {
    WallFixture f;
    f.walls[{5, 6}] = WallDown;
    // Probe point y + 24: a figure at y = 72 has its point at 96, row 6.
    EXPECT_TRUE(f.collision.blockedDown(figureX(5), 72));
    // 70 + 24 = 94 is still row 5, which has no wall.
    EXPECT_FALSE(f.collision.blockedDown(figureX(5), 70));
}

TEST(CollisionTest, MapEdgesBlock) {
    WallFixture f;
    EXPECT_TRUE(f.collision.blockedLeft(-12, 100)) << "probe x 0";
    EXPECT_FALSE(f.collision.blockedLeft(-11, 100));
    EXPECT_TRUE(f.collision.blockedUp(100, -16)) << "probe y 0";
    EXPECT_FALSE(f.collision.blockedUp(100, -15));
    EXPECT_TRUE(f.collision.blockedRight(320 - 12, 100)) << "probe x at the map width";
    EXPECT_FALSE(f.collision.blockedRight(320 - 13, 100));
    // The edge is tested at y + 32, the bottom of the figure, not at the y + 24 used for walls:
    // 288 + 32 = 320.
    EXPECT_TRUE(f.collision.blockedDown(100, 320 - 32)) << "feet at the map height";
    EXPECT_FALSE(f.collision.blockedDown(100, 320 - 33));
}

TEST(CollisionTest, ProbesFollowTheCamera) {
    WallFixture f;
    f.map = MapSize{100, 100, 16, 16};
    f.camera.camX = 160;
    f.camera.viewX = 0;
    f.walls[{15, 5}] = WallLeft;
    // Screen x 80 + camera 160 + 12 = map x 252, column 15.
    EXPECT_TRUE(f.collision.blockedLeft(80, figureY(5)));
    // One tile further right the probe is at 268, column 16, which is free.
    EXPECT_FALSE(f.collision.blockedLeft(80 + 16, figureY(5)));
}

}  // namespace

/*
 * Checks how the camera shares the leader's movement between its own scroll offset and the
 * leader's screen position. The walking tests fit the viewport to a map, place the leader, then
 * scroll in small steps. The leader's x and y go in by reference, so together with camX and camY
 * they carry the position from one call to the next. A map smaller than the screen gets a centring
 * offset, and a larger one scrolls until its edge is reached.
 */
#include <gtest/gtest.h>

#include "game/world/Camera.h"

namespace {

// Blocks are 16 pixels square, so 40 x 30 blocks are exactly 640 x 480, the screen size used
// throughout.
MapSize blocks(int cols, int rows) { return MapSize{cols, rows, 16, 16}; }

TEST(CameraTest, SmallMapIsCentredAndLeaderOnFirstTileSitsAtViewportCorner) {
    Camera camera;
    const MapSize map = blocks(30, 20);
    // The map is 480 x 320 pixels, so the margins are (640 - 480) / 2 = 80 and (480 - 320) / 2 =
    // 80.
    camera.fitViewport(map, 640, 480);
    EXPECT_EQ(80, camera.viewX);
    EXPECT_EQ(80, camera.viewY);
    EXPECT_EQ(480, camera.viewW);
    EXPECT_EQ(320, camera.viewH);
    int x = 0, y = 0;
    camera.placeLeader(map, 0, 0, 640, 480, x, y);
    EXPECT_EQ(80, x);
    EXPECT_EQ(80, y);
    EXPECT_EQ(0, camera.camX);
    EXPECT_EQ(0, camera.camY);
}

TEST(CameraTest, ScreenSizedMapHasNoOffsetAndNeverScrolls) {
    Camera camera;
    const MapSize map = blocks(40, 30);
    camera.fitViewport(map, 640, 480);
    EXPECT_EQ(0, camera.viewX);
    EXPECT_EQ(640, camera.viewW);
    int x = 0, y = 0;
    camera.placeLeader(map, 20, 15, 640, 480, x, y);
    // The leader starts at 20 * 16 = 320 and 15 * 16 = 240. With no room to scroll, all 100 steps
    // of 2 go to the leader: 320 + 200 = 520 and 240 + 200 = 440.
    for (int i = 0; i < 100; ++i) camera.scroll(map, 2, 0, 640, 480, x, y);
    for (int i = 0; i < 100; ++i) camera.scroll(map, 0, 2, 640, 480, x, y);
    EXPECT_EQ(0, camera.camX);
    EXPECT_EQ(0, camera.camY);
    EXPECT_EQ(520, x);
    EXPECT_EQ(440, y);
}

TEST(CameraTest, PlacingOnTheLastTileStopsTheCameraAtTheMapEdge) {
    Camera camera;
    const MapSize map = blocks(100, 80);
    camera.fitViewport(map, 640, 480);
    int x = 0, y = 0;
    camera.placeLeader(map, 99, 79, 640, 480, x, y);
    EXPECT_EQ(1600 - 640, camera.camX);
    EXPECT_EQ(1280 - 480, camera.camY);
    // With the camera held at 960 and 800, the leader stands off centre, at 1584 - 960 = 624 and
    // 1264 - 800 = 464.
    EXPECT_EQ(99 * 16 - camera.camX, x);
    EXPECT_EQ(79 * 16 - camera.camY, y);

    // Placing again away from the edges must bring the camera back: tile 50 is at 800, less half a
    // screen gives 480.
    camera.placeLeader(map, 50, 40, 640, 480, x, y);
    EXPECT_EQ(800 - 320, camera.camX);
    EXPECT_EQ(320, x);
}

TEST(CameraTest, WalkingRightMovesLeaderThenCameraThenLeaderAgain) {
    Camera camera;
    const MapSize map = blocks(60, 40);  // 960 pixels wide
    camera.fitViewport(map, 640, 480);
    int x = 0, y = 0;
    camera.placeLeader(map, 1, 5, 640, 480, x, y);
    ASSERT_EQ(16, x);
    ASSERT_EQ(0, camera.camX);
    // The leader walks while its screen column is 15 or less.
    while (x / 16 <= 15) {
        const int before = x;
        camera.scroll(map, 2, 0, 640, 480, x, y);
        ASSERT_EQ(before + 2, x);
        ASSERT_EQ(0, camera.camX);
    }
    // The first x in column 16 is 256, as 256 / 16 = 16.
    EXPECT_EQ(256, x);
    // Then the camera moves until it reaches the map's right edge.
    int steps = 0;
    // The strict comparison ends the loop at camX 318, since 640 + 318 + 2 is 960. That takes 318
    // / 2 = 159 steps and leaves the last 2 pixels unscrolled.
    while (640 + camera.camX + 2 < 960) {
        camera.scroll(map, 2, 0, 640, 480, x, y);
        ASSERT_EQ(256, x);
        ++steps;
    }
    EXPECT_EQ(159, steps);
    EXPECT_EQ(318, camera.camX);
    // Then the leader again, up to the screen edge and no further.
    for (int i = 0; i < 500; ++i) camera.scroll(map, 2, 0, 640, 480, x, y);
    EXPECT_EQ(318, camera.camX);
    // One more step of 2 would put x at 640, the screen width.
    EXPECT_EQ(638, x);
}

TEST(CameraTest, WalkingUpNearTheBottomMovesTheLeaderNotTheCamera) {
    Camera camera;
    const MapSize map = blocks(60, 60);
    camera.fitViewport(map, 640, 480);
    int x = 0, y = 0;
    camera.placeLeader(map, 30, 59, 640, 480, x, y);
    const int camY = camera.camY;
    camera.scroll(map, 0, -2, 640, 480, x, y);
    EXPECT_EQ(camY, camera.camY) << "map row 59 is within the last 15 rows";
    EXPECT_EQ(59 * 16 - camY - 2, y);

    camera.placeLeader(map, 30, 30, 640, 480, x, y);
    const int middle = camera.camY;
    camera.scroll(map, 0, -2, 640, 480, x, y);
    // Row 30 is at 480, so the camera starts at 240 and has room to take the step itself, while
    // the leader stays in the middle.
    EXPECT_EQ(middle - 2, camera.camY);
    EXPECT_EQ(240, y);
}

TEST(CameraTest, LeaderNeverLeavesTheScreen) {
    Camera camera;
    const MapSize map = blocks(40, 30);
    camera.fitViewport(map, 640, 480);
    // A step of 2 from here would reach 0, which is refused on both axes.
    int x = 2, y = 2;
    camera.scroll(map, -2, -2, 640, 480, x, y);
    EXPECT_EQ(2, x);
    EXPECT_EQ(2, y);
}

TEST(CameraTest, ConvertsBetweenScreenAndMap) {
    Camera camera;
    camera.camX = 100;
    camera.camY = 50;
    camera.viewX = 80;
    camera.viewY = 10;
    // Screen to map takes off the viewport offset and adds the camera: 100 - 80 + 100 = 120, and
    // for y 100 - 10 + 50 = 140.
    EXPECT_EQ(120, camera.screenToMapX(100));
    EXPECT_EQ(100, camera.mapToScreenX(120));
    EXPECT_EQ(140, camera.screenToMapY(100));
    EXPECT_EQ(100, camera.mapToScreenY(140));
}

}  // namespace

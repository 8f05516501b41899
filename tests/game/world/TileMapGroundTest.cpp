// The ground picture kept for a whole map gives exactly the picture that
// drawing both layers cell by cell gives: for many cameras and viewports,
// after animations move on, and after another map is loaded.
#include <string>

#include "tests/game/world/MapFixture.h"

namespace {

using mapfixture::writeAndLoad;

// The colour Allegro's masked drawing skips in true-colour bitmaps.
constexpr int magenta = 0xFF00FF;

// A camera position in map pixels and the viewport rectangle in destination pixels. The camera may
// lie outside the map and the viewport may stick out of the bitmap.
struct View {
    int camX, camY, viewX, viewY, viewW, viewH;
};

std::string describe(const View& v) {
    return "camera " + std::to_string(v.camX) + "," + std::to_string(v.camY) + " viewport " +
           std::to_string(v.viewX) + "," + std::to_string(v.viewY) + " " + std::to_string(v.viewW) +
           "x" + std::to_string(v.viewH);
}

// Graphic n: a pattern of its own; odd graphics have a magenta hole.
std::vector<int> graphic(int n) {
    std::vector<int> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool hole = n % 2 == 1 && x > 3 && x < 12 && y > 5;
            // The colour encodes the place, so a shift of one pixel shows up as a difference:
            // graphic 1 at x 2, y 3 is 0x282031. With the graphic numbers used here no ordinary
            // pixel comes out as magenta.
            pixels.push_back(hole ? magenta : (n * 40 % 256) << 16 | (x * 16) << 8 | (y * 16 + n) % 256);
        }
    return pixels;
}

// 50 x 40 blocks of 16 (800 x 640 pixels): varied ground, an upper layer of
// holes, solid blocks and empty cells, and animated cells in both layers.
MapFileContent groundMap(int seed) {
    // The seed changes both the graphics and the cells, so maps made from different seeds do not
    // look alike.
    MapFileContent c;
    c.width = 50;
    c.height = 40;
    for (int n = 0; n < 8; ++n) c.graphics.push_back(graphic(n + seed));
    // Blocks 0, 3 and 6 lack the transparent flag, whatever their graphic looks like: with seed 0,
    // graphic 3 has a hole while graphic 2, which is flagged, has none.
    for (int n = 0; n < 8; ++n)
        c.blocks.push_back(mapfixture::record(n, n % 3 == 0 ? 0 : BlockTransparent));
    c.blocks.push_back(mapfixture::record(0, BlockTransparent));  // 8: an empty upper cell
    // One list serves both animations. firstFrame counts from the start of the list, so the ground
    // starts on block 2 and the upper animation on block 1.
    c.frames = {2, 4, 6, 1, 3};
    MapAnimation ground;  // stored type 9: starts on its first frame
    ground.type = 9;
    ground.firstFrame = 0;
    ground.endFrame = 3;
    MapAnimation upper;
    upper.type = 9;
    upper.firstFrame = 3;
    upper.endFrame = 5;
    c.animations = {ground, upper};
    // Upper blocks lie on every fifth diagonal and the rest is block 8. With seed 0, column 3 of
    // row 2 has ground (21 + 6) % 8 = 3 under upper block 6.
    for (int i = 0; i < 50 * 40; ++i) {
        int col = i % 50, row = i / 50;
        c.layers[0].push_back(static_cast<std::int16_t>((col * 7 + row * 3 + seed) % 8));
        c.layers[1].push_back(static_cast<std::int16_t>((col + row) % 5 == 0 ? (col * row + seed) % 8 : 8));
    }
    // Cell 52 is animated in both layers at once. Cells 1500 and 1999 lie in rows 30 and 39, below
    // the 30 rows that a 640 x 480 view from the origin shows.
    for (int i : {51, 52, 120, 1999, 1500}) c.layers[0][i] = -1;
    for (int i : {52, 53, 300, 1998}) c.layers[1][i] = -2;
    return c;
}

// Anything not drawn keeps this.
void backdrop(BITMAP* bitmap) {
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x) putpixel(bitmap, x, y, 0x102030 + (x % 7) * 3 + (y % 5));
}

// The reference picture. The opaque ground must come first, since the keyed layer lets it show
// through. On a map without layer 1 the failed selection keeps layer 0, which is then drawn again.
void cellByCell(TileMap& map, BITMAP* dest, const View& v) {
    map.selectLayer(0);
    map.drawLayerOpaque(dest, v.camX, v.camY, v.viewX, v.viewY, v.viewW, v.viewH);
    map.selectLayer(1);
    map.drawLayerKeyed(dest, v.camX, v.camY, v.viewX, v.viewY, v.viewW, v.viewH);
    map.selectLayer(0);
}

// The bitmaps must be of equal size, as the bounds come from the first one.
int differences(BITMAP* a, BITMAP* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) n += getpixel(a, x, y) != getpixel(b, x, y);
    return n;
}

class TileMapGround : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, writeAndLoad(map, groundMap(0), "ground.fmp"));
        expected = create_bitmap(640, 480);
        actual = create_bitmap(640, 480);
    }
    // This runs even if loading fails in SetUp before the bitmaps are made; they are then still
    // null, which destroy_bitmap accepts.
    void TearDown() override {
        destroy_bitmap(expected);
        destroy_bitmap(actual);
    }
    // Both drawings of one view; returns how many pixels differ.
    int compare(const View& v) {
        // With the same backdrop under both, a pixel that one drawing touches and the other leaves
        // alone counts as a difference.
        backdrop(expected);
        backdrop(actual);
        cellByCell(map, expected, v);
        map.drawGround(actual, v.camX, v.camY, v.viewX, v.viewY, v.viewW, v.viewH);
        EXPECT_EQ(0, map.currentLayer()) << describe(v);
        return differences(expected, actual);
    }

    TileMap map;
    BITMAP* expected = nullptr;
    BITMAP* actual = nullptr;
};

TEST_F(TileMapGround, SameAsCellByCellForEveryCamera) {
    // The map is 800 x 640, so camera 160,160 ends exactly at its edge and 175,171 looks 15 and 11
    // pixels beyond. The 40 x 40 viewport at 630,470 sticks out of the bitmap by 30 pixels both
    // ways.
    const View views[] = {
        {0, 0, 0, 0, 640, 480},       {2, 0, 0, 0, 640, 480},      {7, 13, 0, 0, 640, 480},
        {160, 160, 0, 0, 640, 480},   {175, 171, 0, 0, 640, 480},  // past the map's end
        {-20, -5, 0, 0, 640, 480},    {-16, -33, 0, 0, 640, 480},  // before its start
        {0, 0, 80, 80, 480, 320},     {33, 17, 80, 80, 480, 320},  {5, 9, 630, 470, 40, 40},
        {100, 50, 0, 0, 1, 1},        {0, 0, 0, 0, 0, 0},
    };
    for (const View& v : views) EXPECT_EQ(0, compare(v)) << describe(v);
}

// Both bitmaps get the same clip, so the two ways of drawing work under equal terms. The rectangle
// is read back afterwards because drawing may change it on the way but has to put it back.
TEST_F(TileMapGround, KeepsTheCallersClippingAndIgnoresItInTheViewport) {
    set_clip_rect(expected, 100, 100, 200, 200);
    set_clip_rect(actual, 100, 100, 200, 200);
    View v{12, 8, 0, 0, 640, 480};
    EXPECT_EQ(0, compare(v));
    int left, top, right, bottom;
    get_clip_rect(actual, &left, &top, &right, &bottom);
    EXPECT_EQ(100, left);
    EXPECT_EQ(200, bottom);
    EXPECT_NE(getpixel(actual, 300, 300), 0x102030 + (300 % 7) * 3 + (300 % 5)) << "drawn outside the clip too";
}

TEST_F(TileMapGround, AnimatedCellsFollowTheirCurrentFrame) {
    const View first{0, 0, 0, 0, 640, 480}, later{160, 160, 0, 0, 640, 480};
    ASSERT_EQ(0, compare(first));
    // The next comparison overwrites the picture, so a copy is needed to compare with.
    BITMAP* before = create_bitmap(640, 480);
    blit(actual, before, 0, 0, 0, 0, 640, 480);
    map.setAnimationFrame(1, 2);
    map.setAnimationFrame(2, 4);
    EXPECT_EQ(0, compare(first));
    // Equality alone would also hold if the frame change had no effect on either drawing.
    EXPECT_GT(differences(before, actual), 0) << "the animations showed other blocks";
    // Cells out of view when the frame changed (row 39, column 49) show it
    // once the camera gets there.
    EXPECT_EQ(0, compare(later));
    // This time the far corner is in view when the frame changes, and the view from the origin has
    // to catch up afterwards.
    map.setAnimationFrame(1, 3);
    EXPECT_EQ(0, compare(later));
    EXPECT_EQ(0, compare(first));
    destroy_bitmap(before);
}

TEST_F(TileMapGround, AnotherMapReplacesThePicture) {
    const View v{40, 24, 0, 0, 640, 480};
    ASSERT_EQ(0, compare(v));
    BITMAP* before = create_bitmap(640, 480);
    blit(actual, before, 0, 0, 0, 0, 640, 480);
    // Cut to 200 cells, the new map covers 320 x 160 pixels. Camera 40,24 then shows 280 x 136 of
    // it, and the rest of the view must stay backdrop with nothing left over from the larger map.
    MapFileContent smaller = groundMap(3);
    smaller.width = 20;
    smaller.height = 10;
    for (int layer : {0, 1}) smaller.layers[layer].resize(200);
    ASSERT_EQ(0, writeAndLoad(map, smaller, "ground2.fmp"));
    EXPECT_EQ(0, compare(v));
    EXPECT_EQ(0, compare({0, 0, 160, 240, 320, 160}));
    EXPECT_GT(differences(before, actual), 0);
    destroy_bitmap(before);
}

TEST_F(TileMapGround, MapsWithoutAnUpperLayerOrWithStaggerDrawTheSame) {
    MapFileContent single = groundMap(1);
    single.layers[1].clear();  // layer 0 is drawn twice
    ASSERT_EQ(0, writeAndLoad(map, single, "ground3.fmp"));
    EXPECT_EQ(0, compare({9, 3, 0, 0, 640, 480}));

    MapFileContent staggered = groundMap(2);
    // The steps equal the block size and the stagger is half a block, so the cells no longer form
    // a plain grid and the ground picture must still agree with drawing by cells.
    staggered.gapX = staggered.gapY = 16;
    staggered.staggerX = staggered.staggerY = 8;
    ASSERT_EQ(0, writeAndLoad(map, staggered, "ground4.fmp"));
    EXPECT_EQ(0, compare({9, 3, 0, 0, 640, 480}));
    EXPECT_EQ(0, compare({30, 20, 80, 80, 480, 320}));
}

// Not a fixture test, because the fixture loads a map in SetUp. Opposite corners are checked for a
// stray fill.
TEST(TileMapGroundEmpty, NothingIsDrawnBeforeAMapIsLoaded) {
    TileMap map;
    BITMAP* dest = create_bitmap(32, 32);
    clear_to_color(dest, 0x445566);
    map.drawGround(dest, 0, 0, 0, 0, 32, 32);
    EXPECT_EQ(0x445566, getpixel(dest, 0, 0));
    EXPECT_EQ(0x445566, getpixel(dest, 31, 31));
    destroy_bitmap(dest);
}

}  // namespace

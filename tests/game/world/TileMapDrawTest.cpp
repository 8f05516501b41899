// Drawing one layer into a viewport: positions, clipping, and the keyed
// layer's flag rule, read from pixels of a 640 x 480 memory bitmap.
#include "tests/game/world/MapFixture.h"

namespace {

using mapfixture::writeAndLoad;

constexpr int grey = 0x3C3C3C, green = 0x00FF00, red = 0xFF0000, blue = 0x0000FF;
constexpr int yellow = 0xFFFF00, magenta = 0xFF00FF, backdrop = 0x102030;

std::vector<int> solid(int colour) { return std::vector<int>(16 * 16, colour); }

// Left half magenta, right half yellow.
std::vector<int> halfMasked() {
    std::vector<int> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(x < 8 ? magenta : yellow);
    return pixels;
}

enum Record { Empty, Ground, TopLeft, BottomRight, SeeThrough, Solid, EmptyKeyed, EmptyOpaque };

// 30 x 20 blocks of 16 pixels: green ground with a red top-left and a blue
// bottom-right cell; layer 1 is transparent except row 1, columns 1 to 4.
MapFileContent thirtyByTwenty() {
    MapFileContent c;
    c.width = 30;
    c.height = 20;
    c.graphics = {solid(grey), solid(green), solid(red), solid(blue), halfMasked()};
    c.blocks = {mapfixture::record(0, 0),          mapfixture::record(1, 0),
                mapfixture::record(2, 0),          mapfixture::record(3, 0),
                mapfixture::record(4, BlockTransparent), mapfixture::record(4, 0),
                mapfixture::record(0, BlockTransparent), mapfixture::record(0, 0)};
    c.layers[0].assign(600, Ground);
    c.layers[0][0] = TopLeft;
    c.layers[0][599] = BottomRight;
    c.layers[1].assign(600, EmptyKeyed);
    c.layers[1][31] = SeeThrough;
    c.layers[1][32] = Solid;
    c.layers[1][33] = EmptyKeyed;
    c.layers[1][34] = EmptyOpaque;
    return c;
}

class TileMapDraw : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, writeAndLoad(map, thirtyByTwenty(), "draw.fmp"));
        dest = create_bitmap(640, 480);
        clear_to_color(dest, backdrop);
    }
    void TearDown() override { destroy_bitmap(dest); }
    int at(int x, int y) { return getpixel(dest, x, y); }

    TileMap map;
    BITMAP* dest = nullptr;
};

TEST_F(TileMapDraw, OpaqueLayerFillsExactlyTheViewport) {
    set_clip_rect(dest, 10, 10, 600, 400);
    map.drawLayerOpaque(dest, 0, 0, 80, 80, 480, 320);
    EXPECT_EQ(red, at(80, 80));
    EXPECT_EQ(red, at(95, 95));
    EXPECT_EQ(green, at(96, 80));
    EXPECT_EQ(green, at(80, 96));
    EXPECT_EQ(green, at(543, 399));
    EXPECT_EQ(blue, at(544, 384));
    EXPECT_EQ(blue, at(559, 399));
    for (auto [x, y] : {std::pair{79, 80}, std::pair{80, 79}, std::pair{560, 399}, std::pair{559, 400}})
        EXPECT_EQ(backdrop, at(x, y)) << x << "," << y;
    int left, top, right, bottom;
    get_clip_rect(dest, &left, &top, &right, &bottom);
    EXPECT_EQ(10, left);  // the caller's clipping is restored
    EXPECT_EQ(600, right);
    EXPECT_EQ(400, bottom);
}

TEST_F(TileMapDraw, CameraOffsetShiftsCellsAndClipsTheirEdges) {
    map.drawLayerOpaque(dest, 8, 4, 80, 80, 480, 320);
    EXPECT_EQ(red, at(80, 80));  // the top-left cell's lower right part
    EXPECT_EQ(red, at(87, 91));
    EXPECT_EQ(green, at(88, 80));
    EXPECT_EQ(green, at(80, 92));
    EXPECT_EQ(backdrop, at(79, 85));
    EXPECT_EQ(blue, at(536, 380));  // cell (29, 19) at (536, 380)
    EXPECT_EQ(blue, at(551, 395));
    // Past the map's right and bottom edges nothing is drawn.
    EXPECT_EQ(backdrop, at(552, 390));
    EXPECT_EQ(backdrop, at(540, 396));
}

TEST_F(TileMapDraw, KeyedLayerFollowsTheTransparencyFlag) {
    map.drawLayerOpaque(dest, 0, 0, 80, 80, 480, 320);
    ASSERT_EQ(1, map.selectLayer(1));
    map.drawLayerKeyed(dest, 0, 0, 80, 80, 480, 320);
    // Row 1 is at y 96. Flag 0x10: masked, the ground shows through magenta.
    EXPECT_EQ(green, at(96, 100));
    EXPECT_EQ(yellow, at(104, 100));
    // No flag: copied whole, magenta included.
    EXPECT_EQ(magenta, at(112, 100));
    EXPECT_EQ(yellow, at(120, 100));
    // Flag 0x10 on graphic 0: not drawn at all.
    EXPECT_EQ(green, at(128, 100));
    // No flag on graphic 0: drawn, hiding the ground completely.
    EXPECT_EQ(grey, at(144, 100));
    EXPECT_EQ(grey, at(159, 111));
    EXPECT_EQ(red, at(80, 80));
}

TEST_F(TileMapDraw, OpaqueDrawingIgnoresTheFlag) {
    ASSERT_EQ(1, map.selectLayer(1));
    map.drawLayerOpaque(dest, 0, 0, 80, 80, 480, 320);
    EXPECT_EQ(magenta, at(96, 100));
    EXPECT_EQ(grey, at(128, 100));
    EXPECT_EQ(grey, at(80, 80));
}

TEST(TileMapDrawEmpty, NothingIsDrawnBeforeAMapIsLoaded) {
    TileMap map;
    BITMAP* dest = create_bitmap(64, 64);
    clear_to_color(dest, backdrop);
    map.drawLayerOpaque(dest, 0, 0, 0, 0, 64, 64);
    map.drawLayerKeyed(dest, 0, 0, 0, 0, 64, 64);
    EXPECT_EQ(backdrop, getpixel(dest, 0, 0));
    EXPECT_EQ(backdrop, getpixel(dest, 63, 63));
    destroy_bitmap(dest);
}

// Blocks of 8 x 8 at steps of 16 with a stagger of 8: two map rows per step,
// the odd rows shifted by the stagger; cell (col, row) shows graphic row*6+col.
TEST(TileMapDrawStaggered, InterleavesTwoMapRowsPerStep) {
    MapFileContent c;
    c.width = 6;
    c.height = 6;
    c.blockWidth = 8;
    c.blockHeight = 8;
    c.gapX = 16;
    c.gapY = 16;
    c.staggerX = 8;
    c.staggerY = 8;
    for (int n = 0; n < 36; ++n) {
        c.graphics.push_back(std::vector<int>(64, 0x010101 * (n * 7)));
        c.blocks.push_back(mapfixture::record(n, 0));
    }
    c.graphics[0].assign(64, 0xFFFFFF);
    c.layers[0].resize(36);
    for (int n = 0; n < 36; ++n) c.layers[0][n] = static_cast<std::int16_t>(n);
    TileMap map;
    ASSERT_EQ(0, writeAndLoad(map, c, "stagger.fmp"));
    BITMAP* dest = create_bitmap(200, 200);
    clear_to_color(dest, backdrop);
    map.drawLayerOpaque(dest, 8, 8, 80, 80, 64, 64);
    auto shade = [](int row, int col) { return 0x010101 * ((row * 6 + col) * 7); };
    EXPECT_EQ(shade(2, 1), getpixel(dest, 80, 80));
    EXPECT_EQ(shade(2, 2), getpixel(dest, 96, 87));
    EXPECT_EQ(shade(3, 1), getpixel(dest, 88, 88));
    EXPECT_EQ(shade(2, 1), getpixel(dest, 87, 87));
    EXPECT_EQ(shade(3, 1), getpixel(dest, 95, 95));
    EXPECT_EQ(shade(3, 2), getpixel(dest, 104, 88));
    EXPECT_EQ(backdrop, getpixel(dest, 88, 80));
    EXPECT_EQ(backdrop, getpixel(dest, 80, 88));
    EXPECT_EQ(backdrop, getpixel(dest, 79, 79));
    destroy_bitmap(dest);
}

}  // namespace

// Map files written in every map type, graphics depth and byte order, packed
// and plain, load back to the same layers, records, animations and pictures.
#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "support/CaseNames.h"

#include "tests/game/world/MapFixture.h"

namespace {

using mapfixture::colourOf;

// A map file's format: its type, block depth, byte order and packing.
struct MapFormat {
    int type;
    int depth;
    bool littleEndian;
    bool packed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in MapFormat's namespace.
void PrintTo(const MapFormat& f, std::ostream* out) {
    *out << casenames::of("type", f.type, "depth", f.depth, f.littleEndian ? "little" : "big",
                          f.packed ? "packed" : "plain");
}

// Crosses 4 types, 5 depths, 2 byte orders and packed or plain into 80 formats. A value added to
// one list adds a whole slice of cases: a sixth depth means 16 more.
std::vector<MapFormat> everyFormat() {
    std::vector<MapFormat> formats;
    for (int type : {0, 1, 2, 3})
        for (int depth : {8, 15, 16, 24, 32})
            for (bool littleEndian : {false, true})
                for (bool packed : {false, true}) formats.push_back({type, depth, littleEndian, packed});
    return formats;
}

class TileMapRoundTrip : public testing::TestWithParam<MapFormat> {
protected:
    TileMap map;
};

void expectSameRecords(const TileMap& map, const MapFileContent& c) {
    // Keeps the loop, which runs to the loaded count, from indexing past the end of c.blocks. An
    // ASSERT in a helper leaves only that helper, so the test body still goes on to its next
    // check.
    ASSERT_EQ(static_cast<int>(c.blocks.size()), map.blockCount());
    for (int i = 0; i < map.blockCount(); ++i) {
        const BlockRecord& want = c.blocks[i];
        const BlockRecord& got = map.block(i);
        EXPECT_EQ(want.background, got.background) << "record " << i;
        for (int f = 0; f < 3; ++f) EXPECT_EQ(want.foreground[f], got.foreground[f]) << "record " << i;
        EXPECT_EQ(want.user1, got.user1);
        EXPECT_EQ(want.user2, got.user2);
        EXPECT_EQ(want.user3, got.user3);
        EXPECT_EQ(want.user4, got.user4);
        EXPECT_EQ(want.user5, got.user5);
        EXPECT_EQ(want.user6, got.user6);
        EXPECT_EQ(want.user7, got.user7);
        EXPECT_EQ(want.flags, got.flags) << "record " << i;
        EXPECT_EQ(map.graphic(want.background), got.backgroundImage);
        // Foreground number 0 means no picture and must load as null, while background 0 is still
        // looked up as graphic 0.
        EXPECT_EQ(want.foreground[0] ? map.graphic(want.foreground[0]) : nullptr,
                  got.foregroundImages[0]);
    }
}

// Animations are numbered from 1 here and endFrame is exclusive. The first covers frames 0 to 2
// and has to start on 2, its last; the second covers 1 to 3 and has to start on 1, its first.
void expectStartedAnimations(const TileMap& map) {
    ASSERT_EQ(2, map.animationCount());
    const MapAnimation& first = map.animation(1);
    EXPECT_EQ(6, first.type);
    EXPECT_EQ(0, first.firstFrame);
    EXPECT_EQ(3, first.endFrame);
    EXPECT_EQ(2, first.currentFrame);  // the last frame
    EXPECT_EQ(4, first.counter);
    const MapAnimation& second = map.animation(2);
    EXPECT_EQ(5, second.type);
    EXPECT_EQ(1, second.firstFrame);
    EXPECT_EQ(4, second.endFrame);
    EXPECT_EQ(1, second.currentFrame);
    EXPECT_EQ(9, second.counter);
    EXPECT_EQ((std::vector<int>{3, 1, 2, 0}), map.frameList());
}

// Takes the map non-const because selectLayer changes the current layer, which is left at the last
// layer that has cells. A layer without cells must be reported as absent and is never selected.
void expectSameLayers(TileMap& map, const MapFileContent& c) {
    for (int layer = 0; layer < mapLayerCount; ++layer) {
        EXPECT_EQ(!c.layers[layer].empty(), map.hasLayer(layer)) << "layer " << layer;
        if (c.layers[layer].empty()) continue;
        ASSERT_EQ(layer, map.selectLayer(layer));
        // Cells are stored row by row: in a map 5 wide, column 2 of row 1 is entry 1 * 5 + 2 = 7.
        for (int row = 0; row < c.height; ++row)
            for (int col = 0; col < c.width; ++col)
                EXPECT_EQ(c.layers[layer][row * c.width + col], map.cellAt(col, row))
                    << "layer " << layer << " cell " << col << "," << row;
    }
}

// Pictures must come back at 32 bits whatever the file's depth, with the same exact colours from
// each depth. The fixture's colours therefore have to survive 15 and 16 bits without rounding.
void expectSamePictures(const TileMap& map, const MapFileContent& c) {
    ASSERT_EQ(3, map.graphicCount());
    for (int n = 0; n < 3; ++n) {
        BITMAP* image = map.graphic(n);
        // The size must match before pixels are compared, because indices is built for the
        // content's block size but indexed with the image's own width.
        ASSERT_EQ(c.blockWidth, image->w);
        ASSERT_EQ(c.blockHeight, image->h);
        EXPECT_EQ(32, bitmap_color_depth(image));
        std::vector<int> indices = mapfixture::pattern(n, c.blockWidth, c.blockHeight);
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                ASSERT_EQ(colourOf(indices[y * image->w + x]), getpixel(image, x, y))
                    << "graphic " << n << " pixel " << x << "," << y;
    }
}

TEST_P(TileMapRoundTrip, LoadsWhatWasWritten) {
    auto [type, depth, littleEndian, packed] = GetParam();
    MapFileContent c = mapfixture::smallMap(type, depth, littleEndian);
    ASSERT_EQ(0, mapfixture::writeAndLoad(map, c, "roundtrip.fmp", packed));
    EXPECT_EQ(MapLoaded, map.status());
    const MapHeader& h = map.header();
    EXPECT_EQ(5, map.widthInBlocks());
    EXPECT_EQ(4, map.heightInBlocks());
    EXPECT_EQ(4, map.blockWidth());
    EXPECT_EQ(3, map.blockHeight());
    EXPECT_EQ(depth, h.blockDepth);
    EXPECT_EQ(type, h.mapType);
    EXPECT_EQ(littleEndian, h.littleEndian);
    EXPECT_EQ(c.recordSize, h.recordSize);
    // Has to come before expectSameLayers, which moves the selection on to other layers.
    EXPECT_EQ(0, map.currentLayer());
    expectSameRecords(map, c);
    expectStartedAnimations(map);
    expectSameLayers(map, c);
    expectSamePictures(map, c);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, TileMapRoundTrip, testing::ValuesIn(everyFormat()));

// The two byte orders differ in the chunk bytes but not in what loads.
TEST(TileMapByteOrder, LittleAndBigEndianChunksDifferButLoadAlike) {
    auto big = mapfixture::chunksOf(mapfixture::smallMap(1, 24, false));
    auto little = mapfixture::chunksOf(mapfixture::smallMap(1, 24, true));
    EXPECT_NE(mapfixture::findChunk(big, "BODY")->data, mapfixture::findChunk(little, "BODY")->data);
    EXPECT_NE(mapfixture::findChunk(big, "MPHD")->data, mapfixture::findChunk(little, "MPHD")->data);
    auto bigBytes = mapFileBytes(big);
    // The container and chunk lengths stay big-endian: "BODY" is 40 bytes long.
    auto at = std::search(bigBytes.begin(), bigBytes.end(), std::begin("BODY"), std::end("BODY") - 1);
    ASSERT_NE(bigBytes.end(), at);
    // The four bytes after the name are the length: 5 * 4 cells of two bytes make 40. Stored
    // little-endian it would read 40, 0, 0, 0.
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 40}), std::vector<unsigned char>(at + 4, at + 8));
    auto littleBytes = mapFileBytes(little);
    at = std::search(littleBytes.begin(), littleBytes.end(), std::begin("BODY"), std::end("BODY") - 1);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 40}), std::vector<unsigned char>(at + 4, at + 8));
}

}  // namespace

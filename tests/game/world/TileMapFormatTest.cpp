// The loader's rules for the parts of the format a round trip does not vary:
// header lengths, versions, chunk choice, run encodings, colour conversion,
// animated cells, layers and the status codes.
#include <cstring>

#include "support/HeadlessAllegro.h"
#include "tests/game/world/MapFixture.h"

namespace {

using namespace mapfixture;



// Back to the state every test starts from, after a test shut Allegro down.
void reinstallHeadless() { ASSERT_EQ(0, headless::restartAllegro()); }

// TearDown runs even when an ASSERT ends a test early, so a test that switched to 8-bit colour
// cannot leave that depth to the next one, whose getpixel checks expect 32-bit values.
class TileMapFormat : public testing::Test {
protected:
    void TearDown() override {
        map.release();
        set_color_depth(32);
    }
    TileMap map;
};

// The values expected after loading. The file is written with 6, 5, 2, 1 and 7 in all cases, so a
// differing value here shows that the field lay beyond the stored header.
struct HeaderCase {
    int headerSize;
    int gapX, gapY, staggerX, staggerY, clickMask;
};

TEST_F(TileMapFormat, HeaderLengthDecidesWhichStepFieldsAreRead) {
    const HeaderCase cases[] = {
        {28, 4, 3, 0, 0, 0},  // no steps stored: the block size, no stagger
        {36, 6, 5, 2, 1, 0},  // steps and staggers; the click mask needs more
        {38, 6, 5, 2, 1, 7},
    };
    for (const HeaderCase& hc : cases) {
        MapFileContent c = smallMap(1, 24, false);
        c.headerSize = hc.headerSize;
        c.gapX = 6;
        c.gapY = 5;
        c.staggerX = 2;
        c.staggerY = 1;
        c.clickMask = 7;
        auto chunks = chunksOf(c);
        // Checks the written chunk itself first: if the fixture ignored headerSize, the three
        // cases would test the same length.
        ASSERT_EQ(hc.headerSize, static_cast<int>(findChunk(chunks, "MPHD")->data.size()));
        ASSERT_EQ(0, writeAndLoad(map, c, "header.fmp")) << hc.headerSize;
        const MapHeader& h = map.header();
        EXPECT_EQ(hc.gapX, h.gapX) << hc.headerSize;
        EXPECT_EQ(hc.gapY, h.gapY) << hc.headerSize;
        EXPECT_EQ(hc.staggerX, h.staggerX) << hc.headerSize;
        EXPECT_EQ(hc.staggerY, h.staggerY) << hc.headerSize;
        EXPECT_EQ(hc.clickMask, h.clickMask) << hc.headerSize;
    }
}

// 255 is in the table because a version byte read as signed would come out as -1 and slip past a
// check for "above one".
TEST_F(TileMapFormat, VersionAboveOneOrTypeAboveThreeIsUnsupported) {
    struct Case {
        int version, type, result, status;
    } cases[] = {{0, 1, 0, MapLoaded}, {1, 3, 0, MapLoaded}, {2, 1, -1, MapUnsupported},
                 {1, 4, -1, MapUnsupported}, {255, 1, -1, MapUnsupported}};
    // The type-3 words fill the 5 x 4 layer exactly: 5 and five zeros give the first row, then
    // each of the three -5, -5 pairs copies five cells from five cells back, which is the row
    // before.
    for (const Case& k : cases) {
        auto chunks = chunksOf(smallMap(1, 24, false));
        auto& header = findChunk(chunks, "MPHD")->data;
        header[0] = static_cast<unsigned char>(k.version);
        header[3] = static_cast<unsigned char>(k.type);
        // Type 3 reads the type-1 cells as runs; give it a layer it can read.
        if (k.type == 3)
            for (auto& chunk : chunks)
                if (chunk.id == "BODY" || chunk.id == "LYR1" || chunk.id == "LYR3")
                    chunk.data = big16s({5, 0, 0, 0, 0, 0, -5, -5, -5, -5, -5, -5});
        EXPECT_EQ(k.result, loadBytes(map, mapFileBytes(chunks), "version.fmp"))
            << k.version << "/" << k.type;
        EXPECT_EQ(k.status, map.status()) << k.version << "/" << k.type;
        // The map is shared by all the cases, so the first unsupported file meets the map loaded
        // just before it. Having recognised the file as a map, the loader must have dropped that
        // one as well.
        EXPECT_EQ(k.result == 0, map.isLoaded());
    }
}

TEST_F(TileMapFormat, UnknownChunksAndNovcAreSkipped) {
    MapFileContent c = smallMap(2, 16, true);
    // The extra chunks go between and after the known ones. A reader that skipped by anything but
    // the stored length would take the next identifier from the wrong bytes and lose the chunks
    // that follow.
    auto chunks = chunksOf(c);
    // An odd length: the next identifier follows at once, no padding.
    chunks.insert(chunks.begin() + 2, MapFileChunk{"XTRA", {1, 2, 3, 4, 5, 6, 7}});
    chunks.insert(chunks.begin() + 4, MapFileChunk{"NOVC", {'1', ',', '2', 0}});
    // A chunk with no data at the very end: its header finishes exactly where the form does, which
    // must not count as a cut-off chunk.
    chunks.push_back(MapFileChunk{"ZZZZ", {}});
    ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "unknown.fmp"));
    ASSERT_EQ(1, map.selectLayer(1));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c.layers[1][i], map.cellAt(i % 5, i / 5));
    EXPECT_EQ(4, map.blockCount());
}

// A map whose 8-bit copies (all index 3, or index 0 in the first graphic)
// differ from its true-colour graphics.
MapFileContent mapWithBothGraphics() {
    MapFileContent c = smallMap(1, 24, false);
    // One index for each pixel of a 4 x 3 graphic: twelve zeros for graphic 0, twelve threes for
    // graphics 1 and 2.
    for (int n = 0; n < 3; ++n) c.graphics8.push_back(std::vector<int>(12, n == 0 ? 0 : 3));
    return c;
}

TEST_F(TileMapFormat, TrueColourScreenUsesBgfxWhateverTheOrder) {
    for (bool agfxLast : {false, true}) {
        auto chunks = chunksOf(mapWithBothGraphics());
        // Swapping whole chunks moves identifier and data together, so the contents stay right and
        // the order in the file alone changes.
        if (agfxLast) std::swap(*findChunk(chunks, "AGFX"), *findChunk(chunks, "BGFX"));
        ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "bgfx.fmp"));
        std::vector<int> indices = pattern(1, 4, 3);
        EXPECT_EQ(colourOf(indices[0]), getpixel(map.graphic(1), 0, 0));
        // The pattern runs row by row, four pixels to a row, so entry 5 is the pixel at x 1, y 1.
        EXPECT_EQ(colourOf(indices[5]), getpixel(map.graphic(1), 1, 1));
    }
}

TEST_F(TileMapFormat, EightBitScreenUsesAgfxWhateverTheOrder) {
    // The depth has to be set before loading, because the loader makes its images in the colour
    // depth of that moment.
    set_color_depth(8);
    for (bool agfxLast : {false, true}) {
        auto chunks = chunksOf(mapWithBothGraphics());
        if (agfxLast) std::swap(*findChunk(chunks, "AGFX"), *findChunk(chunks, "BGFX"));
        ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "agfx.fmp")) << agfxLast;
        ASSERT_EQ(8, bitmap_color_depth(map.graphic(1)));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(3, getpixel(map.graphic(1), x, y));  // the index, unchanged
                EXPECT_EQ(0, getpixel(map.graphic(0), x, y));
            }
    }
}

// The file holds no 8-bit copy here, so the true-colour pixels must be converted. Allegro's sprite
// and masked drawing skips colour 0 in 8-bit bitmaps, so the see-through pixels must become 0 and
// the others must not, or they would vanish as well.
TEST_F(TileMapFormat, EightBitScreenTurnsMagentaIntoColourZero) {
    set_color_depth(8);
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "magenta8.fmp"));
    std::vector<int> indices = pattern(1, 4, 3);
    for (int i = 0; i < 12; ++i)
        if (indices[i] == 0) EXPECT_EQ(0, getpixel(map.graphic(1), i % 4, i / 4));
        else EXPECT_NE(0, getpixel(map.graphic(1), i % 4, i / 4)) << i;
}

// The reverse conversion: in true colour Allegro masks magenta, so index 0 must load as magenta
// whatever the palette holds there. The background 0x123456 then shows through at those pixels.
TEST_F(TileMapFormat, EightBitIndexZeroIsMaskedOutOnTrueColour) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 8, false), "index0.fmp"));
    BITMAP* image = map.graphic(1);
    BITMAP* dest = create_bitmap(4, 3);
    clear_to_color(dest, 0x123456);
    masked_blit(image, dest, 0, 0, 0, 0, 4, 3);
    std::vector<int> indices = pattern(1, 4, 3);
    int masked = 0;
    for (int i = 0; i < 12; ++i) {
        int want = indices[i] == 0 ? 0x123456 : colourOf(indices[i]);
        EXPECT_EQ(want, getpixel(dest, i % 4, i / 4)) << i;
        masked += indices[i] == 0;
    }
    // Without a single index 0 in the pattern the loop would pass and prove nothing about masking.
    EXPECT_GT(masked, 0);
    destroy_bitmap(dest);
}

// Entry 9 starts at byte 27, so its green is byte 28. The raw 131 is kept as it is, while the
// Allegro palette gets the six-bit value 131 / 4 = 32.
TEST_F(TileMapFormat, PaletteKeepsBytesAndBuildsSixBitEntries) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 8, false), "palette.fmp"));
    EXPECT_EQ(131, map.paletteBytes()[3 * 9 + 1]);
    EXPECT_EQ(2, map.palette()[9].r);
    EXPECT_EQ(32, map.palette()[9].g);
    EXPECT_EQ(63, map.palette()[9].b);
}

// 15- and 16-bit pixels are big-endian words whose components are widened by
// copying their top bits into the new low bits; 32-bit pixels skip a byte.
TEST_F(TileMapFormat, HighColourPixelsAreWidenedAndStoredBigEndian) {
    // For 0x848284 at 15 bits each component shifts down to 16, giving the word 0x4210; widening
    // gives 16 * 8 + 16 / 4 = 132, which is 0x84. At 16 bits green keeps six bits: 0x82 becomes
    // 32, then 32 * 4 + 32 / 16 = 130, so 0x82 survives. Full components widen to 255, so magenta
    // stays exactly magenta and can still be masked.
    struct Case {
        int depth;
        int written;
        std::vector<unsigned char> bytes;
        int loaded;
    } cases[] = {
        {15, 0x848284, {0x42, 0x10}, 0x848484},
        {16, 0x848284, {0x84, 0x10}, 0x848284},
        {16, 0x212121, {0x21, 0x04}, 0x212021},
        {15, 0xFF00FF, {0x7C, 0x1F}, 0xFF00FF},
        {24, 0x0A141E, {0x0A, 0x14, 0x1E}, 0x0A141E},
        {32, 0x0A141E, {0x00, 0x0A, 0x14, 0x1E}, 0x0A141E},
    };
    for (const Case& k : cases) {
        MapFileContent c = smallMap(1, k.depth, true);
        // One colour throughout, so the first bytes of the chunk and a single loaded pixel speak
        // for the whole graphic.
        for (auto& graphic : c.graphics) graphic.assign(12, k.written);
        auto chunks = chunksOf(c);
        auto& gfx = findChunk(chunks, "BGFX")->data;
        EXPECT_EQ(k.bytes, std::vector<unsigned char>(gfx.begin(), gfx.begin() + k.bytes.size()))
            << k.depth;
        if (k.depth == 32) gfx[0] = 0xAB;  // the ignored byte
        ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "hicolour.fmp"));
        EXPECT_EQ(k.loaded, getpixel(map.graphic(0), 0, 0)) << k.depth << " " << std::hex << k.written;
    }
}

struct RunCase {
    int type;
    std::vector<unsigned char> body;
    std::vector<int> cells;
};

// A positive count is followed by that many cells. A negative count is followed by one word: in
// type 2 the cell to repeat, in type 3 how far back to copy from. In the last case five cells are
// copied from two back after 1, 2, so the copy soon reads cells it has just written; a block copy
// of old contents would fail there.
TEST_F(TileMapFormat, RunsAndBackReferencesFillRows) {
    const RunCase cases[] = {
        // count -5 value 3, count 2 with two cells: seven cells
        {2, big16s({-5, 3, 2, 1, 2}), {3, 3, 3, 3, 3, 1, 2}},
        {2, big16s({0, 7, 0, 1, 2, 3, 0, 1, 2}), {0, 1, 2, 3, 0, 1, 2}},  // count 0 adds nothing
        // back reference -1 four times repeats the previous cell
        {3, big16s({3, 1, 2, 3, -4, -1}), {1, 2, 3, 3, 3, 3, 3}},
        // the source overlaps the cells being written
        {3, big16s({2, 1, 2, -5, -2}), {1, 2, 1, 2, 1, 2, 1}},
    };
    for (const RunCase& k : cases) {
        MapFileContent c = smallMap(k.type, 24, false);
        c.width = 7;
        c.height = 1;
        // The fixture's other layers hold twenty cells and would not fit a 7 x 1 map. Layer 0 gets
        // seven placeholder cells so that a BODY chunk exists, whose bytes are then replaced by
        // the runs under test.
        for (auto& layer : c.layers) layer.clear();
        c.layers[0].assign(7, 0);
        auto chunks = chunksOf(c);
        findChunk(chunks, "BODY")->data = k.body;
        ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "runs.fmp"));
        for (int col = 0; col < 7; ++col) EXPECT_EQ(k.cells[col], map.cellAt(col, 0)) << col;
    }
}

TEST_F(TileMapFormat, BackReferencesReachIntoEarlierRows) {
    MapFileContent c = smallMap(3, 24, false);
    c.width = 3;
    c.height = 2;
    for (auto& layer : c.layers) layer.clear();
    c.layers[0].assign(6, 0);
    auto chunks = chunksOf(c);
    // The first row is three literal cells; -3, -3 then copies three cells from three back, which
    // makes the second row 1, 2, 3 again. The distance counts through the whole layer, not from
    // the start of the row.
    findChunk(chunks, "BODY")->data = big16s({3, 1, 2, 3, -3, -3});
    ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "rows.fmp"));
    for (int col = 0; col < 3; ++col) EXPECT_EQ(col + 1, map.cellAt(col, 1));
}

TEST_F(TileMapFormat, AnimatedCellGivesTheRecordOfItsCurrentFrame) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(0, 24, true), "animated.fmp"));
    // Type-0 files store cells as byte offsets, and an animation record is 16 bytes long. cellAt
    // must still give the animation's number, -1, and not the offset.
    ASSERT_EQ(-1, map.cellAt(0, 2));
    // Animation 1 (the last record in the chunk) starts on frame 2 of the
    // list {3, 1, 2, 0}: record 2. Animation 2 starts on frame 1: record 1.
    EXPECT_EQ(&map.block(2), &map.blockAt(0, 2));
    EXPECT_EQ(BlockTransparent, map.blockAt(1, 2).flags);
    EXPECT_EQ(&map.block(1), &map.blockAt(2, 2));
    EXPECT_EQ(BlockWallDown | BlockWallUp, map.blockAt(2, 2).flags);
    // An ordinary cell for contrast. Comparing addresses shows that blockAt hands back the map's
    // own record and not a copy.
    EXPECT_EQ(&map.block(3), &map.blockAt(1, 1));
}

TEST_F(TileMapFormat, SelectingAnAbsentLayerKeepsTheCurrentOne) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "layers.fmp"));
    EXPECT_EQ(0, map.currentLayer());
    EXPECT_EQ(3, map.selectLayer(3));
    EXPECT_EQ(1, map.selectLayer(1));
    // 2, 4 and 7 have no chunk in the fixture, while 8 and -1 lie outside the layer numbers. Both
    // kinds of failure must return -1 and change nothing.
    for (int n : {2, 4, 7, 8, -1}) {
        EXPECT_EQ(-1, map.selectLayer(n)) << n;
        EXPECT_EQ(1, map.currentLayer()) << n;
    }
    // The block lookup goes through the selected layer, so this shows that the cells of layer 1
    // are still the ones in use.
    EXPECT_EQ(BlockWallLeft | BlockWallRight | BlockTransparent, map.blockAt(3, 0).flags);
}

TEST_F(TileMapFormat, BlockAtOutsideTheMapIsAnEmptyRecord) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "outside.fmp"));
    // Column and row need separate checks. In a map five cells wide, column 5 of row 0 has the
    // flat index 5, which is inside the layer but belongs to column 0 of row 1.
    const std::pair<int, int> outside[] = {{-1, 0}, {5, 0}, {0, 4}, {0, -1}};
    for (auto [col, row] : outside) {
        EXPECT_EQ(0, map.blockAt(col, row).flags);
        EXPECT_EQ(nullptr, map.blockAt(col, row).backgroundImage);
    }
}

TEST_F(TileMapFormat, PackedAndPlainFilesBothLoad) {
    MapFileContent c = smallMap(2, 24, false);
    std::string packed = tempPath("packed.fmp"), plain = tempPath("plain.fmp");
    ASSERT_TRUE(writeMapFile(packed.c_str(), c, true));
    ASSERT_TRUE(writeMapFile(plain.c_str(), c, false));
    char magic[4] = {};
    // Plain stdio shows the bytes as stored, without Allegro's unpacking.
    FILE* f = std::fopen(packed.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    ASSERT_EQ(4u, std::fread(magic, 1, 4, f));
    std::fclose(f);
    EXPECT_NE(0, std::memcmp(magic, "FORM", 4));  // really stored packed
    for (const std::string& path : {packed, plain}) {
        ASSERT_EQ(0, map.load(path.c_str())) << path;
        EXPECT_EQ(-2, map.cellAt(2, 2));
        std::remove(path.c_str());
    }
}

TEST_F(TileMapFormat, MissingFileKeepsThePreviousMap) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "previous.fmp"));
    EXPECT_EQ(-1, map.load(tempPath("no-such-map.fmp").c_str()));
    EXPECT_EQ(MapCannotOpen, map.status());
    // The status tells how the latest attempt went, not whether a map is present: a file that
    // cannot be opened must leave the old map usable.
    EXPECT_TRUE(map.isLoaded());
    EXPECT_EQ(-1, map.cellAt(0, 2));
}

TEST_F(TileMapFormat, FileThatIsNotAMapKeepsThePreviousMap) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "previous.fmp"));
    std::vector<unsigned char> bytes = mapFileBytes(chunksOf(smallMap(1, 24, false)));
    // The form identifier takes bytes 8 to 11, after FORM and the four length bytes. The old map
    // may be dropped only once that identifier has matched, hence it survives here although the
    // status is the one for a bad file.
    bytes[9] = 'X';  // "FXAP"
    EXPECT_EQ(-1, loadBytes(map, bytes, "notamap.fmp"));
    EXPECT_EQ(MapBadFile, map.status());
    EXPECT_TRUE(map.isLoaded());
    EXPECT_EQ(5, map.widthInBlocks());
}

TEST_F(TileMapFormat, ReleaseEmptiesTheMapAndMayBeRepeated) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "release.fmp"));
    map.release();
    // The second call meets an already empty map and must not free anything twice.
    map.release();
    EXPECT_FALSE(map.isLoaded());
    EXPECT_EQ(0, map.widthInBlocks());
    EXPECT_EQ(0, map.graphicCount());
    EXPECT_EQ(-1, map.selectLayer(0));
    EXPECT_EQ(nullptr, map.blockAt(0, 0).backgroundImage);
}

// With Allegro not installed there is no colour depth to make images in.
TEST_F(TileMapFormat, NoGraphicsModeNorColourDepthGivesStatusFour) {
    std::string path = tempPath("nomode.fmp");
    ASSERT_TRUE(writeMapFile(path.c_str(), smallMap(1, 24, false), false));
    allegro_exit();
    // The results go into locals so that Allegro is running again before anything is checked, and
    // so before TearDown and the tests that follow need it.
    int result = map.load(path.c_str());
    int status = map.status();
    reinstallHeadless();
    std::remove(path.c_str());
    EXPECT_EQ(-1, result);
    EXPECT_EQ(MapNoGraphicsMode, status);
    EXPECT_FALSE(map.isLoaded());
}

// A map kept in a static object is destroyed after allegro_exit.
TEST_F(TileMapFormat, ReleaseAfterAllegroHasShutDownDoesNotCrash) {
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "atexit.fmp"));
    // Once released, the map no longer gives access to its images, so the pointers are saved
    // beforehand for the test to free them itself.
    std::vector<BITMAP*> images;
    for (int n = 0; n < map.graphicCount(); ++n) images.push_back(map.graphic(n));
    allegro_exit();
    map.release();
    reinstallHeadless();
    EXPECT_FALSE(map.isLoaded());
    // This also relies on release having left the images alone while Allegro was down; had it
    // freed them, they would be freed twice here.
    for (BITMAP* image : images) destroy_bitmap(image);  // left to the process's end
}

}  // namespace

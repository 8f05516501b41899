// Malformed map files fail to load with status 2, touch nothing outside their
// buffers (run under the sanitizer build too) and leave no half-loaded map.
#include <functional>

#include "tests/game/world/MapFixture.h"
#include "support/CaseNames.h"

namespace {

using namespace mapfixture;
using Chunks = std::vector<MapFileChunk>;
using Bytes = std::vector<unsigned char>;

// Gives the chunk's own bytes, so a write through the result spoils the list in place. The id must
// be in the list: findChunk answers null for an unknown one, and it is dereferenced here
// unchecked. The reference lasts only until chunks are added, removed or moved.
std::vector<unsigned char>& data(Chunks& chunks, const char* id) { return findChunk(chunks, id)->data; }


// Writes the most significant byte first, with shifts of 24, 16, 8 and 0: 0x7FFFFF00 is stored as
// 7F FF FF 00. The value is unsigned, so lengths and negative numbers are both given as bit
// patterns, -1 as 0xFFFFFFFF. The four bytes from at must already exist, as nothing grows the
// vector.
void setBig32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}


// Builds an edit to be run later, when a test has made its chunks; offset and value are captured
// by copy because this call is over by then. Offsets count from the start of the header's data,
// not of the file: header16(4, -5) puts FF FB into the width at bytes 4 and 5.
std::function<void(Chunks&)> header16(int offset, int value) {
    return [=](Chunks& c) { setBig16(data(c, "MPHD"), offset, value); };
}

// Changes a chunk's data length by delta bytes; growing appends zeros. A negative delta wraps when
// added to the unsigned size and still comes out right: a 36-byte header with -16 becomes 20
// bytes. Only the pointer to id is captured, so pass a string literal.
std::function<void(Chunks&)> resize(const char* id, int delta) {
    return [=](Chunks& c) { data(c, id).resize(data(c, id).size() + delta); };
}

// Replaces the whole layer 0 data with hand-made runs. The table uses it with map types 2 and 3,
// whose rows must each come to exactly five cells.
std::function<void(Chunks&)> body(Bytes bytes) {
    return [=](Chunks& c) { data(c, "BODY") = bytes; };
}

void moveToFront(Chunks& c, const char* id) {
    for (auto it = c.begin(); it != c.end(); ++it)
        if (it->id == id) {
            // Copied before the erase, which destroys the element that the iterator points to.
            MapFileChunk chunk = *it;
            c.erase(it);
            c.insert(c.begin(), chunk);
            // The erase and insert have invalidated the iterator, so the loop must not go on. Only
            // the first chunk with this id is moved.
            return;
        }
}

void removeChunk(Chunks& c, const char* id) {
    for (auto it = c.begin(); it != c.end(); ++it)
        if (it->id == id) {
            // Erasing invalidates the iterator, hence the return straight after it. An id that is
            // not in the list leaves the chunks as they were.
            c.erase(it);
            return;
        }
}

// One way to spoil a good map. Either edit may be null and is then skipped.
struct BadCase {
    const char* name;
    int type;  // map type of the well-formed map that is spoilt
    // Runs before the file is put together, for faults in a chunk's content, order or presence.
    std::function<void(Chunks&)> spoilChunks;
    // Runs on the finished file, for faults in its framing: the form length is at byte 4, and the
    // first chunk's length at byte 16.
    std::function<void(Bytes&)> spoilBytes;
    bool keepsPrevious;  // failures before the map file is recognised
};

// The ANDT chunk of the fixture: four frames (16 bytes), the end marker at
// 16, animation 2 at 32, animation 1 at 48.
const BadCase badCases[] = {
    {"empty file", 1, nullptr, [](Bytes& b) { b.clear(); }, true},
    {"only FORM", 1, nullptr, [](Bytes& b) { b.resize(4); }, true},
    {"FMAP cut off", 1, nullptr, [](Bytes& b) { b.resize(10); }, true},
    {"form length below four", 1, nullptr, [](Bytes& b) { setBig32(b, 4, 2); }, false},
    {"form longer than the file", 1, nullptr, [](Bytes& b) { b.resize(b.size() - 5); }, false},
    {"file ends in a chunk header", 1, nullptr, [](Bytes& b) { b.resize(16); }, false},
    {"form ends in a chunk header", 1, nullptr, [](Bytes& b) { setBig32(b, 4, 8); }, false},
    {"chunk longer than the form", 1, nullptr, [](Bytes& b) { setBig32(b, 16, 0x7FFFFF00); }, false},
    {"chunk length all ones", 1, nullptr, [](Bytes& b) { setBig32(b, 16, 0xFFFFFFFF); }, false},
    {"header of 20 bytes", 1, resize("MPHD", -16), nullptr, false},
    {"header of 30 bytes", 1, resize("MPHD", -6), nullptr, false},
    {"header of 37 bytes", 1, resize("MPHD", 1), nullptr, false},
    {"second header", 1, [](Chunks& c) { c.push_back(*findChunk(c, "MPHD")); }, nullptr, false},
    {"records before the header", 1, [](Chunks& c) { moveToFront(c, "BKDT"); }, nullptr, false},
    {"animations before the header", 1, [](Chunks& c) { moveToFront(c, "ANDT"); }, nullptr, false},
    {"layer before the header", 1, [](Chunks& c) { moveToFront(c, "LYR1"); }, nullptr, false},
    {"no header at all", 1, [](Chunks& c) { c = {*findChunk(c, "CMAP")}; }, nullptr, false},
    {"width zero", 1, header16(4, 0), nullptr, false},
    {"width negative", 1, header16(4, -5), nullptr, false},
    {"height negative", 1, header16(6, -1), nullptr, false},
    {"absurd map size", 2, [](Chunks& c) { setBig16(data(c, "MPHD"), 4, 32767); setBig16(data(c, "MPHD"), 6, 32767); }, nullptr, false},
    {"block width zero", 1, header16(12, 0), nullptr, false},
    {"block height 2000", 1, header16(14, 2000), nullptr, false},
    {"depth 12", 1, header16(16, 12), nullptr, false},
    {"record size 16", 1, header16(18, 16), nullptr, false},
    {"record count negative", 1, header16(20, -1), nullptr, false},
    {"graphic count negative", 1, header16(22, -2), nullptr, false},
    {"more graphics than the data holds", 1, header16(22, 4), nullptr, false},
    {"horizontal step zero", 1, header16(28, 0), nullptr, false},
    {"vertical step negative", 1, header16(30, -16), nullptr, false},
    {"short palette", 1, resize("CMAP", -68), nullptr, false},
    {"records cut short", 1, resize("BKDT", -1), nullptr, false},
    {"record count beyond the chunk", 1, header16(20, 5), nullptr, false},
    {"no end marker", 1, [](Chunks& c) { data(c, "ANDT")[16] = 0; }, nullptr, false},
    {"animation chunk of 10 bytes", 1, [](Chunks& c) { data(c, "ANDT").resize(10); }, nullptr, false},
    {"frame naming record 99", 1, [](Chunks& c) { setBig32(data(c, "ANDT"), 0, 99); }, nullptr, false},
    {"frame naming record -1", 1, [](Chunks& c) { setBig32(data(c, "ANDT"), 12, 0xFFFFFFFF); }, nullptr, false},
    {"start frame past the list", 1, [](Chunks& c) { setBig32(data(c, "ANDT"), 40, 4); }, nullptr, false},
    {"start frame negative", 1, [](Chunks& c) { setBig32(data(c, "ANDT"), 40, 0xFFFFFFFE); }, nullptr, false},
    {"shown end frame at the bottom of the range", 1, [](Chunks& c) { data(c, "ANDT")[32] = 2; setBig32(data(c, "ANDT"), 44, 0x80000000); }, nullptr, false},
    {"type 0 frame offset absurd", 0, [](Chunks& c) { setBig32(data(c, "ANDT"), 40, 0x7FFFFFFF); }, nullptr, false},
    {"type 0 frame entry past the records", 0, [](Chunks& c) { setBig32(data(c, "ANDT"), 0, 99 * 32); }, nullptr, false},
    {"layer cut short", 1, resize("BODY", -2), nullptr, false},
    {"type 0 layer cut short", 0, resize("LYR3", -1), nullptr, false},
    {"run overshoots the row", 2, body(big16s({-6, 1})), nullptr, false},
    {"literal run overshoots the row", 2, body(big16s({4, 1, 1, 1, 1, 3, 1, 1, 1})), nullptr, false},
    {"runs end before the layer", 2, body(big16s({-5, 1, -5, 1})), nullptr, false},
    {"run cut off after its count", 2, body(big16s({-5})), nullptr, false},
    {"back reference before the layer", 3, body(big16s({2, 1, 2, -3, -3})), nullptr, false},
    {"back reference of offset 0", 3, body(big16s({1, 1, -4, 0})), nullptr, false},
    {"back reference forwards", 3, body(big16s({1, 1, -4, 2})), nullptr, false},
    {"back reference overshoots the row", 3, body(big16s({1, 1, -5, -1})), nullptr, false},
    {"cell naming record 4", 1, [](Chunks& c) { setBig16(data(c, "BODY"), 0, 4); }, nullptr, false},
    {"cell naming the end marker", 1, [](Chunks& c) { setBig16(data(c, "LYR1"), 6, -3); }, nullptr, false},
    {"cell -32768", 1, [](Chunks& c) { setBig16(data(c, "LYR3"), 38, -32768); }, nullptr, false},
    {"type 0 cell naming the end marker", 0, [](Chunks& c) { setBig16(data(c, "BODY"), 0, -48); }, nullptr, false},
    {"type 0 cell past the records", 0, [](Chunks& c) { setBig16(data(c, "BODY"), 0, 4 * 32); }, nullptr, false},
    {"animated cells without animations", 1, [](Chunks& c) { removeChunk(c, "ANDT"); }, nullptr, false},
    {"cells without records", 1, [](Chunks& c) { removeChunk(c, "BKDT"); }, nullptr, false},
    {"record naming graphic 3", 1, [](Chunks& c) { setBig32(data(c, "BKDT"), 0, 3); }, nullptr, false},
    {"record naming graphic -1", 1, [](Chunks& c) { setBig32(data(c, "BKDT"), 0, 0xFFFFFFFF); }, nullptr, false},
    {"foreground naming graphic 7", 1, [](Chunks& c) { setBig32(data(c, "BKDT"), 40 + 8, 7); }, nullptr, false},
    {"type 0 graphic offset past the data", 0, [](Chunks& c) { setBig32(data(c, "BKDT"), 0, 3 * 36); }, nullptr, false},
    {"graphics cut short", 1, resize("BGFX", -1), nullptr, false},
    {"no graphics", 1, [](Chunks& c) { removeChunk(c, "BGFX"); }, nullptr, false},
};

class TileMapMalformed : public testing::TestWithParam<BadCase> {};

// An animation that starts on its first frame never uses its end frame, so
// any value there loads.
TEST(TileMapMalformedControl, UnusedEndFrameAtTheBottomOfTheRangeLoads) {
    Chunks chunks = chunksOf(smallMap(1, 24, false));
    // With type 1 here the end frame goes unused; the table holds the same end frame with type 2,
    // which must fail.
    data(chunks, "ANDT")[32] = 1;
    setBig32(data(chunks, "ANDT"), 44, 0x80000000);
    TileMap map;
    ASSERT_EQ(0, loadBytes(map, mapFileBytes(chunks), "end-frame.fmp"));
    // The fixture gives this animation first frame 1 and current frame 3, so the two agree only if
    // loading puts it back on its first frame.
    EXPECT_EQ(map.animation(2).firstFrame, map.animation(2).currentFrame);
}

// The table spoils maps of these four types. If one failed to load unspoilt, its rows would pass
// without testing their fault.
TEST(TileMapMalformedControl, UnspoiltFixturesLoad) {
    for (int type = 0; type < 4; ++type) {
        TileMap map;
        EXPECT_EQ(0, writeAndLoad(map, smallMap(type, 24, false), "control.fmp")) << type;
    }
}

// A good map is loaded first, so that the failing load has something to keep or to clear away.
TEST_P(TileMapMalformed, FailsWithStatusTwoAndNothingHalfLoaded) {
    const BadCase& k = GetParam();
    TileMap map;
    ASSERT_EQ(0, writeAndLoad(map, smallMap(1, 24, false), "previous.fmp"));
    Chunks chunks = chunksOf(smallMap(k.type, 24, false));
    if (k.spoilChunks) k.spoilChunks(chunks);
    Bytes bytes = mapFileBytes(chunks);
    if (k.spoilBytes) k.spoilBytes(bytes);

    EXPECT_EQ(-1, loadBytes(map, bytes, "malformed.fmp"));
    EXPECT_EQ(MapBadFile, map.status());
    EXPECT_EQ(k.keepsPrevious, map.isLoaded());
    if (k.keepsPrevious) {
        // Five blocks is the width of the map loaded first; the checks below are for an emptied
        // map and would fail here.
        EXPECT_EQ(5, map.widthInBlocks());
        return;
    }
    EXPECT_EQ(0, map.widthInBlocks());
    EXPECT_EQ(0, map.graphicCount());
    // Asking an emptied map for a cell must still be answered, with a block that has no flags.
    EXPECT_EQ(0, map.blockAt(0, 0).flags);
    BITMAP* dest = create_bitmap(64, 48);
    clear_to_color(dest, 0x010203);
    map.drawLayerOpaque(dest, 0, 0, 0, 0, 64, 48);
    // A map left behind would show here: the fixture's first block starts with colour index 1,
    // which is blue, not the backdrop.
    EXPECT_EQ(0x010203, getpixel(dest, 0, 0));
    destroy_bitmap(dest);
}

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// BadCase.
void PrintTo(const BadCase& c, std::ostream* out) { *out << casenames::fromText(c.name); }

INSTANTIATE_TEST_SUITE_P(Table, TileMapMalformed, testing::ValuesIn(badCases));

}  // namespace

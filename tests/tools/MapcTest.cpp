// The map compiler on small Tiled maps written by the tests: the map file it
// writes (layers, flags, pictures), the map area file, and its errors.
#include <allegro.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/RecordStream.h"
#include "game/sequence/Sequence.h"
#include "game/world/TileMap.h"
#include "tools/mapc/MapCompiler.h"
#include "support/CaseNames.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The tests build a Tiled map and tileset as JSON in memory, alter them where needed, and let the
// fixture write them to a scratch folder and run the compiler in-process. Output is read back
// through the game's own readers: TileMap for the map file, readText and readInt for the area
// file, Sequence for a scene. mapJson and tilesetJson compile as they stand, so a failing case
// comes from what its table row spoils. The editing helpers rely on the object group being layer
// 2. SetUp empties the folder, which the checks that nothing was written depend on.
constexpr int red = 0xFF0000, green = 0x00FF00, magenta = 0xFF00FF, yellow = 0xFFFF00;

// Tile 2 of the tileset: every pixel different, to see flips.
int gradient(int x, int y) { return (x * 16) * 65536 + (y * 16) * 256 + 100; }

// Draws the four 16 x 16 tiles in two rows of two, numbered the way Tiled counts them: pixel (20,
// 18) gives tile (18 / 16) * 2 + 20 / 16 = 3, at (4, 2) inside it, which is magenta.
void saveTileset(const fs::path& path) {
    // The depth is given here and again in makecol_depth, so the picture does not depend on
    // Allegro's current colour depth.
    BITMAP* picture = create_bitmap_ex(24, 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int tile = (y / 16) * 2 + x / 16, u = x % 16, v = y % 16;
            // Tiles 0 and 1 are plain red and green. Tile 3 is magenta on its left 8 columns and
            // yellow on the rest, so a test can check a see-through and a solid pixel of the same
            // tile.
            int c = tile == 0 ? red : tile == 1 ? green : tile == 2 ? gradient(u, v)
                                                          : (u < 8 ? magenta : yellow);
            putpixel(picture, x, y, makecol_depth(24, c >> 16, (c >> 8) & 255, c & 255));
        }
    ASSERT_EQ(0, save_bitmap(path.string().c_str(), picture, nullptr));
    destroy_bitmap(picture);
}

// A list of one element is written json::array({...}): compilers differ on
// whether {x} alone is a list or x itself.
json prop(const std::string& name, const std::string& type, json value) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // this gives one object with three keys and not a list of lists.
    return {{"name", name}, {"type", type}, {"value", value}};
}

// Positions and sizes are in pixels, as Tiled stores them, and may be fractions. Width and height
// come last and default to 0, for objects that are points.
json object(int id, const std::string& name, const std::string& type, double x, double y,
            json properties, double w = 0, double h = 0) {
    return {{"id", id},        {"name", name},   {"type", type},
            {"x", x},          {"y", y},         {"width", w},
            {"height", h},     {"properties", properties}};
}

// Sits exactly on the length limit: the good map must accept it, and the error cases add one
// letter to go over.
const std::string shopName = "Keeper of the Ambergate Stores";  // exactly 30 characters

// Describes the picture drawn by saveTileset. Tile 0 has two walls, tile 3 is see-through and a
// closed door, and tiles 1 and 2 have no entry, so they end up without flags. The "note" property
// means nothing to the compiler and must not stop it.
json tilesetJson() {
    return {{"tilewidth", 16},
            {"tileheight", 16},
            {"tilecount", 4},
            {"columns", 2},
            {"image", "../art/tiles.bmp"},
            {"imagewidth", 32},
            {"imageheight", 32},
            {"tiles",
             {{{"id", 0}, {"properties", {prop("wallDown", "bool", true), prop("wallUp", "bool", true)}}},
              {{"id", 3},
               {"properties",
                {prop("transparent", "bool", true), prop("closedDoor", "bool", true), prop("note", "string", "x")}}}}}};
}

// Tiled marks a horizontally mirrored cell with the top bit of its tile number. The type is
// unsigned, so 3 with the bit set is written to JSON as 2147483651 and not as a negative number.
constexpr std::uint32_t flipH = 0x80000000u;

// A map of 6 x 5 cells whose layers are flat lists, row by row: index = row * 6 + col, so index 9
// is (3, 1). Cell values are tile number + 1, because the tileset's firstgid is 1, and 0 means an
// empty cell.
json mapJson() {
    json ground = json::array(), upper = json::array();
    for (int i = 0; i < 30; ++i) {
        // The last column (i % 6 == 5) gets the green tile 1 and the others the red tile 0. The
        // upper layer starts out empty.
        ground.push_back(i % 6 == 5 ? 2 : 1);
        upper.push_back(0);
    }
    ground[7] = 3;                 // tile 2 at (1, 1)
    ground[8] = 3u | flipH;        // tile 2 mirrored at (2, 1)
    upper[9] = 4;                  // tile 3 (transparent) at (3, 1)
    upper[10] = 2;                 // tile 1 at (4, 1)
    // Some positions lie inside a tile on purpose, to show that they round down: the Elder at (40,
    // 24) stands on tile (2, 1), the shop at (80.5, 64) on (5, 4). The zone has to keep to tile
    // edges.
    json objects = {
        object(1, "Elder", "person", 40, 24,
               {prop("sprite", "string", "./data/images/elder.bmp"), prop("wanders", "bool", true),
                prop("line0", "string", "Welcome.\nRest here."), prop("line1", "string", "Go on.")}),
        object(2, shopName, "shop", 80.5, 64,
               {prop("sprite", "string", "./data/images/keeper.bmp"),
                prop("greeting", "string", "Buy something!"), prop("items", "string", "1, 2,20")}),
        object(3, "", "teleport", 0, 0,
               {prop("target", "string", "cave1"), prop("targetCol", "int", 3), prop("targetRow", "int", 7)}),
        object(4, "", "chest", 16, 48,
               {prop("chestId", "int", 12), prop("item", "int", 2), prop("quantity", "int", 3)}),
        object(5, "meadow", "zone", 16, 16, json::array({prop("groups", "string", "1,2,3")}), 64, 32),
        object(6, "", "save", 48, 64, json::array()),
    };
    // The tileset's source is relative to the map's folder, so both files must be written side by
    // side. The order of the layers matters too: the helpers below reach the objects through index
    // 2.
    return {{"orientation", "orthogonal"},
            {"infinite", false},
            {"width", 6},
            {"height", 5},
            {"tilewidth", 16},
            {"tileheight", 16},
            {"properties", json::array({prop("area", "int", 2)})},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "tiles.tsj"}}})},
            {"layers",
             {{{"type", "tilelayer"}, {"name", "ground"}, {"width", 6}, {"height", 5}, {"data", ground}},
              {{"type", "tilelayer"}, {"name", "over"}, {"width", 6}, {"height", 5}, {"data", upper}},
              {{"type", "objectgroup"}, {"name", "things"}, {"objects", objects}}}}};
}

class Mapc : public testing::Test {
protected:
    // Clears what an interrupted run with the same process id may have left, then makes the source
    // and art folders. The data folder is not made here, so a good compile has to create it.
    void SetUp() override {
        // Unique per process: ctest runs the tests side by side.
        root = fs::path(testing::TempDir()) / ("mapc_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "src");
        fs::create_directories(root / "art");
        saveTileset(root / "art" / "tiles.bmp");
    }
    // Runs after each test, also when an ASSERT has left the body early with a map still loaded.
    // Releasing must therefore be harmless for a map that was never loaded or is already released.
    void TearDown() override {
        map.release();
        fs::remove_all(root);
    }

    // Writes both documents, runs the compiler and returns its exit code: 0 for success, 1 for bad
    // input, 2 for a bad command line. The messages are left in errors.
    int compile(const json& mapDoc, const json& tilesetDoc, const std::vector<std::string>& extra = {}) {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the compiler opens it.
        std::ofstream(root / "src" / "village.tmj") << mapDoc.dump(1);
        std::ofstream(root / "src" / "tiles.tsj") << tilesetDoc.dump(1);
        std::vector<std::string> args = {(root / "src" / "village.tmj").string(), (root / "data").string(),
                                         "--image-dir", (root / "art").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // Drops messages of an earlier compile, since a test may call this more than once.
        errors.str("");
        return runMapCompiler(args, errors);
    }

    // The output files take the stem of the map file, so village.tmj gives village.fmp and
    // village.dat.
    fs::path mapFile() const { return root / "data" / "maps" / "village.fmp"; }
    fs::path areaFile() const { return root / "data" / "areas" / "village.dat"; }

    fs::path root;
    std::ostringstream errors;
    TileMap map;
};

TEST_F(Mapc, WritesLayersFlagsAndPictures) {
    // The second round compiles over the files of the first, so it also shows that existing output
    // is replaced. The colours read back must be the same at both depths.
    for (int depth : {24, 32}) {
        ASSERT_EQ(0, compile(mapJson(), tilesetJson(), {"--depth", std::to_string(depth)})) << errors.str();
        ASSERT_EQ(0, map.load(mapFile().string().c_str()));
        EXPECT_EQ(depth, map.header().blockDepth);
        EXPECT_EQ(6, map.widthInBlocks());
        EXPECT_EQ(5, map.heightInBlocks());
        EXPECT_EQ(16, map.blockWidth());
        EXPECT_EQ(16, map.blockHeight());
        EXPECT_EQ(BlockWallDown | BlockWallUp, map.blockAt(0, 0).flags);
        EXPECT_EQ(red, getpixel(map.blockAt(0, 0).backgroundImage, 7, 7));
        EXPECT_EQ(0, map.blockAt(5, 0).flags);
        EXPECT_EQ(green, getpixel(map.blockAt(5, 0).backgroundImage, 15, 15));
        BITMAP* plain = map.blockAt(1, 1).backgroundImage;
        BITMAP* mirrored = map.blockAt(2, 1).backgroundImage;
        // A mirrored cell needs a block with a picture of its own, because the flip is worked into
        // the pixels.
        EXPECT_NE(plain, mirrored);
        EXPECT_EQ(gradient(3, 5), getpixel(plain, 3, 5));
        // Mirroring a tile 16 pixels wide maps column x to 15 - x, so column 3 shows what was
        // column 12, while the row stays 5.
        EXPECT_EQ(gradient(12, 5), getpixel(mirrored, 3, 5));
        // blockAt answers for the selected layer, so the checks from here on are about the upper
        // one. A selected layer is returned by its number and a layer that does not exist gives
        // -1, as the last check of the loop shows.
        ASSERT_EQ(1, map.selectLayer(1));
        // Empty cells: graphic 0, not drawn where the layer is drawn keyed.
        EXPECT_EQ(0, map.blockAt(0, 0).background);
        EXPECT_EQ(BlockTransparent, map.blockAt(0, 0).flags);
        EXPECT_EQ(BlockTransparent | BlockClosedDoor, map.blockAt(3, 1).flags);
        // The see-through pixels must still be exactly magenta, the colour Allegro skips in keyed
        // drawing at 24 and 32 bits.
        EXPECT_EQ(magenta, getpixel(map.blockAt(3, 1).backgroundImage, 0, 0));
        EXPECT_EQ(yellow, getpixel(map.blockAt(3, 1).backgroundImage, 8, 0));
        EXPECT_EQ(green, getpixel(map.blockAt(4, 1).backgroundImage, 0, 0));
        EXPECT_EQ(-1, map.selectLayer(2));
        map.release();
    }
}

// Reads the file field by field in the order it was written. There are no offsets, so one field
// too many or too few shifts the reads after it; when several checks fail, look at the first.
TEST_F(Mapc, AreaFileListsTheObjects) {
    ASSERT_EQ(0, compile(mapJson(), tilesetJson())) << errors.str();
    PACKFILE* f = pack_fopen(areaFile().string().c_str(), "r");
    ASSERT_NE(nullptr, f);
    // The path is relative to the game's working folder and not to the scratch folder the compiler
    // wrote to.
    EXPECT_EQ("./data/maps/village.fmp", readText(f));
    EXPECT_EQ(2, readInt(f));
    EXPECT_EQ("MAREA", readText(f));
    std::vector<int> zone;
    for (int i = 0; i < 9; ++i) zone.push_back(readInt(f));
    // The right and bottom edges are inclusive tile numbers: the zone starts at pixel 16 and is 64
    // wide, so it covers columns 1 to (16 + 64) / 16 - 1 = 4, and rows 1 to (16 + 32) / 16 - 1 =
    // 2. The 3 after them counts the groups.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 4, 2, 3, 1, 2, 3}), zone);  // count, l, t, r, b, groups
    EXPECT_EQ("TELEPORT", readText(f));
    std::vector<int> teleport;
    for (int i = 0; i < 5; ++i) teleport.push_back(readInt(f));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 3, 7}), teleport);
    // The map gives the bare name "cave1"; the compiler adds the folder and the ending.
    EXPECT_EQ("./data/areas/cave1.dat", readText(f));
    EXPECT_EQ("NPC", readText(f));
    std::vector<int> npc;
    for (int i = 0; i < 4; ++i) npc.push_back(readInt(f));
    EXPECT_EQ((std::vector<int>{1, 1, 2, 1}), npc);  // count, wanders, col, row
    EXPECT_EQ("./data/images/elder.bmp", readText(f));
    EXPECT_EQ("Elder", readText(f));
    EXPECT_EQ(2, readInt(f));
    EXPECT_EQ("Welcome.\\nRest here.", readText(f));  // the message box's line break
    EXPECT_EQ("Go on.", readText(f));
    EXPECT_EQ("SHOP", readText(f));
    EXPECT_EQ(1, readInt(f));
    // Column and row of the shop: 80.5 / 16 rounds down to 5, and 64 / 16 is 4.
    EXPECT_EQ(5, readInt(f));
    EXPECT_EQ(4, readInt(f));
    EXPECT_EQ("./data/images/keeper.bmp", readText(f));
    EXPECT_EQ(shopName, readText(f));
    EXPECT_EQ("Buy something!", readText(f));
    std::vector<int> items;
    for (int i = 0; i < 4; ++i) items.push_back(readInt(f));
    // The first number counts the items that follow. The source text "1, 2,20" also shows that a
    // space after a comma is allowed.
    EXPECT_EQ((std::vector<int>{3, 1, 2, 20}), items);
    EXPECT_EQ("TREASURE", readText(f));
    std::vector<int> chest;
    for (int i = 0; i < 6; ++i) chest.push_back(readInt(f));
    EXPECT_EQ((std::vector<int>{1, 12, 1, 3, 2, 3}), chest);  // count, id, col, row, item, quantity
    EXPECT_EQ("SAVE", readText(f));
    EXPECT_EQ(3, readInt(f));
    EXPECT_EQ(4, readInt(f));
    // The save point has no count before its column and row. Nothing follows it here, so a map
    // without gates or scenes gets no GATE or SEQUENCE section, unlike the sections that are
    // written with a count of 0.
    EXPECT_TRUE(pack_feof(f));
    pack_fclose(f);
}

// Finds an object by its id and returns a reference into the document, so edits change the map
// itself. Adding to the object list may move its elements, so a caller that adds a changed copy
// makes the copy first and does not keep the reference.
json& objectNamed(json& doc, int id) {
    for (json& o : doc["layers"][2]["objects"])
        if (o["id"] == id) return o;
    // Throwing makes a wrong id in a test fail at once, where a missing object might pass for the
    // error under test.
    throw std::runtime_error("no object");
}

json& property(json& o, const std::string& name) {
    for (json& p : o["properties"])
        if (p["name"] == name) return p;
    throw std::runtime_error("no property");
}

// Removes the first property of that name and does nothing if there is none. It returns straight
// after erasing because the iterator is no longer valid then.
void eraseProperty(json& o, const std::string& name) {
    auto& list = o["properties"];
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)["name"] == name) {
            list.erase(it);
            return;
        }
}

// A scene started by talking to the Elder, added to the map's objects.
json sceneObject(const std::string& commands, const std::string& trigger = "Elder") {
    // The id 20 and the name "welcome scene" are what the error cases look for in the messages.
    // The default trigger is a person who exists in mapJson.
    return object(20, "welcome scene", "sequence", 0, 0,
                  {prop("trigger", "string", trigger), prop("commands", "string", commands)});
}

void addScene(json& m, const std::string& commands, const std::string& trigger = "Elder") {
    m["layers"][2]["objects"].push_back(sceneObject(commands, trigger));
}

// Position and size are in pixels. Gates added this way share the id 30, so a test with two of
// them tells them apart by their place in the output.
void addGate(json& m, double x, double y, double w, double h, int openStage) {
    m["layers"][2]["objects"].push_back(object(30, "rock fall", "gate", x, y, json::array({prop("openStage", "int", openStage)}), w, h));
}

// One row of the error table: a change that makes the good documents wrong, and the pieces of text
// by which the message must lead a map author to the place.
struct BadMap {
    const char* name;
    std::function<void(json& map, json& tileset)> spoil;
    std::vector<std::string> mentions;  // every one must be in the error
};

// The values are chosen close to the limits. A teleport target of 35 letters makes a path of 13 +
// 35 + 4 = 52 characters, one over 51. A tile count of 4294967300 is 2^32 + 4, which cut to 32
// bits would pass as the correct 4. Tile number 5 is the first one past a tileset of four, and six
// tiles in two columns need 48 rows of pixels where the picture has 32. Line numbers of scene
// commands count blank lines.
const BadMap badMaps[] = {
    {"no area", [](json& m, json&) { m["properties"] = json::array(); }, {"village.tmj", "\"area\""}},
    {"area 5", [](json& m, json&) { m["properties"][0]["value"] = 5; }, {"village.tmj", "0 to 3"}},
    {"area as text", [](json& m, json&) { m["properties"][0] = prop("area", "string", "2"); }, {"\"area\"", "int"}},
    {"person without sprite", [](json& m, json&) { eraseProperty(objectNamed(m, 1), "sprite"); }, {"village.tmj", "Elder", "\"sprite\""}},
    {"person without lines", [](json& m, json&) { eraseProperty(objectNamed(m, 1), "line0"); eraseProperty(objectNamed(m, 1), "line1"); }, {"Elder", "line0"}},
    {"gap in the lines", [](json& m, json&) { property(objectNamed(m, 1), "line1")["name"] = "line2"; }, {"Elder", "line1"}},
    {"wanders as int", [](json& m, json&) { property(objectNamed(m, 1), "wanders") = prop("wanders", "int", 1); }, {"Elder", "wanders", "bool"}},
    {"name of 31 characters", [](json& m, json&) { objectNamed(m, 2)["name"] = shopName + "s"; }, {"village.tmj", "longer than 30"}},
    {"person without a name", [](json& m, json&) { objectNamed(m, 1)["name"] = ""; }, {"id 1", "name"}},
    {"unknown type", [](json& m, json&) { objectNamed(m, 4)["type"] = "dragon"; }, {"id 4", "dragon"}},
    {"sequence without trigger", [](json& m, json&) { objectNamed(m, 4)["type"] = "sequence"; }, {"id 4", "sequence", "\"trigger\""}},
    {"scene command unknown", [](json& m, json&) { addScene(m, "say Elder|Hello\ndance Elder"); }, {"village.tmj", "welcome scene", "id 20", "line 2", "unknown command \"dance\""}},
    {"scene walk too short", [](json& m, json&) { addScene(m, "walk Elder|3|32"); }, {"id 20", "line 1", "walk NAME|DIRECTION|DISTANCE|PIXELS-PER-STEP"}},
    {"scene walk direction 5", [](json& m, json&) { addScene(m, "\n\nwalk Elder|5|32|2"); }, {"id 20", "line 3", "direction"}},
    {"scene walk of no pixels", [](json& m, json&) { addScene(m, "walk Elder|up|32|0"); }, {"line 1", "pixels per step"}},
    {"scene wait not a number", [](json& m, json&) { addScene(m, "wait soon"); }, {"line 1", "ticks", "\"soon\""}},
    {"scene volume too loud", [](json& m, json&) { addScene(m, "volume 300|50|1"); }, {"line 1", "target volume", "0 to 255"}},
    {"scene message colour", [](json& m, json&) { addScene(m, "message 320|240|9|Boom"); }, {"line 1", "colour"}},
    {"scene message without text", [](json& m, json&) { addScene(m, "message 320|240|1|"); }, {"line 1", "text is empty"}},
    {"scene battle without music", [](json& m, json&) { addScene(m, "battle 50"); }, {"line 1", "battle GROUP|MUSIC-FILE"}},
    {"scene bare command with arguments", [](json& m, json&) { addScene(m, "advance 2"); }, {"line 1", "advance with nothing after it"}},
    {"scene endgame with arguments", [](json& m, json&) { addScene(m, "endgame now"); }, {"line 1", "endgame with nothing after it"}},
    {"scene without commands", [](json& m, json&) { addScene(m, "# nothing yet\n\n"); }, {"id 20", "no command"}},
    {"scene trigger nobody", [](json& m, json&) { addScene(m, "advance", "Stranger"); }, {"id 20", "\"Stranger\" is not the name of a person"}},
    {"scene speaker nobody", [](json& m, json&) { addScene(m, "say Ghost|Boo"); }, {"id 20", "\"Ghost\""}},
    {"scene name too long", [](json& m, json&) { addScene(m, "say " + shopName + "s|Hi"); }, {"line 1", "longer than 30"}},
    {"object outside the map", [](json& m, json&) { objectNamed(m, 1)["x"] = 96; }, {"Elder", "outside"}},
    {"object above the map", [](json& m, json&) { objectNamed(m, 4)["y"] = -0.5; }, {"id 4", "outside"}},
    {"teleport target too long", [](json& m, json&) { property(objectNamed(m, 3), "target")["value"] = std::string(35, 'c'); }, {"id 3", "longer than 51"}},
    {"teleport target a path", [](json& m, json&) { property(objectNamed(m, 3), "target")["value"] = "./data/areas/cave1.dat"; }, {"id 3", "target"}},
    {"target column as text", [](json& m, json&) { property(objectNamed(m, 3), "targetCol") = prop("targetCol", "string", "3"); }, {"id 3", "targetCol", "int"}},
    {"chest without quantity", [](json& m, json&) { eraseProperty(objectNamed(m, 4), "quantity"); }, {"id 4", "quantity"}},
    {"two chests with one id", [](json& m, json&) { json copy = objectNamed(m, 4); copy["id"] = 9; m["layers"][2]["objects"].push_back(copy); }, {"village.tmj", "chestId 12"}},
    {"zone off the tile edges", [](json& m, json&) { objectNamed(m, 5)["width"] = 60; }, {"meadow", "tile edge"}},
    {"zone beyond the map", [](json& m, json&) { objectNamed(m, 5)["height"] = 96; }, {"meadow", "outside"}},
    {"zone groups not numbers", [](json& m, json&) { property(objectNamed(m, 5), "groups")["value"] = "1,x"; }, {"meadow", "groups"}},
    {"gate off the tile edges", [](json& m, json&) { addGate(m, 8, 16, 16, 16, 2); }, {"rock fall", "gate's left", "tile edge"}},
    {"gate beyond the map", [](json& m, json&) { addGate(m, 80, 16, 32, 16, 2); }, {"rock fall", "outside"}},
    {"gate open from the start", [](json& m, json&) { addGate(m, 16, 16, 16, 16, 0); }, {"rock fall", "openStage", "at least 1"}},
    {"gate without its stage", [](json& m, json&) { addGate(m, 16, 16, 16, 16, 1); eraseProperty(m["layers"][2]["objects"].back(), "openStage"); }, {"rock fall", "openStage"}},
    {"shop items empty", [](json& m, json&) { property(objectNamed(m, 2), "items")["value"] = ""; }, {"id 2", "items"}},
    {"second save point", [](json& m, json&) { json copy = objectNamed(m, 6); copy["id"] = 10; m["layers"][2]["objects"].push_back(copy); }, {"id 10", "second save"}},
    {"three tile layers", [](json& m, json&) { m["layers"].push_back(m["layers"][0]); }, {"village.tmj", "3 tile layers"}},
    {"no tile layer", [](json& m, json&) { m["layers"].erase(0); m["layers"].erase(0); }, {"village.tmj", "no tile layer"}},
    {"layer of the wrong size", [](json& m, json&) { m["layers"][1]["data"].erase(0); }, {"\"over\"", "29 tiles"}},
    {"compressed layer", [](json& m, json&) { m["layers"][0]["encoding"] = "base64"; }, {"\"ground\"", "CSV"}},
    {"tiles of 32 pixels", [](json& m, json&) { m["tilewidth"] = 32; }, {"village.tmj", "16x16"}},
    {"infinite map", [](json& m, json&) { m["infinite"] = true; }, {"village.tmj", "infinite"}},
    {"isometric map", [](json& m, json&) { m["orientation"] = "isometric"; }, {"village.tmj", "orthogonal"}},
    {"tile beyond the tileset", [](json& m, json&) { m["layers"][1]["data"][3] = 5; }, {"\"over\" at (3, 0)", "no tileset"}},
    {"tile flag as text", [](json&, json& t) { t["tiles"][0]["properties"][0] = prop("wallDown", "string", "yes"); }, {"tiles.tsj", "tile 0", "wallDown", "bool"}},
    {"unused tile's flag as int", [](json&, json& t) { t["tiles"][1]["properties"][0] = prop("transparent", "int", 1); }, {"tiles.tsj", "tile 3", "transparent"}},
    {"tileset picture missing", [](json&, json& t) { t["image"] = "missing.bmp"; }, {"tiles.tsj", "missing.bmp"}},
    {"tileset picture too small", [](json&, json& t) { t["tilecount"] = 6; }, {"tiles.tsj", "too small"}},
    {"tileset of 8 pixel tiles", [](json&, json& t) { t["tilewidth"] = 8; }, {"tiles.tsj", "16x16"}},
    {"tileset columns at the top of the range", [](json&, json& t) { t["columns"] = 2147483647; }, {"tiles.tsj", "\"columns\" is 2147483647"}},
    {"tileset columns zero", [](json&, json& t) { t["columns"] = 0; }, {"tiles.tsj", "\"columns\" is 0"}},
    {"tileset margin of two thousand million", [](json&, json& t) { t["margin"] = 2000000000; }, {"tiles.tsj", "\"margin\" is 2000000000"}},
    {"tileset spacing negative", [](json&, json& t) { t["spacing"] = -16; }, {"tiles.tsj", "\"spacing\" is -16"}},
    {"tileset margin as a fraction", [](json&, json& t) { t["margin"] = 1.5; }, {"tiles.tsj", "\"margin\"", "whole number"}},
    {"tile count beyond 32 bits", [](json&, json& t) { t["tilecount"] = 4294967300LL; }, {"tiles.tsj", "\"tilecount\" is too large"}},
    {"map width beyond 64 bits signed", [](json& m, json&) { m["width"] = 18446744073709551615ULL; }, {"village.tmj", "\"width\" is too large"}},
};

// Takes the scratch folder and compile from Mapc and adds the table row as parameter.
class MapcErrors : public Mapc, public testing::WithParamInterface<BadMap> {};

TEST_P(MapcErrors, NameTheFileAndObjectAndWriteNothing) {
    const BadMap& bad = GetParam();
    // Fresh documents for each row, so one row's damage cannot reach the next.
    json m = mapJson(), t = tilesetJson();
    bad.spoil(m, t);
    EXPECT_EQ(1, compile(m, t));
    std::string message = errors.str();
    for (const std::string& mention : bad.mentions)
        EXPECT_NE(std::string::npos, message.find(mention)) << "\"" << mention << "\" not in: " << message;
    // Bad input must leave neither file behind, also when the fault lies in something that
    // concerns just one of them, such as an object of the area file.
    EXPECT_FALSE(fs::exists(mapFile()));
    EXPECT_FALSE(fs::exists(areaFile()));
}

// GoogleTest finds this by the type of its argument and uses it to show a row by its name; without
// it the row would be printed as raw bytes.
void PrintTo(const BadMap& c, std::ostream* out) { *out << casenames::fromText(c.name); }

INSTANTIATE_TEST_SUITE_P(Table, MapcErrors, testing::ValuesIn(badMaps));

TEST_F(Mapc, SceneCompilesToTheRecordTheGameReads) {
    json m = mapJson();
    json& objects = m["layers"][2]["objects"];
    // The new list is built from a copy of the Elder before it replaces the old one, so the source
    // is not lost halfway. With the other objects gone, the sections before the scene are short or
    // empty.
    objects = json::array({objectNamed(m, 1)});  // the Elder alone
    // The script also covers the layout rules: a comment, a Windows line end, a blank line, spaces
    // around a command, a direction as number and as word, and a last line without a line end.
    // Just the 17 commands may reach the file.
    addScene(m,
             "# the elder's welcome\r\n"
             "say Elder|Thank you, travellers!|Really.\n"
             "walk Elder|3|32|2\n"
             "walk Elder|left|16|4\n"
             "  message 320|240|1|The ground\\ntrembles...  \n"
             "\n"
             "battle 50|./data/music/battle.mid\n"
             "advance\n"
             "give 1|3\n"
             "wait 60\n"
             "freeze\n"
             "unfreeze\n"
             "music ./data/music/x.mid\n"
             "areamusic\n"
             "volume 100|50|1\n"
             "fadeout\n"
             "fadein\n"
             "endgame\n"
             "advance");
    ASSERT_EQ(0, compile(m, tilesetJson())) << errors.str();
    PACKFILE* f = pack_fopen(areaFile().string().c_str(), "r");
    ASSERT_NE(nullptr, f);
    readText(f);
    readInt(f);
    for (const char* empty : {"MAREA", "TELEPORT"}) {
        EXPECT_EQ(empty, readText(f));
        EXPECT_EQ(0, readInt(f));
    }
    EXPECT_EQ("NPC", readText(f));
    // Number fields are read as text too, which works because a field is stored as text whatever
    // it holds.
    for (int i = 0; i < 6; ++i) readText(f);  // count, wanders, col, row, sprite, name
    for (int lines = readInt(f); lines > 0; --lines) readText(f);
    for (const char* empty : {"SHOP", "TREASURE"}) {
        EXPECT_EQ(empty, readText(f));
        EXPECT_EQ(0, readInt(f));
    }
    EXPECT_EQ("SEQUENCE", readText(f));
    EXPECT_EQ(1, readInt(f));
    Sequence scene;
    // The keyword and the count are already taken, so the game's reader starts at the first field
    // of the scene. Reaching the end of the file right after it shows that writer and reader agree
    // on the number of fields of each command.
    scene.read(f);
    EXPECT_TRUE(pack_feof(f));
    pack_fclose(f);

    EXPECT_EQ(0, scene.triggerKind);
    EXPECT_EQ("Elder", scene.triggerName);
    // What each command must read back as. Fields a command does not use are expected as 0 or
    // empty text, and d is 0 throughout.
    struct Expected {
        int opcode, a, b, c;
        const char* name;
        const char* text;
    };
    // "say" is split at its first bar alone, so the later one stays in the text. The direction
    // "left" becomes 1. The message loses its outer spaces but keeps the backslash and n as two
    // characters.
    const Expected expected[] = {
        {2, 0, 0, 0, "Elder", "Thank you, travellers!|Really."},
        {1, 3, 32, 2, "Elder", ""},
        {1, 1, 16, 4, "Elder", ""},
        {3, 320, 240, 1, "", "The ground\\ntrembles..."},
        {4, 50, 0, 0, "", "./data/music/battle.mid"},
        {5, 0, 0, 0, "", ""},
        {8, 1, 3, 0, "", ""},
        {9, 60, 0, 0, "", ""},
        {10, 0, 0, 0, "", ""},
        {11, 0, 0, 0, "", ""},
        {12, 0, 0, 0, "", "./data/music/x.mid"},
        {13, 0, 0, 0, "", ""},
        {14, 100, 50, 1, "", ""},
        {15, 0, 0, 0, "", ""},
        {16, 0, 0, 0, "", ""},
        {17, 0, 0, 0, "", ""},  // no fields: the command after it reads whole
        {5, 0, 0, 0, "", ""},
    };
    // Must stop the test when the sizes differ, because the loop below indexes the commands by the
    // length of the expected table.
    ASSERT_EQ(std::size(expected), scene.commands.size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const SequenceCommand& c = scene.commands[i];
        EXPECT_EQ(expected[i].opcode, c.opcode);
        EXPECT_EQ(expected[i].a, c.a);
        EXPECT_EQ(expected[i].b, c.b);
        EXPECT_EQ(expected[i].c, c.c);
        EXPECT_EQ(0, c.d);
        EXPECT_EQ(expected[i].name, c.name);
        EXPECT_EQ(expected[i].text, c.text);
    }
}

// The gates are put in as pixels and read back as inclusive tile edges: x 32 with width 32 gives
// columns 2 to (32 + 32) / 16 - 1 = 3, and y 16 with height 16 gives row 1 alone.
TEST_F(Mapc, GatesAreWrittenBeforeTheSavePoint) {
    json m = mapJson();
    addGate(m, 32, 16, 32, 16, 2);
    addGate(m, 0, 64, 16, 16, 3);
    ASSERT_EQ(0, compile(m, tilesetJson())) << errors.str();
    PACKFILE* f = pack_fopen(areaFile().string().c_str(), "r");
    ASSERT_NE(nullptr, f);
    std::string keyword;
    // Skips over the fields of the earlier sections without decoding them. It also stops at the
    // end of the file, so the check after it tells a missing section from a found one.
    while (!pack_feof(f) && (keyword = readText(f)) != "GATE") {
    }
    ASSERT_EQ("GATE", keyword);
    std::vector<int> gates;
    // One count and two gates of five numbers each make 11.
    for (int i = 0; i < 11; ++i) gates.push_back(readInt(f));
    EXPECT_EQ((std::vector<int>{2, 2, 1, 3, 1, 2, 0, 4, 0, 4, 3}), gates);  // count, l, t, r, b, stage
    EXPECT_EQ("SAVE", readText(f));
    pack_fclose(f);
}

// A shopkeeper counts as a person both as trigger and as speaker, and a name of exactly 30
// characters is accepted in both places.
TEST_F(Mapc, SceneMayNameAShopkeeper) {
    json m = mapJson();
    addScene(m, "say " + shopName + "|Come back soon!", shopName);
    EXPECT_EQ(0, compile(m, tilesetJson())) << errors.str();
}

TEST_F(Mapc, BrokenJsonIsReportedWithItsFile) {
    // Written by hand because compile takes a parsed document and so cannot produce text that
    // breaks off in the middle.
    std::ofstream(root / "src" / "village.tmj") << "{\"width\": 6,";
    std::ofstream(root / "src" / "tiles.tsj") << tilesetJson().dump();
    EXPECT_EQ(1, runMapCompiler({(root / "src" / "village.tmj").string(), (root / "data").string(),
                                 "--image-dir", (root / "art").string()},
                                errors));
    EXPECT_NE(std::string::npos, errors.str().find("village.tmj: not valid JSON")) << errors.str();
}

// A bad command line returns 2, apart from the 1 for bad input. The lines are, in order: no
// arguments, no image folder, no output folder, a depth other than 24 or 32, and an unknown
// option.
TEST_F(Mapc, BadCommandLinesShowTheUsage) {
    const std::vector<std::vector<std::string>> lines = {
        {},
        {"a.tmj", "data"},
        {"a.tmj", "--image-dir", "art"},
        {"a.tmj", "data", "--image-dir", "art", "--depth", "16"},
        {"a.tmj", "data", "--image-dir", "art", "--colour"},
    };
    for (const auto& line : lines) {
        errors.str("");
        EXPECT_EQ(2, runMapCompiler(line, errors));
        EXPECT_NE(std::string::npos, errors.str().find("usage: mapc")) << errors.str();
    }
}

}  // namespace

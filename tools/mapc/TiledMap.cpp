/*
 * Turns a Tiled JSON map and its tilesets into a TiledMap, refusing with a MapcError what the
 * compiler does not support, such as infinite maps or tiles of another size. readTiledMap() parses
 * the file, checks the map's shape and size, then reads the tilesets and last the layers, whose
 * tile counts are checked against that size. External tilesets go through the same JSON reader as
 * the map. Each tileset and object carries the name of its file in its messages, so a later error
 * can still point to its source.
 */
#include "tools/mapc/TiledMap.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "tools/mapc/MapcError.h"

namespace {

using nlohmann::json;

// Parse errors are rethrown as MapcError with the path in front, since the library's own message
// does not know which file the text came from.
json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw MapcError(path.string() + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        throw MapcError(path.string() + ": not valid JSON (" + e.what() + ")");
    }
}

int requireInt(const json& object, const char* key, const std::string& context) {
    // Both signed and unsigned integers pass is_number_integer, but 16.0 does not. The contains
    // test must come first, because reading a missing key of a const json with [] is undefined.
    if (!object.contains(key) || !object[key].is_number_integer())
        throw MapcError(context + ": \"" + key + "\" is missing or not a whole number");
    const json& value = object[key];
    // Unsigned first: a number above the signed 64-bit range is stored unsigned.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > INT_MAX
                                   : value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX)
        throw MapcError(context + ": \"" + key + "\" is too large");
    return value.get<int>();
}

// A tileset's numbers are kept to what a picture can hold, so that no
// product of them overflows: no picture is wider or taller than this.
constexpr int maxPictureSide = 1 << 16;

// Both ends are allowed. The value is handed back so that a check can wrap the read in one
// expression.
int inRange(int value, const char* key, int low, int high, const std::string& context) {
    if (value < low || value > high)
        throw MapcError(context + ": \"" + key + "\" is " + std::to_string(value) + ", outside " +
                        std::to_string(low) + ".." + std::to_string(high));
    return value;
}

// Only an absent key gives 0; a key with a wrong value is still an error.
int optionalInt(const json& object, const char* key, const std::string& context) {
    return object.contains(key) ? requireInt(object, key, context) : 0;
}

void requireTileSize(const json& object, const std::string& context) {
    int w = requireInt(object, "tilewidth", context), h = requireInt(object, "tileheight", context);
    if (w != tiledTileSize || h != tiledTileSize)
        throw MapcError(context + ": tiles are " + std::to_string(w) + "x" + std::to_string(h) +
                        ", the game's are 16x16");
}

TiledTileset readTileset(const json& entry, const std::filesystem::path& mapPath) {
    TiledTileset set;
    // firstgid belongs to the map's entry, not to the tileset's own file, so it is read from entry
    // before body may be replaced.
    set.firstGid = static_cast<std::uint32_t>(requireInt(entry, "firstgid", mapPath.string() + ": tileset"));
    // An embedded tileset has its data in the entry itself. An external one replaces body with its
    // own file, and from then on messages name that file.
    json body = entry;
    set.file = mapPath.string();
    if (entry.contains("source")) {
        // The source is relative to the map's folder, not to the working directory; an absolute
        // path replaces the folder.
        std::filesystem::path source = mapPath.parent_path() / entry["source"].get<std::string>();
        set.file = source.string();
        body = readJson(source);
    }
    std::string context = set.file + ": tileset";
    requireTileSize(body, context);
    set.tileCount = inRange(requireInt(body, "tilecount", context), "tilecount", 0, maxPictureSide * 16, context);
    // At least 1, because tilePixels() divides the tile id by the columns.
    set.columns = inRange(requireInt(body, "columns", context), "columns", 1, maxPictureSide, context);
    set.margin = inRange(optionalInt(body, "margin", context), "margin", 0, maxPictureSide, context);
    set.spacing = inRange(optionalInt(body, "spacing", context), "spacing", 0, maxPictureSide, context);
    if (!body.contains("image") || !body["image"].is_string())
        throw MapcError(context + ": no \"image\" (one picture per tileset is needed)");
    // Only the file name is kept: "../art/town.bmp" becomes "town.bmp", which is then looked up in
    // the image folder. Tilesets whose pictures share a file name therefore share the picture.
    set.image = std::filesystem::path(body["image"].get<std::string>()).filename().string();
    for (const json& tile : body.value("tiles", json::array())) {
        int id = requireInt(tile, "id", context);
        // A listed tile without properties gets an empty set, while an unlisted tile has no entry
        // at all. If an id is listed twice, emplace keeps the first.
        set.tiles.emplace(id, TiledProperties(tile.value("properties", json()),
                                              set.file + ": tile " + std::to_string(id)));
    }
    return set;
}

std::vector<std::uint32_t> readLayerData(const json& layer, int count, const std::string& context) {
    if (layer.contains("encoding") && layer["encoding"] != "csv")
        throw MapcError(context + ": layer data is " + layer["encoding"].get<std::string>() +
                        "; save the map with the CSV tile layer format");
    if (!layer.contains("data") || !layer["data"].is_array())
        throw MapcError(context + ": no tile data");
    std::vector<std::uint32_t> gids;
    for (const json& v : layer["data"]) {
        // Negative numbers and fractions are refused here. Gids are unsigned because the flip bits
        // reach up to the top bit, which a 32-bit int could not hold as a positive number.
        if (!v.is_number_unsigned()) throw MapcError(context + ": a tile is not a number");
        gids.push_back(v.get<std::uint32_t>());
    }
    // After this check gids[y * width + x] exists for each tile of the map.
    if (static_cast<int>(gids.size()) != count)
        throw MapcError(context + ": " + std::to_string(gids.size()) + " tiles, the map has " +
                        std::to_string(count));
    return gids;
}

TiledObject readObject(const json& o, const std::string& file) {
    TiledObject object;
    object.id = o.value("id", 0);
    object.name = o.value("name", std::string());
    object.type = o.value("type", std::string());
    if (object.type.empty()) object.type = o.value("class", std::string());
    object.x = o.value("x", 0.0);
    object.y = o.value("y", 0.0);
    object.width = o.value("width", 0.0);
    object.height = o.value("height", 0.0);
    // Built after the type has been settled and before the properties, which take it for their own
    // errors. It reads like: town.tmj: object "Ann" (id 7, sequence).
    object.context = file + ": object \"" + object.name + "\" (id " + std::to_string(object.id) +
                     (object.type.empty() ? "" : ", " + object.type) + ")";
    object.properties = TiledProperties(o.value("properties", json()), object.context);
    return object;
}

// Groups are flattened: their layers count in the order they are drawn.
void readLayers(const json& layers, TiledMap& map) {
    // A group calls this again with the same map, so its layers are added at the group's place: A,
    // group(B, C), D gives A, B, C, D. Layers of other types, such as image layers, are passed
    // over without an error.
    for (const json& layer : layers) {
        std::string type = layer.value("type", std::string());
        std::string context = map.file + ": layer \"" + layer.value("name", std::string()) + "\"";
        if (type == "group") {
            readLayers(layer.value("layers", json::array()), map);
        } else if (type == "tilelayer") {
            map.tileLayers.push_back({layer.value("name", std::string()),
                                      readLayerData(layer, map.width * map.height, context)});
        } else if (type == "objectgroup") {
            for (const json& o : layer.value("objects", json::array()))
                map.objects.push_back(readObject(o, map.file));
        }
    }
}

}  // namespace

TiledMap readTiledMap(const std::filesystem::path& path) {
    json root = readJson(path);
    TiledMap map;
    map.file = path.string();
    std::string context = map.file + ": map";
    // A missing orientation reads as an empty string and is refused too.
    if (root.value("orientation", std::string()) != "orthogonal")
        throw MapcError(context + ": only orthogonal maps are supported");
    if (root.value("infinite", false)) throw MapcError(context + ": infinite maps are not supported");
    requireTileSize(root, context);
    map.width = requireInt(root, "width", context);
    map.height = requireInt(root, "height", context);
    // The upper limit also keeps width * height within an int: 2048 * 2048 is 4194304.
    if (map.width < 1 || map.height < 1 || map.width > 2048 || map.height > 2048)
        throw MapcError(context + ": a size of " + std::to_string(map.width) + "x" +
                        std::to_string(map.height) + " tiles is outside 1..2048");
    map.properties = TiledProperties(root.value("properties", json()), context);
    for (const json& entry : root.value("tilesets", json::array()))
        map.tilesets.push_back(readTileset(entry, path));
    // Must come after the width and height are set, as readLayers() multiplies them to get the
    // expected tile count.
    readLayers(root.value("layers", json::array()), map);
    return map;
}

/*
 * Turns the tile layers of a Tiled map into numbered block records, their graphics and layers of
 * cells holding those numbers. buildMapFile sets up the empty record 0, then passes each cell's
 * gid to one TileRecords, which adds a record the first time a gid appears and returns the known
 * number afterwards. Blocks and graphics grow together, so a record's number is also the index of
 * its graphic.
 */
#include "tools/mapc/MapBuilder.h"

#include <map>

#include "tools/mapc/MapcError.h"

namespace {

constexpr int maxRecords = 32767;  // record numbers are 16-bit cells

// Holds references to the caller's content, map and pictures, so it must not outlive them. The
// gids are remembered with their flip bits, which gives a flipped tile its own record and graphic.
struct TileRecords {
    MapFileContent& content;
    const TiledMap& map;
    const TilesetPictures& pictures;
    std::map<std::uint32_t, int> recordOfGid;

    int recordFor(std::uint32_t gid, const std::string& where) {
        // A gid with nothing left after removing the flip bits is an empty cell.
        if ((gid & ~flipBits) == 0) return 0;
        auto known = recordOfGid.find(gid);
        if (known != recordOfGid.end()) return known->second;
        const TiledTileset& set = pictures.tilesetOf(gid, where);
        // Tile properties are stored by position within the tileset: gid 105 in a set starting at
        // 101 is tile 4. Flip bits are removed first, so every flip of a tile gets the same flags.
        int id = static_cast<int>((gid & ~flipBits) - set.firstGid);
        auto tile = set.tiles.find(id);
        int number = static_cast<int>(content.blocks.size());
        // The next number is the current size, so 32766 is the highest handed out. With record 0
        // taken by the empty cell, that leaves 32766 different tiles.
        if (number >= maxRecords) throw MapcError(where + ": more than 32766 different tiles");
        BlockRecord record;
        record.background = number;
        record.flags = tile == set.tiles.end() ? 0 : tileFlags(tile->second);
        content.blocks.push_back(record);
        content.graphics.push_back(pictures.tilePixels(gid, where));
        recordOfGid.emplace(gid, number);
        return number;
    }
};

}  // namespace

int tileFlags(const TiledProperties& p) {
    return (p.flag("wallDown") ? BlockWallDown : 0) | (p.flag("wallLeft") ? BlockWallLeft : 0) |
           (p.flag("wallRight") ? BlockWallRight : 0) | (p.flag("wallUp") ? BlockWallUp : 0) |
           (p.flag("transparent") ? BlockTransparent : 0) | (p.flag("closedDoor") ? BlockClosedDoor : 0);
}

MapFileContent buildMapFile(const TiledMap& map, const TilesetPictures& pictures, int depth) {
    if (map.tileLayers.empty()) throw MapcError(map.file + ": map: no tile layer");
    // Also keeps the layer index used below within 0 and 1.
    if (map.tileLayers.size() > 2)
        throw MapcError(map.file + ": map: " + std::to_string(map.tileLayers.size()) +
                        " tile layers; the game has a ground layer and one layer over it");
    // Every tile's flags are checked, used on this map or not.
    for (const TiledTileset& set : map.tilesets)
        for (const auto& tile : set.tiles) tileFlags(tile.second);
    MapFileContent content;
    content.mapType = 1;
    content.blockDepth = depth;
    content.width = map.width;
    content.height = map.height;
    // The empty cell: a black graphic 0, transparent where drawn keyed.
    content.graphics.push_back(std::vector<int>(tiledTileSize * tiledTileSize, 0));
    // Must come before the first recordFor call, which numbers records by the size of blocks;
    // otherwise a real tile would get number 0 and read as empty.
    content.blocks.push_back(BlockRecord());
    content.blocks[0].flags = BlockTransparent;
    // Shared by both layers, so a tile used in each gets a single record.
    TileRecords records{content, map, pictures, {}};
    for (std::size_t layer = 0; layer < map.tileLayers.size(); ++layer) {
        const TiledTileLayer& tiles = map.tileLayers[layer];
        auto& cells = content.layers[layer];
        for (std::size_t i = 0; i < tiles.gids.size(); ++i) {
            // Gids run row by row: on a map 20 wide, index 45 is column 5, row 2.
            std::string where = map.file + ": layer \"" + tiles.name + "\" at (" +
                                std::to_string(i % map.width) + ", " + std::to_string(i / map.width) + ")";
            cells.push_back(static_cast<std::int16_t>(records.recordFor(tiles.gids[i], where)));
        }
    }
    return content;
}

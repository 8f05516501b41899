/*
 * Loads the picture of each tileset when constructed and checks that it has room for all the tiles
 * declared. After that, tilesetOf() finds the tileset of a gid and tilePixels() cuts the tile out
 * of its picture with the flips applied. Pictures and tilesets are matched by index, so the map
 * must outlive this object and its tileset list must not change.
 */
#include "tools/mapc/TilesetPictures.h"

#include <algorithm>

#include "tools/mapc/MapcError.h"

TilesetPictures::TilesetPictures(const TiledMap& map, const std::filesystem::path& imageDir)
    : map_(map) {
    for (const TiledTileset& set : map.tilesets) {
        std::string path = (imageDir / set.image).string();
        BITMAP* picture = load_bitmap(path.c_str(), nullptr);
        if (!picture)
            throw MapcError(set.file + ": cannot load the tileset picture " + path +
                            " (a BMP3 or PCX file is needed)");
        pictures_.emplace_back(picture);
        // In 64 bits: the reader keeps each number below 2^20, not their products.
        const long long columns = std::max(set.columns, 1), step = tiledTileSize + set.spacing;
        // Rounded up: 10 tiles in 4 columns need (10 + 3) / 4 = 3 rows.
        const long long rows = (set.tileCount + columns - 1) / columns;
        // Spacing lies only between tiles, so one is taken off: 4 columns with margin 1 and
        // spacing 2 need 2 + 4 * 18 - 2 = 72 pixels.
        const long long needW = 2LL * set.margin + columns * step - set.spacing;
        const long long needH = 2LL * set.margin + rows * step - set.spacing;
        if (set.columns < 1 || picture->w < needW || picture->h < needH)
            throw MapcError(set.file + ": the picture " + path + " is " + std::to_string(picture->w) +
                            "x" + std::to_string(picture->h) + ", too small for " +
                            std::to_string(set.tileCount) + " tiles in " +
                            std::to_string(set.columns) + " columns");
    }
}

const TiledTileset& TilesetPictures::tilesetOf(std::uint32_t gid, const std::string& where) const {
    std::uint32_t plain = gid & ~flipBits;
    const TiledTileset* best = nullptr;
    // Takes the highest firstGid not above the gid, whatever the order of the list. With tilesets
    // starting at 1 and 101, gid 105 is tile 4 of the second.
    for (const TiledTileset& set : map_.tilesets)
        if (set.firstGid <= plain && (!best || set.firstGid > best->firstGid)) best = &set;
    if (!best || plain - best->firstGid >= static_cast<std::uint32_t>(best->tileCount))
        throw MapcError(where + ": tile " + std::to_string(plain) + " belongs to no tileset");
    return *best;
}

std::vector<int> TilesetPictures::tilePixels(std::uint32_t gid, const std::string& where) const {
    const TiledTileset& set = tilesetOf(gid, where);
    BITMAP* picture = pictures_[&set - map_.tilesets.data()].get();
    int id = static_cast<int>((gid & ~flipBits) - set.firstGid);
    // With 4 columns, margin 1 and spacing 2, tile 5 is in column 1 and row 1, so left and top are
    // both 1 + 18 = 19. The constructor's size check keeps these inside the picture.
    int left = set.margin + (id % set.columns) * (tiledTileSize + set.spacing);
    int top = set.margin + (id / set.columns) * (tiledTileSize + set.spacing);
    int depth = bitmap_color_depth(picture);
    const int last = tiledTileSize - 1;
    std::vector<int> pixels;
    // Tiled swaps the axes first, then mirrors horizontally and vertically.
    for (int y = 0; y < tiledTileSize; ++y)
        for (int x = 0; x < tiledTileSize; ++x) {
            // Works back from the target pixel to its source, so the mirrors are undone before the
            // axes are swapped. With horizontal and diagonal set, target (0, 0) becomes (15, 0)
            // and then (0, 15), a quarter turn clockwise.
            int u = (gid & flipHorizontal) ? last - x : x;
            int v = (gid & flipVertical) ? last - y : y;
            if (gid & flipDiagonal) std::swap(u, v);
            int c = getpixel(picture, left + u, top + v);
            pixels.push_back(getr_depth(depth, c) * 65536 + getg_depth(depth, c) * 256 +
                             getb_depth(depth, c));
        }
    return pixels;
}

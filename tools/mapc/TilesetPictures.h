#pragma once

#include <allegro.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "tools/mapc/TiledMap.h"

// Tiled keeps a tile's flips in the top bits of its gid.
constexpr std::uint32_t flipHorizontal = 0x80000000u;
constexpr std::uint32_t flipVertical = 0x40000000u;
constexpr std::uint32_t flipDiagonal = 0x20000000u;
constexpr std::uint32_t flipBits = 0xF0000000u;  // includes the hexagonal rotation bit

// The tileset pictures of a map, found by file name in the image folder.
class TilesetPictures {
public:
    TilesetPictures(const TiledMap& map, const std::filesystem::path& imageDir);
    TilesetPictures(const TilesetPictures&) = delete;
    TilesetPictures& operator=(const TilesetPictures&) = delete;

    // The tileset a gid belongs to; an error (naming where) for none.
    const TiledTileset& tilesetOf(std::uint32_t gid, const std::string& where) const;
    // 16 x 16 pixels, r * 65536 + g * 256 + b, row by row, flips applied.
    std::vector<int> tilePixels(std::uint32_t gid, const std::string& where) const;

private:
    struct PictureDeleter {
        void operator()(BITMAP* picture) const { destroy_bitmap(picture); }
    };
    const TiledMap& map_;
    // Owned through unique_ptr: a constructor that throws still frees them.
    std::vector<std::unique_ptr<BITMAP, PictureDeleter>> pictures_;  // one per tileset
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/mapc/TiledProperties.h"

// The parts of a Tiled JSON map (and its tilesets) that the compiler uses.
struct TiledTileset {
    std::string file;  // where it was defined, for messages
    std::uint32_t firstGid = 1;
    int tileCount = 0, columns = 0, margin = 0, spacing = 0;
    std::string image;  // file name of the picture
    std::map<int, TiledProperties> tiles;  // by tile id; tiles without properties absent
};

struct TiledTileLayer {
    std::string name;
    std::vector<std::uint32_t> gids;  // row by row, flip bits included
};

struct TiledObject {
    int id = 0;
    std::string name;
    std::string type;  // "type", or "class" in newer Tiled files
    double x = 0, y = 0, width = 0, height = 0;
    TiledProperties properties;
    std::string context;  // file and object, for messages
};

struct TiledMap {
    std::string file;
    int width = 0, height = 0;  // in tiles
    TiledProperties properties;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledTileLayer> tileLayers;  // in drawing order
    std::vector<TiledObject> objects;  // object layers in order, objects in file order
};

constexpr int tiledTileSize = 16;

// Reads a .tmj map and the external .tsj tilesets it names (relative to it).
TiledMap readTiledMap(const std::filesystem::path& path);

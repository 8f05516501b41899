#pragma once

#include <allegro.h>

#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/TileMap.h"
#include "game/world/TileMapWriter.h"

// Small maps for the loader and drawing tests. Pictures are drawn from eight
// colours whose components are 0 or 255, exact in every depth, magenta only
// for index 0; pixel value v
// is palette index v of the 8-bit form and colourOf(v) of the others.
namespace mapfixture {

inline int colourOf(int index) {
    if (index == 0) return 0xFF00FF;  // index 0 is the mask colour
    if (index == 5) return 0x000000;  // not magenta: that is index 0's alone
    return ((index & 4) ? 0xFF0000 : 0) | ((index & 2) ? 0x00FF00 : 0) | ((index & 1) ? 0xFF : 0);
}

inline std::vector<unsigned char> palette() {
    std::vector<unsigned char> bytes(768, 0);
    for (int i = 1; i < 8; ++i) {
        int c = colourOf(i);
        bytes[3 * i] = static_cast<unsigned char>(c >> 16);
        bytes[3 * i + 1] = static_cast<unsigned char>(c >> 8);
        bytes[3 * i + 2] = static_cast<unsigned char>(c);
    }
    bytes[3 * 9] = 10;  // an entry that only the 6-bit palette check looks at
    bytes[3 * 9 + 1] = 131;
    bytes[3 * 9 + 2] = 255;
    return bytes;
}

// Graphic n of a w x h block: a pattern no two graphics share, with index 0
// pixels in every graphic but the first.
inline std::vector<int> pattern(int n, int w, int h) {
    std::vector<int> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back((x * 3 + y * 5 + n * 7) % 8 | (n == 0 ? 1 : 0));
    return pixels;
}

inline BlockRecord record(int background, int flags) {
    BlockRecord b;
    b.background = background;
    b.flags = flags;
    return b;
}

// A 5 x 4 map of 4 x 3 blocks: four block records, two animations, layers
// 0, 1 and 3 with repeats (for runs) and animated cells.
inline MapFileContent smallMap(int type, int depth, bool littleEndian) {
    MapFileContent c;
    c.mapType = type;
    c.blockDepth = depth;
    c.littleEndian = littleEndian;
    c.width = 5;
    c.height = 4;
    c.blockWidth = 4;
    c.blockHeight = 3;
    c.recordSize = type % 2 ? 40 : 32;
    c.palette = palette();
    for (int n = 0; n < 3; ++n) {
        std::vector<int> indices = pattern(n, c.blockWidth, c.blockHeight);
        std::vector<int> pixels;
        for (int v : indices) pixels.push_back(depth == 8 ? v : colourOf(v));
        c.graphics.push_back(pixels);
    }
    c.blocks = {record(0, 0), record(1, BlockWallDown | BlockWallUp), record(2, BlockTransparent),
                record(1, BlockWallLeft | BlockWallRight | BlockTransparent)};
    c.blocks[1].foreground[0] = 2;
    c.blocks[2].user1 = -70000;
    c.blocks[2].user2 = 123456;
    c.blocks[2].user3 = -300;
    c.blocks[3].user4 = 999;
    c.blocks[3].user5 = 5;
    c.blocks[3].user6 = 6;
    c.blocks[3].user7 = 250;
    c.frames = {3, 1, 2, 0};
    MapAnimation first;  // stored type 7: becomes 6, starts on its last frame
    first.type = 7;
    first.delay = 4;
    first.firstFrame = 0;
    first.endFrame = 3;
    MapAnimation second;  // stored type 8: becomes 5, starts on its first frame
    second.type = 8;
    second.delay = 9;
    second.firstFrame = 1;
    second.endFrame = 4;
    second.currentFrame = 3;
    c.animations = {first, second};
    c.layers[0] = {0, 0, 0, 1, 1,  2, 3, 2, 3, 2,  -1, -1, -2, 0, 0,  1, 1, 1, 1, 1};
    c.layers[1] = {0, 1, 2, 3, 0,  0, 1, 2, 3, 0,  -2, -2, -2, -2, -2,  3, 2, 1, 0, -1};
    c.layers[3] = {3, 3, 3, 3, 3,  3, 3, 3, 3, 3,  3, 3, 3, 3, 3,  3, 3, 3, 3, 3};
    return c;
}

// Unique per process: ctest runs the tests of one program side by side.
inline std::string tempPath(const std::string& name) {
    return testing::TempDir() + "fm_" + std::to_string(getpid()) + "_" + name;
}

// Writes the content and loads it into map; returns load's result.
inline int writeAndLoad(TileMap& map, const MapFileContent& content, const std::string& name,
                        bool packed = false) {
    std::string path = tempPath(name);
    EXPECT_TRUE(writeMapFile(path.c_str(), content, packed));
    int result = map.load(path.c_str());
    std::remove(path.c_str());
    return result;
}

inline int loadBytes(TileMap& map, const std::vector<unsigned char>& bytes, const std::string& name) {
    std::string path = tempPath(name);
    EXPECT_TRUE(writeMapBytes(path.c_str(), bytes, false));
    int result = map.load(path.c_str());
    std::remove(path.c_str());
    return result;
}

inline std::vector<MapFileChunk> chunksOf(const MapFileContent& content) {
    std::vector<MapFileChunk> chunks;
    EXPECT_TRUE(mapFileChunks(content, chunks));
    return chunks;
}

inline MapFileChunk* findChunk(std::vector<MapFileChunk>& chunks, const std::string& id) {
    for (auto& chunk : chunks)
        if (chunk.id == id) return &chunk;
    return nullptr;
}

inline void setBig16(std::vector<unsigned char>& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<unsigned char>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<unsigned char>(value & 0xFF);
}

// Signed 16-bit numbers, big-endian, for hand-made layer chunks.
inline std::vector<unsigned char> big16s(std::initializer_list<int> values) {
    std::vector<unsigned char> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    return bytes;
}

}  // namespace mapfixture

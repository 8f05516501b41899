#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/TileMap.h"

// Writes map files that TileMap::load reads: the map compiler's output and
// the fixtures of the tests. The content is given decoded (record numbers,
// graphic numbers, frame positions, colours); the writer applies the map
// type's encodings and the byte order.
struct MapFileContent {
    int versionHigh = 1, versionLow = 0;
    bool littleEndian = false;
    int mapType = 1;
    int width = 0, height = 0;
    int blockWidth = 16, blockHeight = 16;
    int blockDepth = 24;
    int recordSize = 32;  // stride of the block records; bytes past 32 are zero
    int headerSize = 36;  // 28 (no steps), 36 (steps, staggers) or 38 (+ click mask)
    int gapX = 0, gapY = 0;  // 0: the block size
    int staggerX = 0, staggerY = 0;
    int clickMask = 0;
    std::vector<unsigned char> palette;  // 768 bytes, or empty for no palette chunk
    // Graphic numbers in background/foreground; images are ignored.
    std::vector<BlockRecord> blocks;
    // animations[0] is animation 1 (cell -1), stored nearest the chunk's end.
    // The type is the stored one; frame fields are frame list positions.
    std::vector<MapAnimation> animations;
    std::vector<int> frames;  // block record numbers
    // Pixels row by row: palette indices at depth 8, else r * 65536 + g * 256 + b.
    std::vector<std::vector<int>> graphics;
    std::vector<std::vector<int>> graphics8;  // optional 8-bit copies (AGFX)
    std::vector<std::int16_t> layers[mapLayerCount];  // empty = absent
};

struct MapFileChunk {
    std::string id;  // four characters
    std::vector<unsigned char> data;
};

// The chunks of a map file in the order the compiler writes them. False if
// the content cannot be stored (a type-0 offset beyond 16 bits, a layer of
// the wrong size, an unknown depth).
bool mapFileChunks(const MapFileContent& content, std::vector<MapFileChunk>& chunks);
// The "FORM" container around the chunks.
std::vector<unsigned char> mapFileBytes(const std::vector<MapFileChunk>& chunks);
// packed: Allegro's packed file format ("wp"), else plain bytes.
bool writeMapBytes(const char* path, const std::vector<unsigned char>& bytes, bool packed);
bool writeMapFile(const char* path, const MapFileContent& content, bool packed);

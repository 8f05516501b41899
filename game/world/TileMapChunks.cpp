// Decoding the chunks of a map file into the TileMap.
#include <climits>
#include <cstdint>
#include <cstring>

#include "game/world/MapBytes.h"
#include "game/world/TileMap.h"

namespace {

// Limits that keep a corrupt header from asking for absurd allocations; a
// real map is far smaller (the game's largest are about 100 x 100 blocks).
constexpr long maxCells = 1L << 22;
constexpr int maxBlockSide = 1024;
constexpr int recordBytesRead = 32;
constexpr int animationRecordBytes = 16;

bool isKnownDepth(int depth) {
    return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

// A type-0 frame position is a byte offset counted from the chunk's end.
int framePositionFromEnd(std::int32_t value, std::size_t chunkSize) {
    long long position = (static_cast<long long>(value) + static_cast<long long>(chunkSize)) / 4;
    if (position < -1 || position > 0x7FFFFFFF) return -1;
    return static_cast<int>(position);
}

}  // namespace

int TileMap::decodeHeader(const Chunk& chunk) {
    if (haveHeader_ || chunk.size < 24) return MapBadFile;
    const unsigned char* d = chunk.data;
    MapHeader h;
    h.versionHigh = d[0];
    h.versionLow = d[1];
    h.littleEndian = d[2] == 1;
    h.mapType = d[3];
    if (h.versionHigh > 1 || h.mapType > 3) return MapUnsupported;
    bool le = h.littleEndian;
    h.width = mapbytes::s16(d + 4, le);
    h.height = mapbytes::s16(d + 6, le);
    h.blockWidth = mapbytes::s16(d + 12, le);
    h.blockHeight = mapbytes::s16(d + 14, le);
    h.blockDepth = mapbytes::s16(d + 16, le);
    h.recordSize = mapbytes::s16(d + 18, le);
    h.recordCount = mapbytes::s16(d + 20, le);
    h.graphicCount = mapbytes::s16(d + 22, le);
    h.gapX = h.blockWidth;
    h.gapY = h.blockHeight;
    if (chunk.size > 28) {
        if (chunk.size < 36) return MapBadFile;
        h.gapX = mapbytes::s16(d + 28, le);
        h.gapY = mapbytes::s16(d + 30, le);
        h.staggerX = mapbytes::s16(d + 32, le);
        h.staggerY = mapbytes::s16(d + 34, le);
    }
    if (chunk.size > 36) {
        if (chunk.size < 38) return MapBadFile;
        h.clickMask = mapbytes::s16(d + 36, le);
    }
    bool sane = h.width > 0 && h.height > 0 && long(h.width) * h.height <= maxCells &&
                h.blockWidth > 0 && h.blockWidth <= maxBlockSide && h.blockHeight > 0 &&
                h.blockHeight <= maxBlockSide && isKnownDepth(h.blockDepth) &&
                h.recordSize >= recordBytesRead && h.recordCount >= 0 && h.graphicCount >= 0 &&
                h.gapX > 0 && h.gapY > 0;
    if (!sane) return MapBadFile;
    header_ = h;
    haveHeader_ = true;
    return MapLoaded;
}

int TileMap::decodePalette(const Chunk& chunk) {
    if (chunk.size < sizeof paletteBytes_) return MapBadFile;
    std::memcpy(paletteBytes_, chunk.data, sizeof paletteBytes_);
    for (int i = 0; i < PAL_SIZE; ++i) {
        palette_[i].r = static_cast<unsigned char>(paletteBytes_[3 * i] >> 2);
        palette_[i].g = static_cast<unsigned char>(paletteBytes_[3 * i + 1] >> 2);
        palette_[i].b = static_cast<unsigned char>(paletteBytes_[3 * i + 2] >> 2);
        palette_[i].filler = 0;
    }
    return MapLoaded;
}

int TileMap::decodeBlocks(const Chunk& chunk) {
    if (!haveHeader_) return MapBadFile;
    const MapHeader& h = header_;
    if (static_cast<long long>(h.recordCount) * h.recordSize > static_cast<long long>(chunk.size))
        return MapBadFile;
    bool le = h.littleEndian;
    int graphicSize = graphicBytes(h.blockDepth);
    std::vector<BlockRecord> blocks(h.recordCount);
    for (int i = 0; i < h.recordCount; ++i) {
        const unsigned char* r = chunk.data + static_cast<std::size_t>(i) * h.recordSize;
        BlockRecord& b = blocks[i];
        b.background = mapbytes::s32(r, le);
        for (int f = 0; f < 3; ++f) b.foreground[f] = mapbytes::s32(r + 4 + 4 * f, le);
        if (h.mapType == 0) {
            // Type 0 names graphics by their byte offset in the graphics data.
            b.background /= graphicSize;
            for (int& f : b.foreground) f /= graphicSize;
        }
        b.user1 = mapbytes::s32(r + 16, le);
        b.user2 = mapbytes::s32(r + 20, le);
        b.user3 = mapbytes::s16(r + 24, le);
        b.user4 = mapbytes::s16(r + 26, le);
        b.user5 = r[28];
        b.user6 = r[29];
        b.user7 = r[30];
        b.flags = r[31];
    }
    blocks_.swap(blocks);
    return MapLoaded;
}

int TileMap::decodeAnimations(const Chunk& chunk) {
    if (!haveHeader_) return MapBadFile;
    // The records sit at the end, the end marker furthest from it; the scan
    // stops at the chunk's start when a file has no end marker.
    long marker = static_cast<long>(chunk.size) - animationRecordBytes;
    while (marker >= 0 && chunk.data[marker] != 0xFF) marker -= animationRecordBytes;
    if (marker < 0) return MapBadFile;
    const MapHeader& h = header_;
    bool le = h.littleEndian;
    std::vector<int> frames(static_cast<std::size_t>(marker / 4));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i] = mapbytes::s32(chunk.data + 4 * i, le);
        if (h.mapType == 0) frames[i] /= h.recordSize;
    }
    std::vector<MapAnimation> records;
    for (std::size_t at = static_cast<std::size_t>(marker); at < chunk.size;
         at += animationRecordBytes) {
        const unsigned char* r = chunk.data + at;
        MapAnimation a;
        a.type = r[0];
        a.delay = r[1];
        a.counter = r[2];
        a.user = r[3];
        std::int32_t fields[3] = {mapbytes::s32(r + 4, le), mapbytes::s32(r + 8, le),
                                  mapbytes::s32(r + 12, le)};
        int* targets[3] = {&a.currentFrame, &a.firstFrame, &a.endFrame};
        for (int f = 0; f < 3; ++f)
            *targets[f] = h.mapType == 0 ? framePositionFromEnd(fields[f], chunk.size) : fields[f];
        records.push_back(a);
    }
    frames_.swap(frames);
    animations_.swap(records);
    startAnimations();
    return MapLoaded;
}

// Animations never advance during play, so the starting frame is the one
// every animated cell shows.
void TileMap::startAnimations() {
    for (std::size_t i = animations_.size() - 1; i >= 1; --i) {
        MapAnimation& a = animations_[i];
        // An end frame at the bottom of the range has no frame before it; the
        // frame check after loading refuses such an animation.
        const int beforeEnd = a.endFrame == INT_MIN ? a.endFrame : a.endFrame - 1;
        int last = a.firstFrame != a.endFrame ? beforeEnd : a.firstFrame;
        switch (a.type) {
        case 8: a.type = 5; a.currentFrame = a.firstFrame; break;
        case 7: a.type = 6; a.currentFrame = last; break;
        case 9: a.type = 3; a.currentFrame = a.firstFrame; break;
        case 2:
        case 6: a.currentFrame = last; break;
        default: a.currentFrame = a.firstFrame; break;
        }
        a.counter = a.delay;
    }
}

int TileMap::decodeLayer(const Chunk& chunk, int layer) {
    if (!haveHeader_) return MapBadFile;
    const MapHeader& h = header_;
    std::size_t count = static_cast<std::size_t>(h.width) * h.height;
    std::vector<std::int16_t> cells(count, 0);
    if (h.mapType >= 2) {
        if (decodeRuns(chunk, cells) != MapLoaded) return MapBadFile;
    } else {
        if (chunk.size < count * 2) return MapBadFile;
        for (std::size_t i = 0; i < count; ++i) {
            int v = mapbytes::s16(chunk.data + 2 * i, h.littleEndian);
            // Type 0 cells are byte offsets: into the block records, or in
            // animation records (16 bytes) back from the end when negative.
            if (h.mapType == 0) v = v >= 0 ? v / h.recordSize : v / 16;
            cells[i] = static_cast<std::int16_t>(v);
        }
    }
    layers_[layer].swap(cells);
    hasLayer_[layer] = true;
    if (layer == 0) current_ = 0;
    return MapLoaded;
}

// Types 2 and 3: every row is a series of runs that must end exactly at the
// row's end; back references must point at cells already written.
int TileMap::decodeRuns(const Chunk& chunk, std::vector<std::int16_t>& cells) const {
    const MapHeader& h = header_;
    std::size_t pos = 0;
    auto next = [&](int& value) {
        if (pos + 2 > chunk.size) return false;
        value = mapbytes::s16(chunk.data + pos, h.littleEndian);
        pos += 2;
        return true;
    };
    long written = 0;
    for (int row = 0; row < h.height; ++row) {
        long rowEnd = static_cast<long>(row + 1) * h.width;
        while (written < rowEnd) {
            int count = 0, value = 0;
            if (!next(count)) return MapBadFile;
            long n = count < 0 ? -static_cast<long>(count) : count;
            if (written + n > rowEnd) return MapBadFile;
            if (count > 0) {
                for (long i = 0; i < n; ++i) {
                    if (!next(value)) return MapBadFile;
                    cells[written++] = static_cast<std::int16_t>(value);
                }
            } else if (count < 0) {
                if (!next(value)) return MapBadFile;
                if (h.mapType == 2) {
                    for (long i = 0; i < n; ++i) cells[written++] = static_cast<std::int16_t>(value);
                } else {
                    long source = written + value;
                    if (value >= 0 || source < 0) return MapBadFile;
                    for (long i = 0; i < n; ++i) cells[written++] = cells[source++];
                }
            }
        }
    }
    return MapLoaded;
}

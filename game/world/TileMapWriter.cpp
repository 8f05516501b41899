/*
 * Turns a MapFileContent into the bytes of a map file and saves them, as the counterpart of the
 * decoding in TileMap. mapFileChunks checks the content and encodes it chunk by chunk,
 * mapFileBytes wraps the chunks in one FORM container, and writeMapBytes puts the result on disk;
 * writeMapFile runs all three. Numbers inside most chunks follow the map's own byte order, but
 * chunk lengths and 15- and 16-bit pixels are big-endian. The map type decides how cells, graphics
 * and frames are numbered, so each encoder here must stay in step with its decoder.
 */
#include "game/world/TileMapWriter.h"

#include <allegro.h>

#include "game/world/MapBytes.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Collects a chunk's bytes in the order of the calls, with the byte order fixed once at
// construction so that one chunk cannot mix the two.
class ChunkBuilder {
public:
    explicit ChunkBuilder(bool littleEndian) : le_(littleEndian) {}
    void u8(int v) { bytes_.push_back(static_cast<unsigned char>(v)); }
    void s16(int v) {
        unsigned char b[2];
        mapbytes::put16(b, v, le_);
        bytes_.insert(bytes_.end(), b, b + 2);
    }
    void s32(std::int32_t v) {
        unsigned char b[4];
        mapbytes::put32(b, v, le_);
        bytes_.insert(bytes_.end(), b, b + 4);
    }
    void zeros(int n) { bytes_.insert(bytes_.end(), static_cast<std::size_t>(n), 0); }
    Bytes& bytes() { return bytes_; }

private:
    bool le_;
    Bytes bytes_;
};

bool fits16(long v) { return v >= -32768 && v <= 32767; }

// Must give the same size as TileMap::graphicBytes, because type 0 maps are written with offsets
// multiplied by it and read by dividing again. A 32 x 32 graphic at depth 15 or 16 takes 2048
// bytes.
int graphicSize(const MapFileContent& c, int depth) {
    return ((depth + 1) / 8) * c.blockWidth * c.blockHeight;
}

Bytes headerChunk(const MapFileContent& c) {
    ChunkBuilder out(c.littleEndian);
    out.u8(c.versionHigh);
    out.u8(c.versionLow);
    out.u8(c.littleEndian ? 1 : 0);
    out.u8(c.mapType);
    // The order is the file layout, with width at byte 4 and blockWidth at byte 12; the two zeros
    // fill bytes 8 to 11, which decodeHeader does not read. The last two counts come from the
    // lists themselves, so they match what the other chunks hold.
    for (int v : {c.width, c.height, 0, 0, c.blockWidth, c.blockHeight, c.blockDepth,
                  c.recordSize, static_cast<int>(c.blocks.size()),
                  static_cast<int>(c.graphics.size())})
        out.s16(v);
    out.zeros(4);  // colour key
    // The header comes out as 28, 36 or 38 bytes, the sizes at which decodeHeader's optional parts
    // begin and end. A gap of 0 is replaced by the block size because the decoder refuses gaps
    // that are not positive.
    if (c.headerSize >= 36) {
        out.s16(c.gapX ? c.gapX : c.blockWidth);
        out.s16(c.gapY ? c.gapY : c.blockHeight);
        out.s16(c.staggerX);
        out.s16(c.staggerY);
    }
    if (c.headerSize >= 38) out.s16(c.clickMask);
    return out.bytes();
}

Bytes blockChunk(const MapFileContent& c) {
    ChunkBuilder out(c.littleEndian);
    // Type 0 names graphics by byte offset into the graphics data.
    int scale = c.mapType == 0 ? graphicSize(c, c.blockDepth) : 1;
    for (const BlockRecord& b : c.blocks) {
        // For type 0 with 2048-byte graphics, graphic 3 is stored as 6144, and decodeBlocks
        // divides it back to 3.
        out.s32(b.background * scale);
        for (int f : b.foreground) out.s32(f * scale);
        out.s32(b.user1);
        out.s32(b.user2);
        out.s16(b.user3);
        out.s16(b.user4);
        for (int v : {b.user5, b.user6, b.user7, b.flags}) out.u8(v);
        // Fills longer records up to recordSize, the stride decodeBlocks steps by. mapFileChunks
        // has already refused sizes under 32, so the count is never negative here.
        out.zeros(c.recordSize - 32);
    }
    return out.bytes();
}

// Frame list, then the end marker, then the animations with animation 1 last.
Bytes animationChunk(const MapFileContent& c) {
    ChunkBuilder out(c.littleEndian);
    for (int f : c.frames) out.s32(c.mapType == 0 ? f * c.recordSize : f);
    // The marker is padded to a full 16-byte record because the decoder walks back from the
    // chunk's end in steps of 16, looking for 0xFF in the first byte.
    out.u8(0xFF);
    out.zeros(15);
    // Has to equal the finished chunk's size, as type 0 positions count from its end. Five frames
    // and two animations give 20 + 48 = 68, so position 3 is stored as 12 - 68 = -56, and the
    // decoder gets (-56 + 68) / 4 = 3.
    long chunkSize = 4L * static_cast<long>(c.frames.size()) + 16L * (c.animations.size() + 1);
    auto position = [&](int p) {
        return c.mapType == 0 ? static_cast<std::int32_t>(4L * p - chunkSize) : p;
    };
    for (auto a = c.animations.rbegin(); a != c.animations.rend(); ++a) {
        for (int v : {a->type, a->delay, a->counter, a->user}) out.u8(v);
        out.s32(position(a->currentFrame));
        out.s32(position(a->firstFrame));
        out.s32(position(a->endFrame));
    }
    return out.bytes();
}

// Takes the colour as 0xRRGGBB, except at depth 8, where it is a palette index. Lower depths drop
// the low bits: magenta 0xFF00FF at depth 16 becomes the word 0xF81F, which convertPixel expands
// to full magenta again.
void putPixel(Bytes& out, int depth, int colour) {
    int r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
    int word = 0;
    switch (depth) {
    case 8: out.push_back(static_cast<unsigned char>(colour)); return;
    case 15: word = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); break;
    case 16: word = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3); break;
    case 24: out.insert(out.end(), {Bytes::value_type(r), Bytes::value_type(g), Bytes::value_type(b)}); return;
    default: out.insert(out.end(), {0, Bytes::value_type(r), Bytes::value_type(g), Bytes::value_type(b)}); return;
    }
    // 15- and 16-bit pixels are big-endian words whatever the map's byte order.
    out.push_back(static_cast<unsigned char>(word >> 8));
    out.push_back(static_cast<unsigned char>(word & 255));
}

// Pixels follow each other with no padding between rows or graphics, as makeImages reads them. A
// graphic with too few or too many colours would shift all those after it.
Bytes graphicsChunk(const std::vector<std::vector<int>>& graphics, int depth) {
    Bytes out;
    for (const auto& graphic : graphics)
        for (int colour : graphic) putPixel(out, depth, colour);
    return out;
}

// Type 2 rows: repeats of two or more as one repeated cell, the rest as
// literal runs.
void encodeRunsRow(ChunkBuilder& out, const std::int16_t* row, int width) {
    // The row 5 5 5 7 8 8 becomes -3 5, 1 7, -2 8: a negative count repeats one value, a positive
    // one is followed by that many cells.
    int i = 0;
    while (i < width) {
        int same = 1;
        while (i + same < width && row[i + same] == row[i]) ++same;
        if (same >= 2) {
            out.s16(-same);
            out.s16(row[i]);
            i += same;
            continue;
        }
        // The cell at i differs from its successor or is the row's last, so the literal run takes
        // at least one cell and the outer loop moves on. It stops before a cell that starts a
        // repeat.
        int start = i;
        while (i < width && (i + 1 >= width || row[i + 1] != row[i])) ++i;
        out.s16(i - start);
        for (int k = start; k < i; ++k) out.s16(row[k]);
    }
}

// Longest earlier match (at least 2 cells) for the cells from pos on, not
// past rowEnd; the source may overlap the cells being written.
int longestMatch(const std::vector<std::int16_t>& cells, long pos, long rowEnd, long& offset) {
    // Bounds the search, which would otherwise compare against every earlier cell of the layer.
    const long window = 512;
    int best = 0;
    for (long source = pos - 1; source >= 0 && source >= pos - window; --source) {
        int length = 0;
        while (pos + length < rowEnd && length < 32767 && cells[source + length] == cells[pos + length])
            ++length;
        // The scan runs from the nearest source outwards, so the strict comparison keeps the
        // nearest of equally long matches. The offset is always negative, as decodeRuns demands.
        if (length > best) {
            best = length;
            offset = source - pos;
        }
    }
    // A reference costs two words, so it cannot be shorter than a single cell written as a
    // literal.
    return best >= 2 ? best : 0;
}

// Cells from literal up to pos have been passed over without a match and are not yet written.
// Matches may reach back into earlier rows but stop at this row's end, because decodeRuns refuses
// a run that crosses it. A first row of 1 2 1 2 becomes 2 1 2, then -2 -2: two literal cells, then
// two copied from two cells back.
void encodeBackReferenceRow(ChunkBuilder& out, const std::vector<std::int16_t>& cells, long start,
                            int width) {
    long pos = start, rowEnd = start + width, literal = start, offset = 0;
    auto flushLiteral = [&]() {
        if (pos == literal) return;
        out.s16(static_cast<int>(pos - literal));
        for (long k = literal; k < pos; ++k) out.s16(cells[k]);
    };
    while (pos < rowEnd) {
        int length = longestMatch(cells, pos, rowEnd, offset);
        if (length == 0) {
            ++pos;
            continue;
        }
        // The waiting literals come before the match in the row, so they must be written first.
        flushLiteral();
        out.s16(-length);
        out.s16(static_cast<int>(offset));
        pos += length;
        literal = pos;
    }
    flushLiteral();
}

bool layerChunk(const MapFileContent& c, const std::vector<std::int16_t>& cells, Bytes& bytes) {
    ChunkBuilder out(c.littleEndian);
    for (long row = 0; row < c.height; ++row) {
        long start = row * c.width;
        if (c.mapType == 2) encodeRunsRow(out, cells.data() + start, c.width);
        if (c.mapType == 3) encodeBackReferenceRow(out, cells, start, c.width);
        if (c.mapType >= 2) continue;
        for (long i = start; i < start + c.width; ++i) {
            // Type 0 cells are byte offsets (records, or 16-byte animations).
            long v = c.mapType == 1 ? cells[i] : cells[i] >= 0 ? cells[i] * long(c.recordSize)
                                                               : cells[i] * 16L;
            // Scaling can push a type 0 cell out of range: with 32-byte records block 1023 is
            // stored as 32736, but 1024 would need 32768 and the layer is refused. bytes is left
            // untouched then.
            if (!fits16(v)) return false;
            out.s16(static_cast<int>(v));
        }
    }
    bytes = out.bytes();
    return true;
}

const char* layerId(int layer) {
    static const char* ids[mapLayerCount] = {"BODY", "LYR1", "LYR2", "LYR3",
                                             "LYR4", "LYR5", "LYR6", "LYR7"};
    return ids[layer];
}

}  // namespace

// The header goes first because the block, animation and layer decoders refuse to run without it.
// Wrong depths and record sizes are refused before chunks is cleared, but a bad layer leaves the
// chunks built so far in it, so the list is usable only after true.
bool mapFileChunks(const MapFileContent& c, std::vector<MapFileChunk>& chunks) {
    int d = c.blockDepth;
    if (d != 8 && d != 15 && d != 16 && d != 24 && d != 32) return false;
    if (c.recordSize < 32) return false;
    chunks.clear();
    chunks.push_back({"MPHD", headerChunk(c)});
    if (!c.palette.empty()) chunks.push_back({"CMAP", c.palette});
    chunks.push_back({"BKDT", blockChunk(c)});
    if (!c.animations.empty()) chunks.push_back({"ANDT", animationChunk(c)});
    if (!c.graphics8.empty()) chunks.push_back({"AGFX", graphicsChunk(c.graphics8, 8)});
    chunks.push_back({"BGFX", graphicsChunk(c.graphics, c.blockDepth)});
    for (int layer = 0; layer < mapLayerCount; ++layer) {
        const auto& cells = c.layers[layer];
        // An empty layer gets no chunk at all; one with cells must cover the whole map.
        if (cells.empty()) continue;
        if (cells.size() != static_cast<std::size_t>(c.width) * c.height) return false;
        MapFileChunk chunk{layerId(layer), {}};
        if (!layerChunk(c, cells, chunk.data)) return false;
        chunks.push_back(chunk);
    }
    return true;
}

std::vector<unsigned char> mapFileBytes(const std::vector<MapFileChunk>& chunks) {
    Bytes out = {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'F', 'M', 'A', 'P'};
    for (const MapFileChunk& chunk : chunks) {
        unsigned char head[8] = {};
        // An id shorter than four characters is padded with zero bytes and a longer one is cut.
        for (int i = 0; i < 4 && i < static_cast<int>(chunk.id.size()); ++i)
            head[i] = static_cast<unsigned char>(chunk.id[i]);
        mapbytes::putBigU32(head + 4, static_cast<std::uint32_t>(chunk.data.size()));
        out.insert(out.end(), head, head + 8);
        out.insert(out.end(), chunk.data.begin(), chunk.data.end());
    }
    // The total is known only now, so it replaces the zeros at byte 4. It leaves out the first 8
    // bytes: one chunk of 38 bytes makes a file of 58 and a stored size of 50.
    mapbytes::putBigU32(out.data() + 4, static_cast<std::uint32_t>(out.size() - 8));
    return out;
}

bool writeMapBytes(const char* path, const std::vector<unsigned char>& bytes, bool packed) {
    PACKFILE* file = pack_fopen(path, packed ? "wp" : "w");
    if (!file) return false;
    long written = pack_fwrite(bytes.data(), static_cast<long>(bytes.size()), file);
    // The close comes first so that the file is closed even after a short write, and because
    // buffered data may fail to reach the disk only then.
    return pack_fclose(file) == 0 && written == static_cast<long>(bytes.size());
}

bool writeMapFile(const char* path, const MapFileContent& content, bool packed) {
    std::vector<MapFileChunk> chunks;
    // Content that is refused stops here, before the path is opened, so an existing file keeps its
    // contents.
    return mapFileChunks(content, chunks) && writeMapBytes(path, mapFileBytes(chunks), packed);
}

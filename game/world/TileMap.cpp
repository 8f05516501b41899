#include "game/world/TileMap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/world/MapBytes.h"

namespace {

// Chunk data is read in steps so that a length field larger than the file
// allocates no more than the file really holds before the short read shows.
constexpr std::size_t readStep = std::size_t(1) << 20;

int readData(PACKFILE* file, std::size_t size, unsigned char*& out) {
    unsigned char* buffer = nullptr;
    std::size_t have = 0;
    while (have < size) {
        std::size_t step = std::min(readStep, size - have);
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, have + step));
        if (!grown) {
            std::free(buffer);
            return MapOutOfMemory;
        }
        buffer = grown;
        if (pack_fread(buffer + have, static_cast<long>(step), file) != static_cast<long>(step)) {
            std::free(buffer);
            return MapBadFile;
        }
        have += step;
    }
    out = buffer;
    return MapLoaded;
}

// The colour depth the images are made in: the screen's, or without a
// graphics mode the depth chosen with set_color_depth (tools and tests).
int imageDepth() {
    if (screen) return bitmap_color_depth(screen);
    if (system_driver) return get_color_depth();
    return 0;
}

bool isLayerId(const char* id, int& layer) {
    if (std::memcmp(id, "BODY", 4) == 0) {
        layer = 0;
        return true;
    }
    if (std::memcmp(id, "LYR", 3) == 0 && id[3] >= '1' && id[3] <= '7') {
        layer = id[3] - '0';
        return true;
    }
    return false;
}

}  // namespace

TileMap::~TileMap() { release(); }

int TileMap::load(const char* path) {
    PACKFILE* file = pack_fopen(path, "rp");
    if (!file) file = pack_fopen(path, "r");
    if (!file) {
        status_ = MapCannotOpen;
        return -1;
    }
    unsigned char head[12];
    if (pack_fread(head, 12, file) != 12 || std::memcmp(head, "FORM", 4) != 0 ||
        std::memcmp(head + 8, "FMAP", 4) != 0) {
        pack_fclose(file);
        status_ = MapBadFile;
        return -1;
    }
    release();
    screenDepth_ = imageDepth();
    std::uint32_t formLength = mapbytes::bigU32(head + 4);
    int result = formLength < 4 ? MapBadFile : readChunks(file, formLength - 4);
    pack_fclose(file);
    if (result == MapLoaded && !isConsistent()) result = MapBadFile;
    if (result == MapLoaded) result = makeImages();
    if (result != MapLoaded) return fail(result);
    loaded_ = true;
    current_ = 0;
    status_ = MapLoaded;
    return 0;
}

int TileMap::fail(int status) {
    release();
    status_ = status;
    return -1;
}

int TileMap::readChunks(PACKFILE* file, std::uint32_t bytesLeft) {
    while (bytesLeft > 0) {
        unsigned char head[8];
        if (bytesLeft < 8 || pack_fread(head, 8, file) != 8) return MapBadFile;
        std::uint32_t length = mapbytes::bigU32(head + 4);
        if (length > bytesLeft - 8) return MapBadFile;
        unsigned char* buffer = nullptr;
        int result = readData(file, length, buffer);
        if (result != MapLoaded) return result;
        Chunk chunk;
        std::memcpy(chunk.id, head, 4);
        chunk.data = buffer;
        chunk.size = length;
        result = decodeChunk(chunk, buffer);
        std::free(buffer);
        if (result != MapLoaded) return result;
        bytesLeft -= 8 + length;
    }
    return MapLoaded;
}

// A decoder that keeps the chunk's bytes takes the buffer and sets it null.
int TileMap::decodeChunk(Chunk& chunk, unsigned char*& buffer) {
    const char* id = chunk.id;
    int layer = 0;
    if (std::memcmp(id, "MPHD", 4) == 0) return decodeHeader(chunk);
    if (std::memcmp(id, "CMAP", 4) == 0) return decodePalette(chunk);
    if (std::memcmp(id, "BKDT", 4) == 0) return decodeBlocks(chunk);
    if (std::memcmp(id, "ANDT", 4) == 0) return decodeAnimations(chunk);
    if (std::memcmp(id, "AGFX", 4) == 0) {
        // 8-bit graphics serve only an 8-bit screen.
        if (screenDepth_ > 8) return MapLoaded;
        return takeGraphics(buffer, chunk.size, 8);
    }
    if (std::memcmp(id, "BGFX", 4) == 0) {
        if (graphicsData_) return MapLoaded;
        return takeGraphics(buffer, chunk.size, 0);
    }
    if (isLayerId(id, layer)) return decodeLayer(chunk, layer);
    return MapLoaded;  // NOVC and unknown chunks
}

// depth 0: the header's block depth, known only once every chunk is read.
int TileMap::takeGraphics(unsigned char*& buffer, std::size_t size, int depth) {
    std::free(graphicsData_);
    graphicsData_ = buffer;
    graphicsSize_ = size;
    graphicsDepth_ = depth;
    buffer = nullptr;
    return MapLoaded;
}

void TileMap::release() {
    releaseGround();
    // After allegro_exit (a map kept in a static object, destroyed at the
    // program's exit) Allegro can no longer destroy bitmaps; the process is
    // ending and frees them.
    if (system_driver)
        for (BITMAP* image : images_) destroy_bitmap(image);
    std::vector<BITMAP*>().swap(images_);
    std::vector<BlockRecord>().swap(blocks_);
    std::vector<MapAnimation>().swap(animations_);
    std::vector<int>().swap(frames_);
    for (int i = 0; i < mapLayerCount; ++i) {
        std::vector<std::int16_t>().swap(layers_[i]);
        hasLayer_[i] = false;
    }
    std::free(graphicsData_);
    graphicsData_ = nullptr;
    graphicsSize_ = 0;
    graphicsDepth_ = 0;
    header_ = MapHeader();
    haveHeader_ = false;
    std::memset(paletteBytes_, 0, sizeof paletteBytes_);
    std::memset(palette_, 0, sizeof palette_);
    loaded_ = false;
    current_ = 0;
}

bool TileMap::hasLayer(int n) const { return n >= 0 && n < mapLayerCount && hasLayer_[n]; }

int TileMap::selectLayer(int n) {
    if (!hasLayer(n)) return -1;
    current_ = n;
    return n;
}

int TileMap::cellAt(int col, int row) const {
    if (!loaded_ || !hasLayer_[current_] || col < 0 || row < 0 || col >= header_.width ||
        row >= header_.height)
        return 0;
    return layers_[current_][static_cast<std::size_t>(row) * header_.width + col];
}

void TileMap::clearCell(int layer, int col, int row) {
    if (!loaded_ || layer < 0 || layer >= mapLayerCount || !hasLayer_[layer] || col < 0 || row < 0 ||
        col >= header_.width || row >= header_.height)
        return;
    layers_[layer][static_cast<std::size_t>(row) * header_.width + col] = 0;
    redrawGroundCell(col, row);
}

const BlockRecord& TileMap::blockAt(int col, int row) const {
    static const BlockRecord empty;
    if (!loaded_ || !hasLayer_[current_] || col < 0 || row < 0 || col >= header_.width ||
        row >= header_.height)
        return empty;
    return resolve(layers_[current_][static_cast<std::size_t>(row) * header_.width + col]);
}

// Cells were checked at load, so every cell names a record or an animation
// whose current frame names a record.
const BlockRecord& TileMap::resolve(int cell) const {
    if (cell >= 0) return blocks_[cell];
    const MapAnimation& anim = animation(-cell);
    return blocks_[frames_[anim.currentFrame]];
}

int TileMap::animationCount() const {
    return animations_.empty() ? 0 : static_cast<int>(animations_.size()) - 1;
}

const MapAnimation& TileMap::animation(int k) const { return animations_[animations_.size() - k]; }

void TileMap::setAnimationFrame(int k, int position) {
    if (k < 1 || k > animationCount() || position < 0 || position >= static_cast<int>(frames_.size()))
        return;
    animations_[animations_.size() - k].currentFrame = position;
}

void TileMap::applyPalette() const {
    if (screen && bitmap_color_depth(screen) == 8 && loaded_ && graphicsDepth_ == 8)
        set_palette(palette_);
}

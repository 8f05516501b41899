#pragma once

#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Bits of a block record's flags byte. The wall bits name the direction of
// travel that the block stops; BlockTransparent makes the block see-through where
// it is drawn in the upper layer; BlockClosedDoor marks a drawn door that does
// not open, so that walking into it can say so.
enum BlockFlag : int {
    BlockWallDown = 0x01,
    BlockWallLeft = 0x02,
    BlockWallRight = 0x04,
    BlockWallUp = 0x08,
    BlockTransparent = 0x10,
    BlockClosedDoor = 0x20,
};

// Outcome of the last TileMap::load.
enum MapLoadStatus : int {
    MapLoaded = 0,
    MapOutOfMemory = 1,
    MapBadFile = 2,  // short read, not a map file, or a malformed one
    MapCannotOpen = 3,
    MapNoGraphicsMode = 4,
    MapImageFailed = 6,
    MapUnsupported = 7,  // format version above 1 or map type above 3
};

constexpr int mapLayerCount = 8;

// The values of the map header chunk, after the byte order is applied.
struct MapHeader {
    int versionHigh = 0, versionLow = 0;
    bool littleEndian = false;
    int mapType = 0;
    int width = 0, height = 0;  // in blocks
    int blockWidth = 0, blockHeight = 0;
    int blockDepth = 0;  // bits per pixel of the graphics data
    int recordSize = 0;  // stride of the block records
    int recordCount = 0;
    int graphicCount = 0;
    int gapX = 0, gapY = 0;  // cell steps when drawing
    int staggerX = 0, staggerY = 0;
    int clickMask = 0;
};

// What a cell shows and how it stops walkers. Graphic numbers stay next to
// the images they name: graphic 0 counts as empty in masked drawing.
struct BlockRecord {
    int background = 0;
    int foreground[3] = {};  // 0 = none
    std::int32_t user1 = 0, user2 = 0;
    int user3 = 0, user4 = 0;
    int user5 = 0, user6 = 0, user7 = 0;
    int flags = 0;
    BITMAP* backgroundImage = nullptr;  // owned by the map
    BITMAP* foregroundImages[3] = {};
};

// Frame fields are positions in the frame list.
struct MapAnimation {
    int type = 0;
    int delay = 0;
    int counter = 0;
    int user = 0;
    int currentFrame = 0;
    int firstFrame = 0;
    int endFrame = 0;
};

// One loaded tile map: header, palette, block records, animations, up to
// eight layers of cells, and the block graphics as memory bitmaps in the
// screen's colour depth. A cell >= 0 names a block record; -k shows
// animation k (counted back from the end of the animation chunk).
//
// Without a graphics mode (tools, headless tests) the images take the colour
// depth chosen with set_color_depth; only with Allegro not installed at all
// does a load fail with MapNoGraphicsMode.
class TileMap {
public:
    TileMap() = default;
    ~TileMap();
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    // 0 on success, -1 on failure (see status()). A file that cannot be opened
    // or is not a map file leaves the previous map loaded; any later failure
    // leaves the map released.
    int load(const char* path);
    int status() const { return status_; }
    void release();
    bool isLoaded() const { return loaded_; }

    // Returns n, or -1 (current layer unchanged) for a layer that is absent.
    int selectLayer(int n);
    int currentLayer() const { return current_; }
    bool hasLayer(int n) const;

    // The block record of the current layer's cell; an animated cell gives
    // its animation's current frame. Outside the map, or with no current
    // layer, an empty record (no flags, no image).
    const BlockRecord& blockAt(int col, int row) const;
    // The stored cell value of the current layer (0 outside the map).
    int cellAt(int col, int row) const;
    // Empties a cell of a layer (block 0: nothing drawn, no walls), in the
    // ground picture too; cells off the map or in an absent layer are left alone.
    void clearCell(int layer, int col, int row);

    int widthInBlocks() const { return header_.width; }
    int heightInBlocks() const { return header_.height; }
    int blockWidth() const { return header_.blockWidth; }
    int blockHeight() const { return header_.blockHeight; }
    const MapHeader& header() const { return header_; }

    int blockCount() const { return static_cast<int>(blocks_.size()); }
    const BlockRecord& block(int n) const { return blocks_[n]; }
    int graphicCount() const { return static_cast<int>(images_.size()); }
    BITMAP* graphic(int n) const { return images_[n]; }
    // Animations are numbered 1..animationCount() as cells name them.
    int animationCount() const;
    const MapAnimation& animation(int k) const;
    const std::vector<int>& frameList() const { return frames_; }
    const unsigned char* paletteBytes() const { return paletteBytes_; }
    const RGB* palette() const { return palette_; }

    // Sets the map's palette on an 8-bit screen showing 8-bit graphics.
    void applyPalette() const;

    // Draw the current layer into dest, clipped to the viewport.
    void drawLayerOpaque(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW,
                         int viewH) const;
    void drawLayerKeyed(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW,
                        int viewH) const;
    // The map's ground as a map area shows it: layer 0 opaque, then layer 1
    // keyed (layer 0 again when there is no layer 1); layer 0 is current
    // afterwards. The picture is the same as those two drawings give, copied
    // from a picture of the whole map made once per map, where the cells of
    // animations are redrawn whenever their frame has changed.
    void drawGround(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW, int viewH);
    // Moves animation k (1..animationCount()) to a position in the frame list.
    void setAnimationFrame(int k, int position);

private:
    struct Chunk {
        char id[5] = {};
        const unsigned char* data = nullptr;
        std::size_t size = 0;
    };

    enum CellMode { Opaque, Keyed, Masked };

    int fail(int status);
    int readChunks(PACKFILE* file, std::uint32_t bytesLeft);
    int decodeChunk(Chunk& chunk, unsigned char*& buffer);
    int decodeHeader(const Chunk& chunk);
    int decodePalette(const Chunk& chunk);
    int decodeBlocks(const Chunk& chunk);
    int decodeAnimations(const Chunk& chunk);
    int decodeLayer(const Chunk& chunk, int layer);
    int decodeRuns(const Chunk& chunk, std::vector<std::int16_t>& cells) const;
    void startAnimations();
    int takeGraphics(unsigned char*& buffer, std::size_t size, int depth);
    bool isConsistent() const;
    bool cellIsValid(int cell) const;
    int makeImages();
    int graphicBytes(int depth) const;
    int convertPixel(const unsigned char* pixel, int depth) const;
    const BlockRecord& resolve(int cell) const;
    void drawLayer(BITMAP* dest, int camX, int camY, int viewX, int viewY, int viewW, int viewH,
                   bool keyed) const;
    void drawRow(BITMAP* dest, int row, int firstCol, int x, int y, int right, int mode) const;
    bool groundCanBeKept(BITMAP* dest) const;
    bool makeGround(BITMAP* dest);
    void redrawChangedSpots();
    void redrawGroundCell(int col, int row);
    void releaseGround();

    // A cell whose picture comes from an animation, with the blocks the
    // ground picture shows there.
    struct GroundSpot {
        int col = 0, row = 0;
        const BlockRecord* under = nullptr;
        const BlockRecord* over = nullptr;
    };

    int status_ = MapLoaded;
    bool loaded_ = false;
    bool haveHeader_ = false;
    int screenDepth_ = 0;
    MapHeader header_;
    unsigned char paletteBytes_[768] = {};
    PALETTE palette_ = {};
    std::vector<BlockRecord> blocks_;
    std::vector<MapAnimation> animations_;  // file order: end marker first
    std::vector<int> frames_;
    std::vector<std::int16_t> layers_[mapLayerCount];
    bool hasLayer_[mapLayerCount] = {};
    int current_ = 0;
    unsigned char* graphicsData_ = nullptr;  // raw graphics until converted
    std::size_t graphicsSize_ = 0;
    int graphicsDepth_ = 0;
    std::vector<BITMAP*> images_;
    BITMAP* ground_ = nullptr;  // the whole map's ground, made on first use
    bool groundFailed_ = false;
    std::vector<GroundSpot> groundSpots_;
};

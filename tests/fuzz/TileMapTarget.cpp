// The tile map loader: every chunk of a map file, then drawing each layer
// the file holds and reading back every cell.
#include <allegro.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/world/TileMap.h"

namespace {

void touchLayer(const TileMap& map, BITMAP* canvas) {
    for (int row = -1; row <= map.heightInBlocks(); ++row)
        for (int col = -1; col <= map.widthInBlocks(); ++col) map.blockAt(col, row);
    // Two views: the map's corner and a camera far inside it.
    map.drawLayerOpaque(canvas, 0, 0, 0, 0, canvas->w, canvas->h);
    map.drawLayerKeyed(canvas, 0, 0, 0, 0, canvas->w, canvas->h);
    map.drawLayerKeyed(canvas, map.widthInBlocks() * 8, map.heightInBlocks() * 8, 8, 8, 40, 30);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BITMAP* canvas = create_bitmap(64, 48);
    const std::string path = fuzz::writeFile("input.fmp", data, size);
    TileMap map;
    if (map.load(path.c_str()) == 0) {
        // Big maps are read in full but drawn only where the loop stays short.
        const bool small = static_cast<long>(map.widthInBlocks()) * map.heightInBlocks() <= 4096;
        for (int layer = 0; layer < mapLayerCount && small; ++layer)
            if (map.selectLayer(layer) == layer) touchLayer(map, canvas);
    }
    return 0;
}

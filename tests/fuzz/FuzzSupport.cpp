/*
 * Gives the fuzz targets a headless start and small valid game files to build their inputs on. The
 * folder and the two paths are function-local statics, each made on first use: asking for the
 * small area makes the map, which in turn makes the folder. startHeadless() comes before anything
 * that makes a bitmap.
 */
#include "FuzzSupport.h"

#include <allegro.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/RecordStream.h"
#include "game/data/Catalogue.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Config.h"
#include "game/shell/HeadlessStart.h"
#include "game/world/TileMapWriter.h"

namespace fuzz {

namespace {

Config headlessConfig;

// One pixel of magenta, the colour Allegro skips as transparent in 32-bit bitmaps. Each call makes
// a new bitmap, so no two missing pictures share one.
BITMAP* standInPicture(const char*) {
    BITMAP* blank = create_bitmap(1, 1);
    clear_to_color(blank, makecol(255, 0, 255));
    return blank;
}

std::string writeSmallMap() {
    MapFileContent content;
    content.width = 6;
    content.height = 5;
    BlockRecord empty, grass, wall;
    grass.background = 1;
    wall.background = 1;
    wall.flags = BlockWallDown | BlockWallLeft | BlockWallRight | BlockWallUp;
    content.blocks = {empty, grass, wall};
    content.graphics = {std::vector<int>(16 * 16, 0), std::vector<int>(16 * 16, 0x20A020)};
    // Cells 3, 10, 17 and 24 of the 30 become walls (block 2) and the others grass. Tile (2, 2),
    // where the map area target puts its leader, is therefore grass.
    for (int i = 0; i < 6 * 5; ++i) content.layers[0].push_back(i % 7 == 3 ? 2 : 1);
    const std::string path = workFolder() + "/small.fmp";
    writeMapFile(path.c_str(), content, false);
    return path;
}

std::string writeSmallArea() {
    return writeFile("small-area.dat", fieldRecord(Plain, smallMapPath()) + fieldRecord(Plain, "0"));
}

}  // namespace

void startHeadless() {
    startHeadless(headlessConfig);
    missingPicture = standInPicture;
}

// The process id in the name keeps fuzzing jobs that run side by side from overwriting each
// other's inputs.
const std::string& workFolder() {
    static const std::string folder = [] {
        const std::string path = "/dev/shm/fm-fuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string writeFile(const std::string& name, const void* data, std::size_t size) {
    const std::string path = workFolder() + "/" + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    // An empty input still leaves an empty file, because "wb" has already cut off what the input
    // before wrote.
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);
    return path;
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    return writeFile(name, bytes.data(), bytes.size());
}

const std::string& smallMapPath() {
    static const std::string path = writeSmallMap();
    return path;
}

const std::string& smallAreaPath() {
    static const std::string path = writeSmallArea();
    return path;
}

void enterFolderWithPictures(std::initializer_list<const char*> names) {
    std::filesystem::create_directories(workFolder() + "/data/images");
    std::filesystem::current_path(workFolder());
    BITMAP* sheet = create_bitmap(144, 128);
    clear_to_color(sheet, makecol(255, 0, 255));
    for (const char* name : names) save_bitmap((std::string("./data/images/") + name).c_str(), sheet, nullptr);
    destroy_bitmap(sheet);
}

void loadSeedCatalogue() {
    loadItemCatalogue(FM_FUZZ_SEEDS "/itemcatalogue/inventory.dat");
    // Freed before the leak check at exit, which would report the catalogue.
    std::atexit(freeTables);
}

}  // namespace fuzz

// The Tiled map compiler on one map (.tmj) beside the valley and cave
// tilesets (.tsj) and blank pictures of their sizes; a map may also carry its
// own tileset. The compiled files go to a folder in memory.
#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "tools/mapc/MapCompiler.h"

namespace {

void writeBlankPicture(const std::string& path, int width, int height) {
    BITMAP* picture = create_bitmap(width, height);
    clear_to_color(picture, makecol(255, 0, 255));
    save_bitmap(path.c_str(), picture, nullptr);
    destroy_bitmap(picture);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    const std::string work = fuzz::workFolder();
    for (const char* tileset : {"valley.tsj", "cave.tsj"})
        std::filesystem::copy_file(std::string(FM_WORLD_MAPS "/") + tileset, work + "/" + tileset,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(work + "/images");
    writeBlankPicture(work + "/images/valley.bmp", 128, 352);
    writeBlankPicture(work + "/images/cave.bmp", 128, 112);
    std::filesystem::create_directories(work + "/data/maps");
    std::filesystem::create_directories(work + "/data/areas");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string work = fuzz::workFolder();
    const std::string map = fuzz::writeFile("input.tmj", data, size);
    std::ostringstream errors;
    runMapCompiler({map, work + "/data", "--image-dir", work + "/images"}, errors);
    return 0;
}

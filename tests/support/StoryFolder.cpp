/*
 * Builds a throwaway game folder and makes it the working directory, so that "./data/..." paths
 * resolve inside it. The constructor has to enter the folder before it writes the sheets and the
 * map, whose paths are relative. A failed step throws and ends the set-up.
 */
#include "support/StoryFolder.h"

#include <allegro.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "game/world/TileMap.h"
#include "game/world/TileMapWriter.h"

namespace {

// A sheet whose every frame has its own colour, so a drawn frame shows its
// column and row.
void writeSheet(const char* path, int columns, int rows) {
    BITMAP* sheet = create_bitmap_ex(32, columns * 24, rows * 32);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col)
            rectfill(sheet, col * 24, row * 32, col * 24 + 23, row * 32 + 31,
                     makecol32(40 + 60 * col, 30 + 50 * row, 90));
    if (save_bitmap(path, sheet, nullptr) != 0) throw std::runtime_error("cannot write a sheet");
    destroy_bitmap(sheet);
}

void loadBlankMap(TileMap& map, const std::string& path, int cols, int rows) {
    MapFileContent content;
    content.width = cols;
    content.height = rows;
    // One picture and one block are enough: every cell of layer 0 holds index 0, the grass block.
    content.graphics.push_back(std::vector<int>(16 * 16, 0x30A030));
    BlockRecord grass;
    content.blocks.push_back(grass);
    content.layers[0].assign(static_cast<std::size_t>(cols * rows), 0);
    if (!writeMapFile(path.c_str(), content, false) || map.load(path.c_str()) != 0)
        throw std::runtime_error("cannot make the blank map");
}

}  // namespace

StoryFolder::StoryFolder(int cols, int rows) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) throw std::runtime_error("no working directory");
    previous_ = cwd;
    std::filesystem::create_directories(folder_.file("data/images"));
    std::filesystem::create_directories(folder_.file("data/maps"));
    if (chdir(folder_.path().c_str()) != 0) throw std::runtime_error("cannot enter the folder");
    writeSheet("./data/images/treasure.bmp", 2, 1);
    writeSheet(walkerSheet(), 3, 4);
    loadBlankMap(map_, "./data/maps/blank.fmp", cols, rows);
}

StoryFolder::~StoryFolder() {
    // The body runs before the members are destroyed, so the old working directory is back before
    // folder_ deletes its tree.
    map_.release();
    if (chdir(previous_.c_str()) != 0) return;
}

const char* StoryFolder::walkerSheet() { return "./data/images/walker.bmp"; }

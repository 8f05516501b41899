#pragma once

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/RecordStream.h"
#include "game/party/Character.h"
#include "game/world/TileMapWriter.h"
#include "support/FileBytes.h"

#include <map>
#include <string>
#include <utility>

// Builds small game folders for world and saved-game tests: a temporary
// working directory with ./data/images, ./data/maps and ./data/areas, walking
// sheets, tile maps and map area files.
namespace worldfiles {

// A temporary game folder that is the working directory while it lives.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Block records of test maps: grass, a wall for every direction, and one
// block per wall bit.
enum TestBlock : int {
    Empty = 0,  // graphic 0, see-through
    Grass = 1,
    Wall = 2,  // all four wall bits
    LeftOnly = 3,
    RightOnly = 4,
    UpOnly = 5,
    DownOnly = 6,
};
constexpr int grassColour = 0x30A030;
constexpr int wallColour = 0x808080;

using Cells = std::map<std::pair<int, int>, int>;  // (col, row) -> block

// A map of 16 x 16 blocks, grass everywhere except the given cells of layer 0;
// with `upper`, a layer 1 of empty cells except its given cells.
void writeMap(const char* path, int cols, int rows, const Cells& ground, const Cells* upper = nullptr);

// A 3 x 4 sheet of 24 x 32 frames in one colour (magenta-free).
void writeSheet(const char* path, int colour);

// The saved-game and map area files are record streams built field by field.
class Records {
public:
    Records& text(const std::string& value);
    Records& number(int value);
    const std::string& bytes() const { return bytes_; }
    void write(const char* path) const;

private:
    std::string bytes_;
};

// A member with the given sheet, full statistics and 100 of 120 hp.
Character* newMember(const char* name, const char* sheet);

// The pictures every map area needs: save point and treasure sheets, a battle
// background for the valley.
void writeCommonPictures();

// A whole small game: the common pictures, a hero sheet, a 40 x 30 map with
// its area ("./data/areas/start.dat", area 0), a new-game file (Caspar on
// tile (5, 6), 10 gold) and a saved game (Melchior on tile (7, 8), 99 gold).
void writeStartingGame();

// Definitions (inline: only the world and saved-game tests use them).

inline GameFolder::GameFolder() {
    char here[4096];
    previous_ = getcwd(here, sizeof here) ? here : ".";
    char pattern[] = "/tmp/fm_world_XXXXXX";
    path_ = mkdtemp(pattern);
    EXPECT_EQ(0, chdir(path_.c_str()));
    mkdir("data", 0755);
    mkdir("data/images", 0755);
    mkdir("data/maps", 0755);
    mkdir("data/areas", 0755);
    mkdir("data/music", 0755);
}

inline GameFolder::~GameFolder() {
    EXPECT_EQ(0, chdir(previous_.c_str()));
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    EXPECT_FALSE(error) << path_;
}

namespace detail {

inline std::vector<int> filled(int colour) { return std::vector<int>(16 * 16, colour); }

inline BlockRecord block(int graphic, int flags) {
    BlockRecord record;
    record.background = graphic;
    record.flags = flags;
    return record;
}

inline std::vector<std::int16_t> layerOf(int cols, int rows, int fill, const Cells& cells) {
    std::vector<std::int16_t> layer(static_cast<size_t>(cols * rows), static_cast<std::int16_t>(fill));
    for (const auto& [cell, value] : cells)
        layer[static_cast<size_t>(cell.second * cols + cell.first)] = static_cast<std::int16_t>(value);
    return layer;
}

}  // namespace detail

inline void writeMap(const char* path, int cols, int rows, const Cells& ground, const Cells* upper) {
    MapFileContent content;
    content.width = cols;
    content.height = rows;
    content.graphics = {detail::filled(0xFF00FF), detail::filled(grassColour), detail::filled(wallColour)};
    content.blocks = {detail::block(0, 0x10), detail::block(1, 0),    detail::block(2, 0x0F),
                      detail::block(1, 0x02), detail::block(1, 0x04), detail::block(1, 0x08),
                      detail::block(1, 0x01)};
    content.layers[0] = detail::layerOf(cols, rows, Grass, ground);
    if (upper) content.layers[1] = detail::layerOf(cols, rows, Empty, *upper);
    ASSERT_TRUE(writeMapFile(path, content, false)) << path;
}

inline void writeSheet(const char* path, int colour) {
    BITMAP* sheet = create_bitmap(72, 128);
    clear_to_color(sheet, colour);
    ASSERT_EQ(0, save_bitmap(path, sheet, nullptr)) << path;
    destroy_bitmap(sheet);
}

inline Records& Records::text(const std::string& value) {
    bytes_ += fieldRecord(Plain, value);
    return *this;
}

inline Records& Records::number(int value) { return text(std::to_string(value)); }

inline void Records::write(const char* path) const { ASSERT_TRUE(writeBytes(path, bytes_)) << path; }

inline Character* newMember(const char* name, const char* sheet) {
    Character* member = new Character;
    member->initialise(sheet, name, 100, 120, 30, 40, 12, 9, 0, 5, 20, 25, 3, 50, 90);
    return member;
}

inline void writeCommonPictures() {
    writeSheet("./data/images/save.bmp", 0x2040C0);
    writeSheet("./data/images/treasure.bmp", 0xA07020);
    BITMAP* background = create_bitmap(64, 64);
    clear_to_color(background, 0x102030);
    save_bitmap("./data/images/valley.pcx", background, nullptr);
    destroy_bitmap(background);
}

inline void writeStartingGame() {
    writeCommonPictures();
    writeSheet("./data/images/hero.bmp", 0xE0C000);
    writeMap("./data/maps/start.fmp", 40, 30, {});
    Records().text("./data/maps/start.fmp").number(0).write("./data/areas/start.dat");
    const struct {
        const char* path;
        const char* name;
        int col, row, gold;
    } games[] = {{"./data/tally_new.dat", "Caspar", 5, 6, 10}, {"./data/tally_old.dat", "Melchior", 7, 8, 99}};
    for (const auto& g : games) {
        Records r;
        r.text("./data/areas/start.dat").number(g.col).number(g.row).number(0).number(g.gold).number(0);
        r.text("PLAYER").text("./data/images/hero.bmp").text(g.name);
        for (int value : {50, 50, 10, 10, 8, 6, 0, 3, 20, 30, 1, 0, 10, 0, 0, 0, 0, 0}) r.number(value);
        r.text("BATTLE").number(1).text("ITEMS").number(0);
        r.write(g.path);
    }
}

}  // namespace worldfiles

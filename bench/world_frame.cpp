// One frame of the map (two layers of 16 x 16 blocks filling a 640 x 480
// screen, ten people and the leader) against the floor of one full-screen
// blit; and the time to load a map area with its map, people and save point.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/RecordStream.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/HeadlessStart.h"
#include "game/world/MapArea.h"
#include "game/world/TileMapWriter.h"

namespace {

Config benchConfig;

// One 16 x 16 block graphic as 256 equal pixels.
std::vector<int> tileOf(int colour) { return std::vector<int>(16 * 16, colour); }

void writeSheet(const char* path, int colour) {
    BITMAP* sheet = create_bitmap(72, 128);
    clear_to_color(sheet, colour);
    // A 6 x 6 corner in the mask colour gives each sheet some see-through pixels; the rest is
    // solid.
    rectfill(sheet, 0, 0, 5, 5, makecol(255, 0, 255));
    save_bitmap(path, sheet, nullptr);
    destroy_bitmap(sheet);
}

// Block i shows graphic i, so the numbers stored in the layers below pick a colour directly.
void writeMap(const char* path) {
    MapFileContent content;
    content.width = 80;
    content.height = 60;
    content.graphics = {tileOf(0xFF00FF), tileOf(0x30A030), tileOf(0x808080), tileOf(0x2050D0)};
    for (int i = 0; i < 4; ++i) {
        BlockRecord record;
        record.background = i;
        // Empty cells (graphic 0) and the blue overlay are see-through.
        record.flags = (i == 0 || i == 3) ? 0x10 : 0;
        content.blocks.push_back(record);
    }
    for (int layer = 0; layer < 2; ++layer) {
        content.layers[layer].resize(80 * 60);
        // The ground alternates blocks 1 and 2, which makes vertical stripes as the width of 80 is
        // even. Above it every seventh cell holds block 3 and the others the empty block 0: cell
        // 14 gets 1 and 3, cell 15 gets 2 and 0.
        for (int cell = 0; cell < 80 * 60; ++cell)
            content.layers[layer][cell] = static_cast<std::int16_t>(layer == 0 ? 1 + cell % 2 : (cell % 7 == 0 ? 3 : 0));
    }
    writeMapFile(path, content, false);
}

// Fields are told apart only by their order, so a change here must match what MapArea reads. The
// count after NPC has to equal the number of loop passes.
void writeArea(const char* path) {
    std::string bytes = fieldRecord(Plain, "./data/maps/bench.fmp") + fieldRecord(Plain, "0");
    bytes += fieldRecord(Plain, "NPC") + fieldRecord(Plain, "10");
    for (int i = 0; i < 10; ++i) {
        // Person 4, for example, gets 0, 40 and 27.
        for (int value : {0, 32 + i * 2, 25 + (i % 3) * 2}) bytes += fieldRecord(Plain, std::to_string(value));
        bytes += fieldRecord(Plain, "./data/images/person.bmp") + fieldRecord(Plain, "Person");
        bytes += fieldRecord(Plain, "1") + fieldRecord(Plain, "Hello.");
    }
    bytes += fieldRecord(Plain, "SAVE") + fieldRecord(Plain, "40") + fieldRecord(Plain, "28");
    FILE* file = std::fopen(path, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A game folder in /tmp with the map, the area and the sheets, and the party.
struct BenchWorld {
    std::string folder;

    BenchWorld() {
        startHeadless(benchConfig);
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/fm_bench_XXXXXX";
        folder = mkdtemp(pattern);
        // Every later path is relative; going on after a failure would write the files into the
        // caller's folder.
        if (chdir(folder.c_str()) != 0) std::abort();
        // Parents come before children, since mkdir makes one level at a time.
        for (const char* dir : {"data", "data/images", "data/maps", "data/areas"}) mkdir(dir, 0755);
        writeSheet("./data/images/person.bmp", 0x2020E0);
        writeSheet("./data/images/hero.bmp", 0xE0C000);
        writeSheet("./data/images/save.bmp", 0x2040C0);
        writeMap("./data/maps/bench.fmp");
        writeArea("./data/areas/bench.dat");
        game.party = std::make_unique<Party>();
        Character* hero = new Character;
        hero->initialise("./data/images/hero.bmp", "Hero", 10, 10, 0, 0, 1, 1, 0, 1, 20, 25, 1, 0, 10);
        game.party->addMember(hero);
        game.party->setLeaderByIndex(0);
        game.state = Walking;
        game.areaIndex = 0;  // no title, no music
    }
    ~BenchWorld() {
        endSession();
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

// Built on the first call and destroyed at normal exit. Each benchmark calls it before touching
// Allegro or a relative path.
BenchWorld& world() {
    static BenchWorld instance;
    return instance;
}

void fullScreenBlit(benchmark::State& state) {
    world();
    BITMAP* source = create_bitmap(640, 480);
    BITMAP* target = create_bitmap(640, 480);
    clear_to_color(source, 0x30A030);
    for (auto _ : state) {
        blit(source, target, 0, 0, 0, 0, 640, 480);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(source);
    destroy_bitmap(target);
}
BENCHMARK(fullScreenBlit);

void mapFrame(benchmark::State& state) {
    world();
    // The area needs the files and the party that world() has set up.
    game.mapArea = std::make_unique<MapArea>("./data/areas/bench.dat");
    MapArea* area = game.mapArea.get();
    area->placeLeader(40, 30);
    BITMAP* target = create_bitmap(640, 480);
    for (auto _ : state) {
        area->draw(target);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(target);
    // Released here so that no area stays current for the next benchmark.
    game.mapArea.reset();
}
BENCHMARK(mapFrame);

void loadMapArea(benchmark::State& state) {
    world();
    for (auto _ : state) {
        // The area is destroyed at the end of each pass, so the measured time covers freeing it as
        // well as loading it.
        std::unique_ptr<MapArea> area = std::make_unique<MapArea>("./data/areas/bench.dat");
        benchmark::DoNotOptimize(area.get());
    }
}
BENCHMARK(loadMapArea)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

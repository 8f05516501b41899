// One frame of the map's tiles: the ground layer drawn opaque and the upper
// layer drawn keyed over it, 16 x 16 blocks on a 640 x 480 buffer, against
// a single full-screen blit (the cheapest possible frame).
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/shell/Config.h"
#include "game/shell/HeadlessStart.h"
#include "game/world/TileMap.h"
#include "game/world/TileMapWriter.h"

namespace {

constexpr int screenW = 640, screenH = 480;

// A 100 x 100 map: varied ground, and an upper layer where every fourth cell
// is a masked tree-like block and every tenth an opaque roof.
MapFileContent benchMap() {
    MapFileContent c;
    c.width = 100;
    c.height = 100;
    c.blockDepth = 24;
    for (int n = 0; n < 8; ++n) {
        std::vector<int> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(n == 5 && (x + y) % 3 == 0 ? 0xFF00FF : (n * 30) << 8 | (x * 16) << 16 | y * 16);
        c.graphics.push_back(pixels);
        BlockRecord b;
        b.background = n;
        b.flags = n == 5 ? BlockTransparent : 0;
        c.blocks.push_back(b);
    }
    c.blocks[0].flags = BlockTransparent;  // the empty cell
    for (int i = 0; i < 100 * 100; ++i) {
        c.layers[0].push_back(static_cast<std::int16_t>(1 + i % 4));
        c.layers[1].push_back(static_cast<std::int16_t>(i % 10 == 0 ? 6 : i % 4 == 0 ? 5 : 0));
    }
    return c;
}

struct Scene {
    TileMap map;
    BITMAP* buffer = nullptr;
    BITMAP* picture = nullptr;

    Scene() {
        std::string path = std::string(P_tmpdir) + "/fm_bench_map.fmp";
        if (!writeMapFile(path.c_str(), benchMap(), false) || map.load(path.c_str()) != 0)
            std::fprintf(stderr, "bench map did not load (status %d)\n", map.status());
        std::remove(path.c_str());
        buffer = create_bitmap(screenW, screenH);
        picture = create_bitmap(screenW, screenH);
        clear_to_color(picture, makecol(20, 40, 60));
    }
    ~Scene() {
        destroy_bitmap(buffer);
        destroy_bitmap(picture);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_TwoLayersFullScreen(benchmark::State& state) {
    Scene& s = scene();
    int frame = 0;
    for (auto _ : state) {
        // A camera that moves two pixels a frame, as walking does.
        int camX = 200 + (frame % 64) * 2, camY = 300 + (frame % 32) * 2;
        s.map.selectLayer(0);
        s.map.drawLayerOpaque(s.buffer, camX, camY, 0, 0, screenW, screenH);
        s.map.selectLayer(1);
        s.map.drawLayerKeyed(s.buffer, camX, camY, 0, 0, screenW, screenH);
        s.map.selectLayer(0);
        benchmark::ClobberMemory();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoLayersFullScreen);

void BM_OneFullScreenBlit(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        blit(s.picture, s.buffer, 0, 0, 0, 0, screenW, screenH);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneFullScreenBlit);

}  // namespace

int main(int argc, char** argv) {
    Config config;
    if (startHeadless(config) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

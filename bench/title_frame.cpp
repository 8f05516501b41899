// One frame of the title screen (400 snow flakes, the logo, the description)
// drawn into a memory bitmap, beside one full-screen blit as the floor.
// The real logo is used when ./data/images/FMLogo.pcx (or $FM_GAME_DIR/data/...)
// is there; otherwise a stand-in with the same share of masked pixels.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "game/shell/Colours.h"
#include "game/shell/Config.h"
#include "game/shell/Fade.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/HeadlessStart.h"
#include "game/shell/ParticleField.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleScreen.h"
#include "game/shell/WindowScale.h"

namespace {

Config benchConfig;
BITMAP* target = nullptr;
bool realLogo = false;

BITMAP* loadLogo() {
    std::string paths[2] = {"./data/images/FMLogo.pcx", ""};
    if (const char* dir = std::getenv("FM_GAME_DIR")) paths[1] = std::string(dir) + "/data/images/FMLogo.pcx";
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        if (BITMAP* logo = load_bitmap(path.c_str(), nullptr)) {
            realLogo = true;
            return logo;
        }
    }
    BITMAP* logo = create_bitmap(640, 480);
    clear_to_color(logo, colour::magenta);
    rectfill(logo, 40, 0, 600, 300, pack(200, 160, 60));  // about half the picture is solid
    return logo;
}

void setUp() {
    startHeadless(benchConfig);
    buffer = create_bitmap(640, 480);
    target = create_bitmap(640, 480);
    game.fadeBuffer = create_bitmap(640, 480);
    clear_bitmap(game.fadeBuffer);
    game.eventLogo = loadLogo();
    prepareTitleLogo();
    srand(1);
    makeTitleEffects();
    for (int i = 0; i < 600; ++i) {  // a full field and the whole description grown in
        ++tickCounter;
        game.snow->update();
        game.description->update();
    }
    game.state = Title;
}

void BM_FullScreenBlit(benchmark::State& state) {
    for (auto _ : state) {
        blit(buffer, target, 0, 0, 0, 0, 640, 480);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMicrosecond);

void BM_TitleFrame(benchmark::State& state) {
    game.fadeDirection = Hold;
    for (auto _ : state) {
        drawTitle(buffer);
        presentFrame(target);
        benchmark::ClobberMemory();
    }
    state.counters["flakes"] = static_cast<double>(game.snow->particles.size());
    state.counters["realLogo"] = realLogo ? 1 : 0;
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// The same frame while the title fades: the picture laid over black.
void BM_TitleFrameFading(benchmark::State& state) {
    game.fadeDirection = FadeIn;
    game.fadeAlpha = 128;
    for (auto _ : state) {
        drawTitle(buffer);
        presentFrame(target);
        benchmark::ClobberMemory();
    }
    game.fadeDirection = Hold;
}
BENCHMARK(BM_TitleFrameFading)->Unit(benchmark::kMicrosecond);

// The same frame shown in a window twice as large: every pixel a 2 x 2 block.
void BM_TitleFrameScale2(benchmark::State& state) {
    game.fadeDirection = Hold;
    BITMAP* window = create_bitmap(1280, 960);
    windowScale = 2;
    for (auto _ : state) {
        drawTitle(buffer);
        presentFrame(window);
        benchmark::ClobberMemory();
    }
    windowScale = 1;
    freeScaledPicture();
    destroy_bitmap(window);
}
BENCHMARK(BM_TitleFrameScale2)->Unit(benchmark::kMicrosecond);

// One logic tick of the title screen: snow and description.
void BM_TitleTick(benchmark::State& state) {
    for (auto _ : state) {
        ++tickCounter;
        game.snow->update();
        game.description->update();
    }
}
BENCHMARK(BM_TitleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

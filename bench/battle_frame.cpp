// One battle frame drawn into a memory bitmap (background, three monsters
// with bars, three party panels with the command box open), against the
// floor of copying one full screen.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "game/battle/Battle.h"
#include "game/battle/Monster.h"
#include "game/data/MonsterType.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/HeadlessStart.h"
#include "game/shell/Ticks.h"

namespace {

// Ignores the path it is given, so no picture file is needed. The blue part climbs one step every
// four rows, from 60 at the top to 60 + 479 / 4 = 179 at the bottom. The caller owns the bitmap.
BITMAP* makeBackground(const char*) {
    BITMAP* picture = create_bitmap(640, 480);
    for (int y = 0; y < 480; ++y) hline(picture, 0, y, 639, makecol(20, 30, 60 + y / 4));
    return picture;
}

Config benchConfig;

void startBench() {
    startHeadless(benchConfig);
    // Set before scene() builds its Battle, so a background loaded through this hook is the
    // gradient.
    loadBattleBackground = makeBackground;
}

// A party of three with walking sheets and a group of three 64 x 64 monsters.
struct BattleScene {
    BattleScene() {
        BITMAP* sheet = create_bitmap(72, 128);
        clear_to_color(sheet, makecol(255, 0, 255));
        // What stays magenta around the rectangle is Allegro's mask colour, so masked drawing
        // skips it.
        rectfill(sheet, 4, 4, 60, 120, makecol(180, 120, 60));
        // The sheet goes through a file because initialise takes a path; the bitmap itself can
        // then be freed.
        save_bitmap("/tmp/battle_frame_sheet.bmp", sheet, nullptr);
        destroy_bitmap(sheet);
        game.party = std::make_unique<Party>();
        const char* names[] = {"Caspar", "Melchior", "Balthasar"};
        for (const char* name : names) {
            Character* member = new Character();
            member->initialise("/tmp/battle_frame_sheet.bmp", name, 50, 70, 10, 12, 10, 7, 0, 3, 20, 45, 1, 0, 10);
            game.party->addMember(member);
        }
        game.party->setLeaderByIndex(0);
        for (int id = 1; id <= 3; ++id) {
            MonsterType* type = new MonsterType();
            type->id = id;
            type->stats->hp = type->stats->maxHp = 30;
            type->image = create_bitmap(64, 64);
            clear_to_color(type->image, makecol(255, 0, 255));
            circlefill(type->image, 32, 32, 28, makecol(120, 120, 140));
            game.monsterTypes.push_back(type);
        }
        MonsterGroup group;
        // The three lists run in parallel: entry i of each describes one monster, and the ids
        // match the types pushed above.
        group.monsterIds = {1, 2, 3};
        group.monsterX = {150, 290, 430};
        group.monsterY = {200, 180, 200};
        game.state = InBattle;
        battle = new Battle(group);
        battle->activeMember = game.party->members[1];
        battle->menuHeight = 98;
        battle->monsters[0]->showPopUp(1, "12", makecol(255, 255, 255), 60);
        game.party->members[0]->showPopUp(0, "Attack!", makecol(200, 0, 0), 100);
        // The clock is stepped by hand before each update, leaving both pop-ups 20 ticks along.
        // The timed loop only draws and never updates them.
        for (int i = 0; i < 20; ++i) {
            ++tickCounter;
            battle->monsters[0]->effects.update();
            game.party->members[0]->effects.update();
        }
    }
    Battle* battle = nullptr;
};

BattleScene& scene() {
    // The lambda runs once, on the first call. Allegro must be up before the scene creates
    // bitmaps, hence startBench first.
    static BattleScene* instance = [] {
        startBench();
        return new BattleScene();
    }();
    return *instance;
}

// Argument 1: the command box is open (a translucent full-screen overlay);
// 0: nobody is choosing.
void BM_BattleFrame(benchmark::State& state) {
    Battle* battle = scene().battle;
    // Chosen again on each run, because all runs share one battle and the last argument's choice
    // would otherwise stay.
    battle->activeMember = state.range(0) ? game.party->members[1] : nullptr;
    BITMAP* target = create_bitmap(640, 480);
    for (auto _ : state) {
        battle->draw(target);
        benchmark::DoNotOptimize(target->line[0][0]);
    }
    destroy_bitmap(target);
}
BENCHMARK(BM_BattleFrame)->Arg(1)->Arg(0);

void BM_FullScreenBlit(benchmark::State& state) {
    // Called only for its start-up work, which create_bitmap depends on.
    scene();
    BITMAP* source = makeBackground(nullptr);
    BITMAP* target = create_bitmap(640, 480);
    for (auto _ : state) {
        blit(source, target, 0, 0, 0, 0, 640, 480);
        benchmark::DoNotOptimize(target->line[0][0]);
    }
    destroy_bitmap(source);
    destroy_bitmap(target);
}
BENCHMARK(BM_FullScreenBlit);

}  // namespace

BENCHMARK_MAIN();

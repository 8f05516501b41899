#include "game/shell/StateTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/shell/Game.h"
#include "game/world/MapArea.h"

namespace {

bool traceOn = false;
int lastState = -1;
bool lastSettled = false;
int lastCol = -1, lastRow = -1;

void traceLeader() {
    if (game.state != Walking || !game.mapArea) return;
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    if (col == lastCol && row == lastRow) return;
    lastCol = col;
    lastRow = row;
    std::printf("leader %d %d\n", col, row);
}

}  // namespace

const char* gameStateName(int state) {
    switch (state) {
        case Title: return "Title";
        case Walking: return "Walking";
        case InMenu: return "InMenu";
        case BattleIntro: return "BattleIntro";
        case InBattle: return "InBattle";
        case BattleOutro: return "BattleOutro";
        case SavePrompt: return "SavePrompt";
        case PartyDead: return "PartyDead";
        case GameOver: return "GameOver";
        case GameOverFade: return "GameOverFade";
        case MapTransition: return "MapTransition";
        case TitleMenu: return "TitleMenu";
        case Dialogue: return "Dialogue";
        case RunningSequence: return "RunningSequence";
        case Options: return "Options";
        case LoadSlots: return "LoadSlots";
        case SaveSlots: return "SaveSlots";
        default: return "Unknown";
    }
}

void enableStateTraceFromEnvironment() {
    const char* value = std::getenv("FROSTMOOT_TRACE");
    traceOn = value && std::strcmp(value, "1") == 0;
}

void traceEvent(const char* what, int value) {
    if (!traceOn) return;
    std::printf("%s %d\n", what, value);
    std::fflush(stdout);
}

void traceEvent(const char* what, int first, int second) {
    if (!traceOn) return;
    std::printf("%s %d %d\n", what, first, second);
    std::fflush(stdout);
}

void traceState() {
    if (!traceOn) return;
    const bool settled = game.fadeDirection == Hold;
    const bool changed = game.state != lastState;
    if (changed) std::printf("state %s\n", gameStateName(game.state));
    if (settled && (changed || !lastSettled)) std::printf("settled %s\n", gameStateName(game.state));
    lastState = game.state;
    lastSettled = settled;
    if (game.state != Walking) lastCol = lastRow = -1;
    traceLeader();
    std::fflush(stdout);
}

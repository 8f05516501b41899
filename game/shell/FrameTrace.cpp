/*
 * Turns each tick into trace lines by comparing it with what the tick before left in the variables
 * below, so that a line is printed only when its value changes.
 */
#include "game/shell/FrameTrace.h"

#include <cstdio>

#include "game/shell/Game.h"
#include "game/shell/StateTrace.h"
#include "game/world/MapArea.h"

namespace {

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

void traceTick() {
    if (!stateTraceOn()) return;
    const bool settled = game.fadeDirection == Hold;
    const bool changed = game.state != lastState;
    if (changed) std::printf("state %s\n", gameStateName(game.state));
    // A state change during Hold prints both lines in the same tick.
    if (settled && (changed || !lastSettled)) std::printf("settled %s\n", gameStateName(game.state));
    lastState = game.state;
    lastSettled = settled;
    // Forgetting the tile outside Walking prints the leader again on return, even on the same
    // tile.
    if (game.state != Walking) lastCol = lastRow = -1;
    traceLeader();
}

void flushTrace() {
    if (stateTraceOn()) std::fflush(stdout);
}

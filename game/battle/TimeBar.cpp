#include "game/battle/TimeBar.h"

#include "game/party/StatBlock.h"
#include "game/shell/Ticks.h"

void stepTimeBar(StatBlock& stats) { stepTimeBar(stats, stats.speed); }

void stepTimeBar(StatBlock& stats, float speed) {
    if (tickCounter == stats.barTick || stats.timeBar >= 100.0f) return;
    stats.barTick = tickCounter;
    double sum = static_cast<double>(speed) + stats.barBonus + stats.timeBar;
    stats.timeBar = static_cast<float>(sum);
    if (stats.timeBar > 100.0f) stats.timeBar = 100.0f;
}

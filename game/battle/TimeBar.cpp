/*
 * Turns the configured battle speed into whole bar steps per tick and applies them to a bar. The
 * step count comes from the tick number alone, while barTick in the stat block remembers the last
 * tick applied.
 */
#include "game/battle/TimeBar.h"

#include "game/data/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {
// Rounds towards minus infinity, so that ticks before 0 count as evenly.
long long floorDivide(long long value, long long divisor) {
    long long quotient = value / divisor;
    // Division in C++ cuts towards zero: -3 / 4 gives 0, which is corrected to -1.
    if (value % divisor != 0 && value < 0) quotient -= 1;
    return quotient;
}

// Steps per tick as a fraction: numerator over denominator.
void stepRate(BattleSpeed speed, long long& numerator, long long& denominator) {
    switch (speed) {
        case BattleSpeed::Slow:
            numerator = 3;
            denominator = 4;
            return;
        case BattleSpeed::Fast:
            numerator = 3;
            denominator = 2;
            return;
        case BattleSpeed::Normal:
            break;
    }
    numerator = 1;
    denominator = 1;
}
}  // namespace

BattleMode currentBattleMode() { return game.config ? game.config->battleMode : BattleMode::Active; }

BattleSpeed currentBattleSpeed() { return game.config ? game.config->battleSpeed : BattleSpeed::Normal; }

// Takes the steps due up to this tick minus those due up to the one before, so the sum over a run
// of ticks leaves no rounding error. Slow gives 0, 1, 1, 1 for ticks 1 to 4; Fast gives 1, 2 for
// ticks 1 and 2.
int barStepsAt(BattleSpeed speed, int tick) {
    long long numerator = 1, denominator = 1;
    stepRate(speed, numerator, denominator);
    const long long now = tick;
    return static_cast<int>(floorDivide(now * numerator, denominator) -
                            floorDivide((now - 1) * numerator, denominator));
}

void stepTimeBar(StatBlock& stats, int steps) { stepTimeBar(stats, stats.speed, steps); }

void stepTimeBar(StatBlock& stats, float speed, int steps) {
    if (tickCounter == stats.barTick || stats.timeBar >= 100.0f) return;
    // Recorded even when steps is 0, so a second call in the same tick adds nothing.
    stats.barTick = tickCounter;
    for (int step = 0; step < steps && stats.timeBar < 100.0f; ++step) {
        double sum = static_cast<double>(speed) + stats.barBonus + stats.timeBar;
        stats.timeBar = static_cast<float>(sum);
        if (stats.timeBar > 100.0f) stats.timeBar = 100.0f;
    }
}

#pragma once

#include "game/shell/Config.h"

struct StatBlock;

// The battle settings in force at this moment: the configuration's, which the
// options may change while a battle runs, or Active at normal speed when there
// is no configuration (tools and tests without one).
BattleMode currentBattleMode();
BattleSpeed currentBattleSpeed();

// How many bar steps a tick brings at a speed: normal one every tick, slow
// three in every four ticks, fast three in every two (one and two in turn).
// Counted in whole steps from the tick number, so that the rate is exactly
// 0.75, 1 or 1.5 over any run of ticks, with nothing carried from tick to tick
// that could drift or survive a change of speed.
int barStepsAt(BattleSpeed speed, int tick);

// One tick of a bar: at most once per tick and only below full, the bar gains
// speed + barBonus (summed in double precision) for each step, and stops at
// exactly 100. No steps (a waiting battle) leaves the bar where it is.
void stepTimeBar(StatBlock& stats, int steps = 1);
// The same at a given speed (a member's speed with its worn gear).
void stepTimeBar(StatBlock& stats, float speed, int steps = 1);

#pragma once

struct StatBlock;

// One bar step: at most once per tick and only below full, the bar gains
// speed + barBonus (summed in double precision) and stops at exactly 100.
void stepTimeBar(StatBlock& stats);
// The same at a given speed (a member's speed with its worn gear).
void stepTimeBar(StatBlock& stats, float speed);

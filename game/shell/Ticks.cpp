#include <allegro.h>

#include "game/shell/Ticks.h"

std::atomic<int> pendingTicks{0};
int tickCounter = 0;
std::atomic<int> framesThisSecond{0};
int framesPerSecond = 0;
BITMAP* buffer = nullptr;

void tickCallback() { pendingTicks.fetch_add(1); }
END_OF_FUNCTION(tickCallback)

void secondCallback() { framesPerSecond = framesThisSecond.exchange(0); }
END_OF_FUNCTION(secondCallback)

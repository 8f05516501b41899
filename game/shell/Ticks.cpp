#include <allegro.h>

#include "game/shell/Ticks.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

std::atomic<int> pendingTicks{0};
int tickCounter = 0;
std::atomic<int> framesThisSecond{0};
int framesPerSecond = 0;
BITMAP* buffer = nullptr;

namespace {
std::mutex tickMutex;
std::condition_variable tickArrived;
// The longest sleep without a tick: the frame loop also watches the close button.
const auto longestWait = std::chrono::milliseconds(50);
}  // namespace

void tickCallback() {
    {
        // Taken so that a wait that has just seen no tick cannot miss this one.
        std::lock_guard<std::mutex> lock(tickMutex);
        pendingTicks.fetch_add(1);
    }
    tickArrived.notify_one();
}
END_OF_FUNCTION(tickCallback)

void waitForTick() {
    std::unique_lock<std::mutex> lock(tickMutex);
    tickArrived.wait_for(lock, longestWait, [] { return pendingTicks.load() > 0; });
}

void dropPendingTicks() {
    std::lock_guard<std::mutex> lock(tickMutex);
    pendingTicks.store(0);
}

void secondCallback() { framesPerSecond = framesThisSecond.exchange(0); }
END_OF_FUNCTION(secondCallback)

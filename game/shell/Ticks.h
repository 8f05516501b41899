#pragma once

#include <allegro.h>

#include <atomic>

// Ticks the timer has produced that the frame loop has not yet run.
extern std::atomic<int> pendingTicks;
// The game's tick counter: raised by one for every logic update.
// Every delay, animation and time-out of the game is measured in its ticks.
extern int tickCounter;
// Frames drawn since the last one-second callback, and the last second's count.
extern std::atomic<int> framesThisSecond;
extern int framesPerSecond;

// The off-screen bitmap every frame is drawn into.
extern BITMAP* buffer;

void tickCallback();
// Sleeps until the timer brings a tick (or, at the latest, a short while
// passes, so that the caller can look at other things too).
void waitForTick();
void secondCallback();
// Forgets the ticks the timer brought while the game was loading: the time a
// load takes is not played afterwards in one burst the player never sees (a
// key held through a door would walk the party on, unseen, in the new map).
void dropPendingTicks();

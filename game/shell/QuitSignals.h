#pragma once

#include <csignal>

// SIGTERM, SIGINT and SIGHUP end the game the way Quit does: the handler only
// raises this flag, and the frame loop, seeing it, leaves as after Quit, so
// the game never stops in the middle of a save or inside Allegro.
extern volatile std::sig_atomic_t quitSignalled;

// Replaces Allegro's own handlers for the three signals (call it after
// Allegro and its drivers are installed, as they install theirs).
void catchQuitSignals();

#pragma once

// A line on standard output for every change a whole-game test waits for:
// "state <Name>" when the game state changes, "settled <Name>" once its fade
// has finished, "leader <col> <row>" when the leader reaches another tile, and
// "area <index>" when the party enters an area (its title floats in).
// Off unless the environment sets FROSTMOOT_TRACE=1, so a player's terminal
// stays quiet.
void enableStateTraceFromEnvironment();
// Called once per frame, after the frame has been shown.
void traceState();
// Prints "<what> <value>" when tracing is on.
void traceEvent(const char* what, int value);
// The name of a game state as the trace prints it ("Unknown" for others).
const char* gameStateName(int state);

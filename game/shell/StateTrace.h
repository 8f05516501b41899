#pragma once

// A line on standard output for every change a whole-game test waits for:
// "state <Name>" when the game state changes, "settled <Name>" once its fade
// has finished, and "leader <col> <row>" when the leader reaches another tile.
// Off unless the environment sets FROSTMOOT_TRACE=1, so a player's terminal
// stays quiet.
void enableStateTraceFromEnvironment();
// Called once per frame, after the frame has been shown.
void traceState();
// The name of a game state as the trace prints it ("Unknown" for others).
const char* gameStateName(int state);

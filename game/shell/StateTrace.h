#pragma once

// A line on standard output for every change a whole-game test waits for
// (the frame's own lines are written by game/shell/FrameTrace):
// "state <Name>" when the game state changes, "settled <Name>" once its fade
// has finished, "leader <col> <row>" when the leader reaches another tile, and
// "area <index>" when the party enters an area (its title floats in).
// In battle: "box <member>" when a member's command box opens (-1: none is
// open), "hp <member> <points>" when a member's hit points change, and
// "clock <tick>" once a second of the game's own time.
// Off unless the environment sets FROSTMOOT_TRACE=1, so a player's terminal
// stays quiet.
void enableStateTraceFromEnvironment();
bool stateTraceOn();
// Prints "<what> <value>" when tracing is on.
void traceEvent(const char* what, int value);
// Prints "<what> <first> <second>" when tracing is on.
void traceEvent(const char* what, int first, int second);
// The name of a game state as the trace prints it ("Unknown" for others).
const char* gameStateName(int state);

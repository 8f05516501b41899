#pragma once

#include <ctime>
#include <string>

struct Config;

// Where this run's input comes from and goes: the player alone (as ever),
// the player with every tick recorded into a file, or a recording played
// again in place of the player. A recording and its replay start from the
// same seed, settings and clock, so that they play the same session.
enum class InputSession { Live, Record, Replay };

// Before Allegro starts: chooses the seed and the clock of the start, and
// opens the file to record into or reads the recording to replay. False,
// with what is wrong (naming the file), when it cannot.
bool prepareInputSession(InputSession session, const std::string& path, std::string& problem);
// The seed start-up gives srand: a replay's is the recording's.
unsigned sessionSeed();
// Called by start-up once config.ini is read: a replay plays with the
// recording's settings (in memory only; config.ini stays as it is).
void applySessionSettings(Config& config);
// Once the game has started and its settings are final: a recording writes
// them and then every tick; a replay takes the ticks' input, and asks the
// game to quit once its last tick has been played.
void beginInputSession();
// After the frame loop has ended normally: a recording's end line.
void endInputSession();
// The wall clock as the game's logic sees it (the date a game is saved at):
// while recording or replaying, the recording's start plus the ticks played,
// so that a replay saves the same bytes as the session it replays.
std::time_t sessionTime();

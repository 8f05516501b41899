#pragma once

#include <string>
#include <vector>

#include "game/shell/Config.h"
#include "game/shell/TickInput.h"

// A session's input as a text file, so that a bug report can carry the
// session itself: what the game needs to play it again tick by tick (its
// random seed, the clock it started at, the settings that change play) and
// every tick's input that carries anything. Written and read here alone.
//
//   Frostmoot06 input recording 1
//   seed <srand's seed>
//   start <the wall clock at the start, seconds since 1970>
//   clock <ticks a second>
//   screen <width> <height>
//   battle <Active|Wait> <slow|normal|fast>
//   debug <on|off>
//   key <action> <key> [<key>]       every action, config.ini's names for keys
//   pad <action> <button|none>       every action
//   <tick> <what arrived>...         ticks in increasing order
//   end <the last tick played>
//
// What arrived in a tick, in this order: its events in the order received
// (k+<scancode> a key pressed, k-<scancode> let go, m+<button> and
// m-<button> the mouse's buttons), then p<bits> when the gamepad holds
// something else than in the tick before (bit b for button b, 256 left,
// 512 right, 1024 up, 2048 down), then @<x>,<y> when the mouse has moved.
// A tick with none of these has no line, except that a bare "<tick>" line
// comes at least once a second: a recording that a crash cut short still
// says how far the session ran. Every line ends in a newline, so that a
// file cut in the middle of one is known to be cut short.

// The first line: the title and the version of the format.
extern const char* const recordingTitle;
constexpr int recordingVersion = 1;

// The settings of a recording: where they differ from config.ini, a
// replay plays with these.
struct RecordedSettings {
    unsigned seed = 0;
    long long startTime = 0;
    int clockSpeed = 60;
    int screenWidth = 640, screenHeight = 480;
    BattleMode battleMode = BattleMode::Active;
    BattleSpeed battleSpeed = BattleSpeed::Normal;
    bool debugKeys = false;
    int keys[actionCount][keysPerAction] = {};
    int buttons[actionCount] = {};
};

// One line of ticks: the tick's events, and its pad and mouse (carried on
// from the line before where the line does not give them).
struct RecordedTick {
    int tick = 0;
    std::vector<InputEvent> events;
    PadState pad;
    int mouseX = 0, mouseY = 0;
};

struct Recording {
    RecordedSettings settings;
    std::vector<RecordedTick> ticks;
    int lastTick = 0;
    // No end line: the session did not end normally (a crash, a kill), and
    // the recording plays to the last tick it holds.
    bool cutShort = false;
};

// The words of the battle line.
const char* battleModeWord(BattleMode mode);
const char* battleSpeedWord(BattleSpeed speed);

// The gamepad's state as the bits of its "p" word, and back.
int padBits(const PadState& pad);
PadState padFromBits(int bits);

RecordedSettings recordedSettings(const Config& config, unsigned seed, long long startTime);
// Gives the configuration the recording's play settings. The bindings go
// through config.ini's text, which KeyBindings reads: Allegro must be installed.
void applyRecordedSettings(const RecordedSettings& settings, Config& config);

// The first line and the settings' lines.
std::string settingsText(const RecordedSettings& settings);
std::string endLine(int lastTick);

// The ticks' lines, each compared with what was written before it.
class TickLineWriter {
public:
    // A line at least every quietTicks ticks (the clock speed: once a second).
    explicit TickLineWriter(int quietTicks) : quietTicks_(quietTicks > 0 ? quietTicks : 1) {}
    // The tick's line, or "" when it brings nothing new.
    std::string line(int tick, const TickInput& input);

private:
    int quietTicks_;
    int lastLineTick_ = 0;
    PadState pad_;
    int mouseX_ = 0, mouseY_ = 0;
};

// Reads a whole recording; false with what is wrong (and the line it is on)
// when the text is not a complete recording of this version.
bool parseRecording(const std::string& text, Recording& recording, std::string& problem);
// The same for a file; the problem then names the file too.
bool readRecording(const std::string& path, Recording& recording, std::string& problem);

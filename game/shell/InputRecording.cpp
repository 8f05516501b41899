// The recording's settings and the lines written as a session goes.
#include "game/shell/InputRecording.h"

#include <allegro.h>

#include <sstream>

#include "game/shell/KeyNames.h"

// Copies the play settings between Config and RecordedSettings, and turns settings and ticks into
// a recording's lines. settingsText gives the head of the text, TickLineWriter::line the tick
// lines and endLine the last one; they return strings and leave storing them to the caller. One
// writer must be given the ticks in order, because it puts down pad and mouse only where they
// differ from what it last wrote. applyRecordedSettings goes the other way and brings the bindings
// into Config through Allegro's config text.
const char* const recordingTitle = "Frostmoot06 input recording";

namespace {

// The directions start at bit 8, so a button numbered 8 or higher would share a bit with one of
// them.
const int padLeft = 1 << 8, padRight = 1 << 9, padUp = 1 << 10, padDown = 1 << 11;

// " R ESC": the action's keys as config.ini names them.
std::string keyNames(const RecordedSettings& settings, int index) {
    // Each name brings its own leading space and empty slots add nothing, so callers put no space
    // before the result.
    std::string names;
    for (int slot = 0; slot < keysPerAction; ++slot)
        if (settings.keys[index][slot] > 0) names += ' ' + keyName(settings.keys[index][slot]);
    return names;
}

std::string buttonWord(const RecordedSettings& settings, int index) {
    const int button = settings.buttons[index];
    return button == noButton ? "none" : std::to_string(button);
}

const char* actionName(int index) { return actionInfo(static_cast<Action>(index)).name; }

// config.ini's [keys] and [gamepad] as the recording holds them.
std::string bindingsConfigText(const RecordedSettings& settings) {
    std::string keys = "[keys]\n", pads = "[gamepad]\n";
    for (int index = 0; index < actionCount; ++index) {
        keys += std::string(actionName(index)) + " =" + keyNames(settings, index) + '\n';
        pads += std::string(actionName(index)) + " = " + buttonWord(settings, index) + '\n';
    }
    return keys + pads;
}

}  // namespace

// Reader::battle compares a file's words with these, so changing one makes earlier recordings
// unreadable.
const char* battleModeWord(BattleMode mode) { return mode == BattleMode::Wait ? "Wait" : "Active"; }

const char* battleSpeedWord(BattleSpeed speed) {
    switch (speed) {
        case BattleSpeed::Slow: return "slow";
        case BattleSpeed::Fast: return "fast";
        default: return "normal";
    }
}

// Button 0 held together with right gives 1 + 512 = 513; padFromBits turns 513 back into the same
// two.
int padBits(const PadState& pad) {
    int bits = 0;
    for (int button = 0; button < gamepadButtonCount; ++button)
        if (pad.buttons[button]) bits |= 1 << button;
    if (pad.left) bits |= padLeft;
    if (pad.right) bits |= padRight;
    if (pad.up) bits |= padUp;
    if (pad.down) bits |= padDown;
    return bits;
}

PadState padFromBits(int bits) {
    PadState pad;
    for (int button = 0; button < gamepadButtonCount; ++button) pad.buttons[button] = (bits & (1 << button)) != 0;
    pad.left = (bits & padLeft) != 0;
    pad.right = (bits & padRight) != 0;
    pad.up = (bits & padUp) != 0;
    pad.down = (bits & padDown) != 0;
    return pad;
}

RecordedSettings recordedSettings(const Config& config, unsigned seed, long long startTime) {
    RecordedSettings settings;
    settings.seed = seed;
    settings.startTime = startTime;
    settings.clockSpeed = config.clockSpeed;
    settings.screenWidth = config.screenWidth;
    settings.screenHeight = config.screenHeight;
    settings.battleMode = config.battleMode;
    settings.battleSpeed = config.battleSpeed;
    settings.debugKeys = config.debugKeys;
    for (int index = 0; index < actionCount; ++index) {
        const Action action = static_cast<Action>(index);
        for (int slot = 0; slot < keysPerAction; ++slot) settings.keys[index][slot] = config.keys.key(action, slot);
        settings.buttons[index] = config.keys.button(action);
    }
    return settings;
}

// The seed and the start time are not passed on here; the caller takes them from the settings.
void applyRecordedSettings(const RecordedSettings& settings, Config& config) {
    config.clockSpeed = settings.clockSpeed;
    config.screenWidth = settings.screenWidth;
    config.screenHeight = settings.screenHeight;
    config.battleMode = settings.battleMode;
    config.battleSpeed = settings.battleSpeed;
    config.debugKeys = settings.debugKeys;
    // KeyBindings takes whole bindings (two keys for an action) only from
    // config text, and so every binding means what it means in config.ini.
    std::string text = bindingsConfigText(settings);
    // The bindings' text stands in for the current configuration only until pop_config_state, so
    // keys.read() has to run between the two calls.
    push_config_state();
    set_config_data(text.data(), static_cast<int>(text.size()));
    config.keys.resetToDefaults();
    config.keys.read();
    pop_config_state();
}

std::string settingsText(const RecordedSettings& settings) {
    std::ostringstream out;
    out << recordingTitle << ' ' << recordingVersion << '\n'
        << "seed " << settings.seed << '\n'
        << "start " << settings.startTime << '\n'
        << "clock " << settings.clockSpeed << '\n'
        << "screen " << settings.screenWidth << ' ' << settings.screenHeight << '\n'
        << "battle " << battleModeWord(settings.battleMode) << ' ' << battleSpeedWord(settings.battleSpeed) << '\n'
        << "debug " << (settings.debugKeys ? "on" : "off") << '\n';
    // The reader refuses a recording in which an action lacks its key line or its pad line, so
    // both loops cover all actions.
    for (int index = 0; index < actionCount; ++index)
        out << "key " << actionName(index) << keyNames(settings, index) << '\n';
    for (int index = 0; index < actionCount; ++index)
        out << "pad " << actionName(index) << ' ' << buttonWord(settings, index) << '\n';
    return out.str();
}

std::string endLine(int lastTick) { return "end " + std::to_string(lastTick) + '\n'; }

std::string TickLineWriter::line(int tick, const TickInput& input) {
    std::string words;
    for (int i = 0; i < input.eventCount; ++i) {
        const InputEvent& event = input.events[i];
        words += event.device == InputDevice::Key ? " k" : " m";
        words += event.down ? '+' : '-';
        words += std::to_string(event.code);
    }
    // pad_ starts as a default PadState, as does the reader's carried tick, so both sides agree
    // before the first "p" word.
    if (input.pad != pad_) {
        pad_ = input.pad;
        words += " p" + std::to_string(padBits(pad_));
    }
    if (input.mouseX != mouseX_ || input.mouseY != mouseY_) {
        mouseX_ = input.mouseX;
        mouseY_ = input.mouseY;
        words += " @" + std::to_string(mouseX_) + ',' + std::to_string(mouseY_);
    }
    // With quietTicks_ 60 and a line written at tick 1, quiet ticks 2 to 60 give "" and tick 61
    // gives the bare "61". A line with input restarts the count too.
    if (words.empty() && tick - lastLineTick_ < quietTicks_) return "";
    lastLineTick_ = tick;
    return std::to_string(tick) + words + '\n';
}

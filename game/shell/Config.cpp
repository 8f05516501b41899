#include "game/shell/Config.h"

#include "game/shell/WindowScale.h"

#include <allegro.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

const int defaultClockSpeed = 60;

// A number as atoi reads it, but one too long for an int is cut to the
// nearest int instead of overflowing.
int wordAsInt(const char* word) {
    // "3000000000" gives 2147483647 and a word without digits gives 0, which the checks on the
    // mode then refuse.
    const long value = std::strtol(word, nullptr, 10);
    if (value < INT_MIN) return INT_MIN;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Replaces all three values even when one is wrong: 800 600 12 becomes 640 x 480 in 32 bits.
void useDefaultMode(Config& config, const char* message) {
    allegro_message("%s", message);
    config.screenWidth = 640;
    config.screenHeight = 480;
    config.colourDepth = 32;
}

// Three words, a size the screen and memory can hold and a real colour depth;
// anything else is reported and the default mode used instead.
void readMode(Config& config) {
    int count = 0;
    char** words = get_config_argv("graphics", "mode", &count);
    // A missing entry gives no words, so it is reported too.
    if (!words || count != 3) {
        useDefaultMode(config, "ERROR:  Incorrect amount of arguments in graphics.mode in config.ini");
        return;
    }
    config.screenWidth = wordAsInt(words[0]);
    config.screenHeight = wordAsInt(words[1]);
    config.colourDepth = wordAsInt(words[2]);
    if (!screenSizeIsValid(config.screenWidth) || !screenSizeIsValid(config.screenHeight))
        useDefaultMode(config, "ERROR:  Incorrect screen size in graphics.mode in config.ini");
    else if (!colourDepthIsValid(config.colourDepth))
        useDefaultMode(config, "ERROR:  Incorrect colour depth in graphics.mode in config.ini");
}

void readGraphics(Config& config) {
    const char* windowed = get_config_string("graphics", "windowed", "FALSE");
    // Only FALSE, in any case, or an absent key means full screen; even "no" opens a window.
    config.card = ustricmp(windowed, "FALSE") == 0 ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;

    readMode(config);

    const char* level = get_config_string("graphics", "level", "LOW");
    std::strncpy(config.graphicsLevel, level, sizeof config.graphicsLevel - 1);
    // strncpy writes no terminator when the text fills the space, so a level keeps at most 15
    // characters and the last byte is set by hand.
    config.graphicsLevel[sizeof config.graphicsLevel - 1] = '\0';

    config.scale = clamp(get_config_int("graphics", "scale", 1), 0, maxWindowScale);
}

void readAudio(Config& config) {
    // 300 becomes 255 and -5 becomes 0.
    config.sfxVolume = clamp(get_config_int("audio", "sfx", 0), 0, 255);
    config.musicVolume = clamp(get_config_int("audio", "music", 0), 0, 255);
    config.pan = clamp(get_config_int("audio", "pan", 0), 0, 255);
    config.midiSpeed = clamp(get_config_int("audio", "mspeed", 0), 0, 2000);
}

// Ticks a second: a number too small or too large is taken to the nearest
// the game runs at; one that is no speed at all (0, negative, text) would
// leave the game crawling at the slowest, so the usual 60 is taken, with a note.
int clockSpeedSetting() {
    const char* text = get_config_string("time", "clock_speed", nullptr);
    if (!text) return defaultClockSpeed;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == text || (end && *end) || value <= 0) {
        std::fprintf(stderr, "Frostmoot06: config.ini's clock_speed '%s' is no number of ticks a second; %d is used\n",
                     text, defaultClockSpeed);
        return defaultClockSpeed;
    }
    return clamp(value > 1000 ? 1000 : static_cast<int>(value), 5, 1000);
}

void readTime(Config& config) {
    config.showFramerate = get_config_int("time", "framerate", 0);
    config.clockSpeed = clockSpeedSetting();
}

void readBattle(Config& config) {
    const char* mode = get_config_string("battle", "mode", "Active");
    config.battleMode = ustricmp(mode, "Wait") == 0 ? BattleMode::Wait : BattleMode::Active;
    const char* speed = get_config_string("battle", "speed", "normal");
    if (ustricmp(speed, "slow") == 0)
        config.battleSpeed = BattleSpeed::Slow;
    else if (ustricmp(speed, "fast") == 0)
        config.battleSpeed = BattleSpeed::Fast;
    else
        config.battleSpeed = BattleSpeed::Normal;
}

void readDebug(Config& config) {
    // Only TRUE, in any case, turns the keys on; "1" or "yes" leaves them off.
    config.debugKeys = ustricmp(get_config_string("debug", "keys", "FALSE"), "TRUE") == 0;
}

}  // namespace

bool screenSizeIsValid(int pixels) { return pixels >= minScreenSize && pixels <= maxScreenSize; }

bool colourDepthIsValid(int bits) {
    return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

void readConfig(Config& config, const char* path) {
    // Saves the caller's configuration, which the pop at the end brings back. keys.read() is given
    // no path, so it has to stay between the two.
    push_config_state();
    set_config_file(path);
    readGraphics(config);
    readAudio(config);
    readTime(config);
    readBattle(config);
    readDebug(config);
    config.keys.read();
    pop_config_state();
}

#include "game/shell/Config.h"

#include "game/shell/WindowScale.h"

#include <allegro.h>

#include <cstdlib>
#include <cstring>

namespace {

int clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

void readGraphics(Config& config) {
    const char* windowed = get_config_string("graphics", "windowed", "FALSE");
    config.card = ustricmp(windowed, "FALSE") == 0 ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;

    int count = 0;
    char** words = get_config_argv("graphics", "mode", &count);
    if (words && count == 3) {
        config.screenWidth = atoi(words[0]);
        config.screenHeight = atoi(words[1]);
        config.colourDepth = atoi(words[2]);
    } else {
        allegro_message("ERROR:  Incorrect amount of arguments in graphics.mode in config.ini");
        config.screenWidth = 640;
        config.screenHeight = 480;
        config.colourDepth = 32;
    }

    const char* level = get_config_string("graphics", "level", "LOW");
    std::strncpy(config.graphicsLevel, level, sizeof config.graphicsLevel - 1);
    config.graphicsLevel[sizeof config.graphicsLevel - 1] = '\0';

    config.scale = clamp(get_config_int("graphics", "scale", 1), 0, maxWindowScale);
}

void readAudio(Config& config) {
    config.sfxVolume = clamp(get_config_int("audio", "sfx", 0), 0, 255);
    config.musicVolume = clamp(get_config_int("audio", "music", 0), 0, 255);
    config.pan = clamp(get_config_int("audio", "pan", 0), 0, 255);
    config.midiSpeed = clamp(get_config_int("audio", "mspeed", 0), 0, 2000);
}

void readTime(Config& config) {
    config.showFramerate = get_config_int("time", "framerate", 0);
    config.clockSpeed = clamp(get_config_int("time", "clock_speed", 60), 5, 1000);
}

void readDebug(Config& config) {
    config.debugKeys = ustricmp(get_config_string("debug", "keys", "FALSE"), "TRUE") == 0;
}

}  // namespace

void readConfig(Config& config, const char* path) {
    push_config_state();
    set_config_file(path);
    readGraphics(config);
    readAudio(config);
    readTime(config);
    readDebug(config);
    pop_config_state();
}

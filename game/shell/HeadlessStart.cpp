/*
 * Starts Allegro without a system driver and fills in a fixed display configuration for the game.
 */
#include "game/shell/HeadlessStart.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/LiveSettings.h"

int startHeadless(Config& config) {
    const int result = install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    _rgb_a_shift_32 = 24;
    config.screenWidth = 640;
    config.screenHeight = 480;
    config.colourDepth = 32;
    config.clockSpeed = 60;
    // The game keeps this pointer, so config must live as long as the game uses it.
    game.config = &config;
    game.settingsEffects = &liveSettings();
    return result;
}

#pragma once

#include "game/shell/KeyBindings.h"

// Whether time runs while a member chooses: Active as the game was first
// made, Wait stops every time bar while a command box or list is open.
enum class BattleMode { Active, Wait };
// How fast every time bar fills: 0.75x, 1x, 1.5x.
enum class BattleSpeed { Slow, Normal, Fast };

// The configuration record, read from config.ini in the working directory.
struct Config {
    int card = 2;  // 1 full screen, 2 window
    int sfxVolume = 0;
    int musicVolume = 0;
    int pan = 0;
    int midiSpeed = 0;
    int screenWidth = 640;
    int screenHeight = 480;
    int colourDepth = 32;
    int clockSpeed = 0;
    int showFramerate = 0;
    char graphicsLevel[16] = {};
    // How many times larger a window shows the picture: 1 to 4, or 0 for the
    // largest that fits the desktop (resolved when the screen opens).
    int scale = 1;
    // Testing aids such as the menu's L (a level for the shown member); off
    // unless [debug] keys = TRUE, so a player never meets them.
    bool debugKeys = false;
    // [battle] mode = Active | Wait, speed = slow | normal | fast.
    BattleMode battleMode = BattleMode::Active;
    BattleSpeed battleSpeed = BattleSpeed::Normal;
    // [keys] and [gamepad]: what stands for each action.
    KeyBindings keys;
};

// The sizes of a screen side that "mode" may give; beyond them the picture
// would be too small to show the game or too large to make.
constexpr int minScreenSize = 320;
constexpr int maxScreenSize = 4096;

bool screenSizeIsValid(int pixels);
// 8, 15, 16, 24 or 32 bits: the depths Allegro can draw in.
bool colourDepthIsValid(int bits);

// Reads config.ini (a missing file or key gives the defaults) into the record.
void readConfig(Config& config, const char* path = "config.ini");

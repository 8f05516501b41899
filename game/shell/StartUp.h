#pragma once

#include <allegro.h>

#include <atomic>

struct Config;

// Brings Allegro up (configuration, graphics mode, timers, input, sound,
// off-screen buffer); every fatal failure ends the program with a message.
void startUp();
// Loads what lives for the whole run; the frame loop calls it first.
void loadResources();
// Ends the game being played and frees what loadResources made, in a fixed
// order, and the music; the frame loop calls it last.
void freeResources();
void shutDown();

// Shows the window or full screen (card and scale) that the record asks for
// while the game runs; the picture's size and depth stay. False when the
// display refuses it: the mode shown before is set again.
bool switchScreen(const Config& wanted);

// The translucency table, installed as Allegro's color_map (only an 8-bit
// screen consults it).
extern COLOR_MAP transTable;
// Set by the window's close button; the frame loop turns it into a quit.
extern std::atomic<bool> closeButtonPressed;

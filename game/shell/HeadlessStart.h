#pragma once

struct Config;

// Starts Allegro for the game's code without a display, timers, input or
// sound, as every tool, test and benchmark runs it: memory bitmaps of 32 bits
// laid out like a real X11 window's pixels (so that packed colours,
// r * 65536 + g * 256 + b, are pixel values), and the configuration a
// 640 x 480 window of 32 bits at 60 ticks a second, made the game's.
// Returns install_allegro's result: 0 when Allegro started.
int startHeadless(Config& config);

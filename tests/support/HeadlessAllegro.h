#pragma once

#include <allegro.h>

// Every unit test runs against a headless Allegro (no display, no timers):
// memory bitmaps in 32-bit colour with the same pixel layout as a real X11
// window, so that packed colours (r * 65536 + g * 256 + b) are pixel values.
// The environment is installed once per test program by the support library.
namespace headless {
// Starts the same headless Allegro again, after a test has shut it down;
// returns install_allegro's result.
int restartAllegro();
// Clears the key array and the gamepad, gives the input its default
// bindings, resets the tick counter and the Game context's
// simple fields; call from a fixture's SetUp when a test depends on them.
void resetInput();
// One tick, begun as the frame loop begins it: the tick counter moves on and
// the input takes what arrived since the last tick.
void nextTick();
}  // namespace headless

#pragma once

struct Config;

namespace headless {
// Starts Allegro without a system driver (no display, no timers) with 32-bit
// memory bitmaps laid out like a real X11 window's pixels, and makes the
// configuration a 640x480 window at 60 ticks a second, the Game context's.
// Returns install_allegro's result.
int startAllegro(Config& config);
}  // namespace headless

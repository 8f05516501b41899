/*
 * Brings Allegro up step by step and ends the program if a step it cannot do without fails; only
 * sound has a silent fallback. Two timer callbacks then keep the tick and frame counters.
 * stopConverter frees the offscreen bitmap and shuts the library down.
 */
#include "converter/StartUp.h"

#include <allegro.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>

// Made before Allegro is initialised, so its value is whatever makecol gives
// then; only the listing's text background uses it.
const int converterBackground = makecol(255, 0, 255);

namespace {

// Atomic because Allegro may run timer callbacks outside the main thread.
std::atomic<int> pendingTicks{0};
std::atomic<int> framesThisSecond{0};
int framesPerSecond = 0;
BITMAP* offscreen = nullptr;
// Static because color_map keeps pointing at it after startConverter returns.
COLOR_MAP transTable;

void tickCallback() { pendingTicks.fetch_add(1); }
// Reads and clears in one step, so no frame counted in between is lost.
void secondCallback() { framesPerSecond = framesThisSecond.exchange(0); }

[[noreturn]] void fail(const char* message, bool textMode) {
    // Leaves graphics mode first, as allegro_message is meant for text mode.
    if (textMode) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("%s", message);
    allegro_message("REPORT:  %s\n", allegro_error);
    exit(0);
}

void startSound() {
    reserve_voices(32, -1);
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0) return;
    allegro_message("ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    allegro_message("REPORT:  %s\n", allegro_error);
    // The silent drivers offer fewer voices than were reserved for a card.
    reserve_voices(-1, -1);
    if (install_sound(DIGI_NONE, MIDI_NONE, nullptr) != 0)
        fail("ERROR:  Failed to install sound.  Terminating program.\n", false);
}

}  // namespace

void startConverter() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0)
        fail("ERROR:  Failed to initialize allegro library.  Terminating program.\n", false);
    // Has to precede set_gfx_mode, which opens the screen at this depth.
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) < 0)
        fail("ERROR:  Failure to init video mode!  Terminating program.\n", true);
    if (install_timer() != 0) fail("ERROR:  Failed to install timer.  Terminating program.\n", true);
    if (install_keyboard() != 0) fail("ERROR:  Failed to install keyboard.  Terminating program.\n", true);
    if (install_mouse() < 0) fail("ERROR:  Failed to install mouse.  Terminating program.\n", true);
    startSound();
    srand(unsigned(time(nullptr)));
    install_int_ex(tickCallback, BPS_TO_TIMER(60));
    install_int_ex(secondCallback, SECS_TO_TIMER(1));
    offscreen = create_bitmap(640, 480);
    PALETTE blackPalette = {};
    create_trans_table(&transTable, blackPalette, 0, 0, 0, nullptr);
    color_map = &transTable;
}

void stopConverter() {
    if (offscreen) destroy_bitmap(offscreen);
    // Cleared so that a second call does not free the bitmap twice.
    offscreen = nullptr;
    allegro_exit();
}

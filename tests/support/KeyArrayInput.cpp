/*
 * Compares Allegro's key array and mouse_b with what was last seen, sends the differences on as
 * events, then lets the live reader fill the tick.
 */
#include "support/KeyArrayInput.h"

#include <allegro.h>

#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"

namespace {

char seenKeys[KEY_MAX] = {};
int seenButtons = 0;

void sendKeyChanges() {
    for (int scancode = 1; scancode < KEY_MAX; ++scancode) {
        const char now = key[scancode] ? 1 : 0;
        if (now == seenKeys[scancode]) continue;
        seenKeys[scancode] = now;
        // Allegro marks a release by setting bit 0x80 of the scancode.
        receiveKeyEvent(now ? scancode : (scancode | 0x80));
    }
}

void sendMouseChanges() {
    const int now = mouse_b;
    // Only buttons that changed have a bit here: going from 1 to 3 leaves 2, so just the right
    // button's press is sent.
    const int changed = now ^ seenButtons;
    seenButtons = now;
    int flags = 0;
    if (changed & 1) flags |= (now & 1) ? MOUSE_FLAG_LEFT_DOWN : MOUSE_FLAG_LEFT_UP;
    if (changed & 2) flags |= (now & 2) ? MOUSE_FLAG_RIGHT_DOWN : MOUSE_FLAG_RIGHT_UP;
    if (changed & 4) flags |= (now & 4) ? MOUSE_FLAG_MIDDLE_DOWN : MOUSE_FLAG_MIDDLE_UP;
    if (flags) receiveMouseFlags(flags);
}

void readKeyArray(TickInput& tick) {
    // The changes go out before the read, so that this same tick can take them.
    sendKeyChanges();
    sendMouseChanges();
    readLiveInput(tick);
}

}  // namespace

namespace headless {

void useKeyArrayInput() { setTickInputReader(readKeyArray); }

void resetKeyArrayInput() {
    for (char& held : seenKeys) held = 0;
    seenButtons = 0;
    dropInputEvents();
}

}  // namespace headless

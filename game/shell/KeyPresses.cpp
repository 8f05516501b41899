/*
 * Compares Allegro's live key array with the state seen at the last poll and turns each change
 * from up to down into a press that waits until it is taken or dropped.
 */
#include "game/shell/KeyPresses.h"

void KeyPresses::poll(int tick) {
    for (int code = 0; code < KEY_MAX; ++code) {
        const bool held = key[code] != 0;
        if (!held) ignored[code] = false;
        if (held && !down[code]) {
            waiting[code] = true;
            downSince[code] = tick;
            lastRepeat[code] = tick;
        }
        down[code] = held;
    }
}

bool KeyPresses::take(int code) {
    if (code < 0 || code >= KEY_MAX || !waiting[code]) return false;
    waiting[code] = false;
    return true;
}

bool KeyPresses::takeRepeating(int code, int tick) {
    if (take(code)) return true;
    if (code < 0 || code >= KEY_MAX || !down[code]) return false;
    // For a key down since tick 100 and asked about every tick, the repeats come at 124, 130, 136
    // and so on.
    if (tick - downSince[code] < repeatDelay || tick - lastRepeat[code] < repeatInterval) return false;
    lastRepeat[code] = tick;
    return true;
}

void KeyPresses::forget() {
    for (int code = 0; code < KEY_MAX; ++code) waiting[code] = false;
}

void KeyPresses::ignoreHeld() {
    for (int code = 0; code < KEY_MAX; ++code) {
        waiting[code] = false;
        // Recording the live state keeps the next poll from seeing a held key as newly pressed.
        down[code] = key[code] != 0;
        ignored[code] = down[code];
    }
}

bool KeyPresses::held(int code) const {
    return code >= 0 && code < KEY_MAX && down[code] && !ignored[code];
}

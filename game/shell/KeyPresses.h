#pragma once

#include <allegro.h>

// Turns Allegro's held-key array into presses. A screen polls it once per
// tick; a press is kept until the screen takes it, so a press made while the
// screen waits out a delay still counts once, and a key held down counts once.
// List cursors use the repeat: a held arrow moves again only after a delay,
// then at a steady rate.
class KeyPresses {
public:
    static const int repeatDelay = 24;     // ticks held before the first repeat
    static const int repeatInterval = 6;   // ticks between repeats after that

    // Looks at the keys; call once per tick before taking presses.
    void poll(int tick);
    // True once per press of the key.
    bool take(int code);
    // A press, or a key held past the repeat delay, once per repeat interval.
    bool takeRepeating(int code, int tick);
    // Drops the presses not taken yet (a new screen starts with none); keys
    // still held must be released before they count again.
    void forget();
    // Drops the presses not taken yet and ignores every key held now until it
    // is let go: keys meant for a box that has closed must not act on the next.
    void ignoreHeld();
    // The key is held, and was not held at the last ignoreHeld.
    bool held(int code) const;

private:
    bool down[KEY_MAX] = {};
    bool waiting[KEY_MAX] = {};
    int downSince[KEY_MAX] = {};
    int lastRepeat[KEY_MAX] = {};
    bool ignored[KEY_MAX] = {};
};

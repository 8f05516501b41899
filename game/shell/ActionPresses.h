#pragma once

#include "game/shell/Action.h"

// Turns the actions held into presses. A screen polls it once per tick; a
// press is kept until the screen takes it, so a press made while the screen
// waits out a delay still counts once, and an action held down counts once.
// List cursors use the repeat: a held arrow moves again only after a delay,
// then at a steady rate.
class ActionPresses {
public:
    static const int repeatDelay = 24;     // ticks held before the first repeat
    static const int repeatInterval = 6;   // ticks between repeats after that

    // Looks at the input; call once per tick before taking presses.
    void poll(int tick);
    // True once per press of the action.
    bool take(Action action);
    // A press, or an action held past the repeat delay, once per repeat interval.
    bool takeRepeating(Action action, int tick);
    // Drops the presses not taken yet (a new screen starts with none); actions
    // still held must be let go before they count again.
    void forget();
    // Drops the presses not taken yet and ignores every action held now until
    // it is let go: keys meant for a box that has closed must not act on the next.
    void ignoreHeld();
    // The action is held, and was not held at the last ignoreHeld.
    bool held(Action action) const;

private:
    bool down[actionCount] = {};
    bool waiting[actionCount] = {};
    int downSince[actionCount] = {};
    int lastRepeat[actionCount] = {};
    bool ignored[actionCount] = {};
};

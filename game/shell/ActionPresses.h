#pragma once

#include "game/shell/Action.h"

// A screen's own hold on the presses the input received: a press is kept
// until the screen takes it, so one made while the screen cannot act on it
// yet (a box still opening, another choice being finished) still counts,
// once. A screen polls it every tick it is shown; one that comes back after
// a tick or more away starts with no presses (none of the tick it comes back
// in either), and a screen drops what it has not taken when it starts anew.
class ActionPresses {
public:
    // Notes this tick's presses; call once per tick before taking presses.
    void poll();
    // True once per press of the action.
    bool take(Action action);
    // A press of the action is waiting to be taken.
    bool has(Action action) const;
    // A press, or a repeat of the held action (Input's repeat rule).
    bool takeRepeating(Action action);
    // Drops the presses not taken yet, this tick's too (a new screen starts
    // with none).
    void forget();
    // Drops the presses not taken yet (this tick's too), and the actions held
    // now neither repeat nor count as held until let go: keys meant for a box
    // that has closed must not act on the next.
    void ignoreHeld();
    // The action is held, and was not held at the last ignoreHeld.
    bool held(Action action) const;

private:
    // Presses kept per action, each taken once (a few at most: a player
    // tapping ahead of a box that is still opening).
    static const int mostKept = 4;
    int waiting[actionCount] = {};
    bool ignored[actionCount] = {};
    int lastPoll = -1;
    int ignoredTick = -1;
};

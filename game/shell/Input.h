#pragma once

#include "game/shell/Action.h"
#include "game/shell/KeyBindings.h"

// What the gamepad holds, as read once a tick.
struct PadState {
    bool buttons[gamepadButtonCount] = {};
    bool left = false, right = false, up = false, down = false;
};

// The one place the game learns what the player holds: the keyboard (through
// Allegro's key array) and the gamepad, seen through the key bindings. Screens
// ask for actions; presses, repeats and keys to be let go first are
// ActionPresses' business.
class Input {
public:
    KeyBindings bindings;
    PadState pad;

    // A key or button standing for the action is down now.
    bool held(Action action) const;
    // One of the keys the game ships with for the action is down, whatever
    // the bindings say: the options screen answers these too, so that no
    // binding can lock a player out of the screen that changes bindings.
    bool heldAsShipped(Action action) const;
    // Some key is down: the title screen's "press any key"-like waits.
    bool anyKeyHeld() const;
    // The first key down now (0 for none), for choosing a new binding.
    int firstKeyHeld() const;
    // The first gamepad button down now (noButton for none).
    int firstButtonHeld() const;
};

extern Input input;

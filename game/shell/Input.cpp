/*
 * Answers what the player holds by looking up an action's keys and button in the bindings and
 * testing them against Allegro's key array and the pad state. Nothing is remembered between calls,
 * so a held key answers true each time.
 */
#include "game/shell/Input.h"

#include <allegro.h>

Input input;

namespace {

bool padDirection(const PadState& pad, Action action) {
    switch (action) {
        case Action::Up: return pad.up;
        case Action::Down: return pad.down;
        case Action::Left: return pad.left;
        case Action::Right: return pad.right;
        default: return false;
    }
}

}  // namespace

bool Input::held(Action action) const {
    for (int slot = 0; slot < keysPerAction; ++slot) {
        const int scancode = bindings.key(action, slot);
        // Scancode 0 marks an empty slot; the range check keeps the index inside key.
        if (scancode > 0 && scancode < KEY_MAX && key[scancode]) return true;
    }
    const int button = bindings.button(action);
    if (button >= 0 && button < gamepadButtonCount && pad.buttons[button]) return true;
    // The pad's directions stand for the four movement actions whatever the bindings say.
    return padDirection(pad, action);
}

bool Input::heldAsShipped(Action action) const {
    for (int slot = 0; slot < keysPerAction; ++slot) {
        const int scancode = actionInfo(action).keys[slot];
        if (scancode > 0 && scancode < KEY_MAX && key[scancode]) return true;
    }
    return false;
}

bool Input::anyKeyHeld() const { return firstKeyHeld() != 0; }

int Input::firstKeyHeld() const {
    for (int scancode = 1; scancode < KEY_MAX; ++scancode)
        if (key[scancode]) return scancode;
    return 0;
}

int Input::firstButtonHeld() const {
    for (int button = 0; button < gamepadButtonCount; ++button)
        if (pad.buttons[button]) return button;
    return noButton;
}

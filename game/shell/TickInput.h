#pragma once

#include "game/shell/InputEvents.h"
#include "game/shell/KeyBindings.h"

// What the gamepad holds, as read once a tick.
struct PadState {
    bool buttons[gamepadButtonCount] = {};
    bool left = false, right = false, up = false, down = false;

    bool operator==(const PadState& other) const;
    bool operator!=(const PadState& other) const { return !(*this == other); }
};

// Everything the game receives in one tick: the key and mouse button events
// taken from the ring, what the gamepad holds and where the mouse is. A
// recording keeps exactly this, tick by tick.
struct TickInput {
    static constexpr int maxEvents = 64;
    InputEvent events[maxEvents];
    int eventCount = 0;
    PadState pad;
    int mouseX = 0, mouseY = 0;

    bool add(const InputEvent& event);
};

// Moves events from the ring into the tick's input, oldest first. A second
// press of a key (or mouse button) that this tick already saw pressed stays
// in the ring for the next tick, with everything after it, so that every
// tick sees at most one press of each and none is merged with another.
void takeTickEvents(TickInput& tick);

/*
 * Fills a tick from the event ring by looking at each event before removing it, so one held back
 * stays first in line.
 */
#include "game/shell/TickInput.h"

#include <algorithm>

bool PadState::operator==(const PadState& other) const {
    return std::equal(buttons, buttons + gamepadButtonCount, other.buttons) && left == other.left &&
           right == other.right && up == other.up && down == other.down;
}

bool TickInput::add(const InputEvent& event) {
    if (eventCount >= maxEvents) return false;
    events[eventCount++] = event;
    return true;
}

namespace {

bool alreadyPressed(const TickInput& tick, const InputEvent& event) {
    for (int i = 0; i < tick.eventCount; ++i) {
        const InputEvent& seen = tick.events[i];
        if (seen.down && seen.device == event.device && seen.code == event.code) return true;
    }
    return false;
}

}  // namespace

void takeTickEvents(TickInput& tick) {
    InputEvent event;
    // Room is checked first, so add never refuses an event already taken from the ring.
    while (tick.eventCount < TickInput::maxEvents && peekInputEvent(event)) {
        // Press, release, press of one key takes two events and leaves the third; releases always
        // pass.
        if (event.down && alreadyPressed(tick, event)) return;
        takeInputEvent(event);
        tick.add(event);
    }
}

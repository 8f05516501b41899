#include "game/shell/ActionPresses.h"

#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

void ActionPresses::poll() {
    // A screen that was not shown in the last tick starts anew: what was
    // pressed before it came back, in this tick too, was another screen's
    // (the Esc that opened the menu, the Enter that began a talk).
    const bool everPolled = lastPoll >= 0;
    if (everPolled && lastPoll != tickCounter - 1 && lastPoll != tickCounter) forget();
    lastPoll = tickCounter;
    // The presses of a tick that forgot or ignored what came before are
    // older than the screen's new start.
    const bool pressesIgnored = ignoredTick == tickCounter;
    for (int index = 0; index < actionCount; ++index) {
        const Action action = static_cast<Action>(index);
        if (input.pressed(action) && !pressesIgnored) {
            if (waiting[index] < mostKept) ++waiting[index];
            ignored[index] = false;
        } else if (!input.held(action)) {
            ignored[index] = false;
        }
    }
}

bool ActionPresses::take(Action action) {
    const int index = actionIndex(action);
    if (waiting[index] == 0) return false;
    --waiting[index];
    // This tick's press, if it is among those kept, is this screen's alone.
    input.take(action);
    return true;
}

bool ActionPresses::has(Action action) const { return waiting[actionIndex(action)] > 0; }

bool ActionPresses::takeRepeating(Action action) {
    if (take(action)) return true;
    return !ignored[actionIndex(action)] && input.repeating(action);
}

void ActionPresses::forget() {
    ignoredTick = tickCounter;
    for (int& presses : waiting) presses = 0;
}

void ActionPresses::ignoreHeld() {
    ignoredTick = tickCounter;
    for (int index = 0; index < actionCount; ++index) {
        waiting[index] = 0;
        ignored[index] = input.held(static_cast<Action>(index));
    }
}

bool ActionPresses::held(Action action) const {
    const int index = actionIndex(action);
    return !ignored[index] && input.held(action);
}

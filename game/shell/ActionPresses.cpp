#include "game/shell/ActionPresses.h"

#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

void ActionPresses::poll() {
    // A screen that was not shown in the last tick starts anew: what was
    // pressed before it came back was another screen's.
    if (lastPoll != tickCounter - 1 && lastPoll != tickCounter) forget();
    lastPoll = tickCounter;
    // The presses of the tick that ignored what was held came before it.
    const bool pressesIgnored = ignoredTick == tickCounter;
    for (int index = 0; index < actionCount; ++index) {
        const Action action = static_cast<Action>(index);
        if (input.pressed(action) && !pressesIgnored) {
            waiting[index] = true;
            ignored[index] = false;
        } else if (!input.held(action)) {
            ignored[index] = false;
        }
    }
}

bool ActionPresses::take(Action action) {
    const int index = actionIndex(action);
    if (!waiting[index]) return false;
    waiting[index] = false;
    return true;
}

bool ActionPresses::has(Action action) const { return waiting[actionIndex(action)]; }

bool ActionPresses::takeRepeating(Action action) {
    if (take(action)) return true;
    return !ignored[actionIndex(action)] && input.repeating(action);
}

void ActionPresses::forget() {
    for (bool& press : waiting) press = false;
}

void ActionPresses::ignoreHeld() {
    ignoredTick = tickCounter;
    for (int index = 0; index < actionCount; ++index) {
        waiting[index] = false;
        ignored[index] = input.held(static_cast<Action>(index));
    }
}

bool ActionPresses::held(Action action) const {
    const int index = actionIndex(action);
    return !ignored[index] && input.held(action);
}

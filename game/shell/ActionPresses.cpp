/*
 * Each poll compares the actions held now with those of the poll before; a change from up to down
 * leaves one waiting press, which take then uses up.
 */
#include "game/shell/ActionPresses.h"

#include "game/shell/Input.h"

void ActionPresses::poll(int tick) {
    for (int index = 0; index < actionCount; ++index) {
        const bool held = input.held(static_cast<Action>(index));
        if (!held) ignored[index] = false;
        if (held && !down[index]) {
            waiting[index] = true;
            downSince[index] = tick;
            lastRepeat[index] = tick;
        }
        down[index] = held;
    }
}

bool ActionPresses::take(Action action) {
    const int index = actionIndex(action);
    if (!waiting[index]) return false;
    waiting[index] = false;
    return true;
}

bool ActionPresses::takeRepeating(Action action, int tick) {
    if (take(action)) return true;
    const int index = actionIndex(action);
    if (!down[index]) return false;
    // Pressed at tick 100 and asked for every tick, an action repeats at 124, 130 and 136.
    if (tick - downSince[index] < repeatDelay || tick - lastRepeat[index] < repeatInterval) return false;
    lastRepeat[index] = tick;
    return true;
}

void ActionPresses::forget() {
    for (bool& press : waiting) press = false;
}

void ActionPresses::ignoreHeld() {
    for (int index = 0; index < actionCount; ++index) {
        waiting[index] = false;
        // Setting down here, as a poll would, keeps the next poll from seeing a held key as a new
        // press.
        down[index] = input.held(static_cast<Action>(index));
        ignored[index] = down[index];
    }
}

bool ActionPresses::held(Action action) const {
    const int index = actionIndex(action);
    return down[index] && !ignored[index];
}

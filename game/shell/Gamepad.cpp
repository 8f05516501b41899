/*
 * Turns the first joystick into a PadState. noteRestingAxes records which axes rest centred, and
 * readGamepad takes directions from those axes alone. An axis held over while noting therefore
 * stays ignored until the axes are noted again.
 */
#include "game/shell/Gamepad.h"

#include <allegro.h>

namespace {

// Axes 0 and 1 of each stick: left-right and up-down.
bool axisMoves[MAX_JOYSTICK_STICKS][2] = {};
bool centred(const JOYSTICK_AXIS_INFO& axis) { return !axis.d1 && !axis.d2; }

// Directions are or-ed over the sticks, so a centred stick does not cancel a direction another one
// holds.
void readDirections(const JOYSTICK_INFO& pad, bool& left, bool& right, bool& up, bool& down) {
    for (int s = 0; s < pad.num_sticks && s < MAX_JOYSTICK_STICKS; ++s) {
        const JOYSTICK_STICK_INFO& stick = pad.stick[s];
        if (stick.num_axis >= 1 && axisMoves[s][0]) {
            left = left || stick.axis[0].d1;
            right = right || stick.axis[0].d2;
        }
        if (stick.num_axis >= 2 && axisMoves[s][1]) {
            up = up || stick.axis[1].d1;
            down = down || stick.axis[1].d2;
        }
    }
}

}  // namespace

void startGamepad() {
    if (install_joystick(JOY_TYPE_AUTODETECT) != 0) return;
    noteRestingAxes();
}

void noteRestingAxes() {
    for (auto& stick : axisMoves) stick[0] = stick[1] = false;
    if (num_joysticks < 1) return;
    // Allegro refreshes joy only when polled; without this the rest positions could be stale.
    poll_joystick();
    const JOYSTICK_INFO& pad = joy[0];
    for (int s = 0; s < pad.num_sticks && s < MAX_JOYSTICK_STICKS; ++s)
        for (int a = 0; a < 2 && a < pad.stick[s].num_axis; ++a)
            axisMoves[s][a] = centred(pad.stick[s].axis[a]);
}

void readGamepad(PadState& pad) {
    // Clearing first releases everything when no joystick is present.
    pad = PadState();
    if (num_joysticks < 1) return;
    poll_joystick();
    const JOYSTICK_INFO& stick = joy[0];
    readDirections(stick, pad.left, pad.right, pad.up, pad.down);
    for (int b = 0; b < stick.num_buttons && b < gamepadButtonCount; ++b) pad.buttons[b] = stick.button[b].b != 0;
}

#include "game/shell/Gamepad.h"

#include <initializer_list>

const int gamepadButtonKeys[gamepadButtonCount][2] = {
    {KEY_ENTER, 0}, {KEY_R, KEY_N}, {KEY_A, 0}, {KEY_S, 0},
    {KEY_D, 0},     {KEY_T, 0},     {KEY_E, 0}, {KEY_M, KEY_Y},
};

namespace {

// Axes 0 and 1 of each stick: left-right and up-down.
bool axisMoves[MAX_JOYSTICK_STICKS][2] = {};
// Keys held down by the gamepad (and so to be let go by it).
bool heldByPad[KEY_MAX] = {};

bool centred(const JOYSTICK_AXIS_INFO& axis) { return !axis.d1 && !axis.d2; }

void hold(int scancode, bool wanted) {
    if (wanted && !key[scancode]) {
        key[scancode] = 1;
        heldByPad[scancode] = true;
    } else if (!wanted && heldByPad[scancode]) {
        key[scancode] = 0;
        heldByPad[scancode] = false;
    }
}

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
    poll_joystick();
    const JOYSTICK_INFO& pad = joy[0];
    for (int s = 0; s < pad.num_sticks && s < MAX_JOYSTICK_STICKS; ++s)
        for (int a = 0; a < 2 && a < pad.stick[s].num_axis; ++a)
            axisMoves[s][a] = centred(pad.stick[s].axis[a]);
}

void readGamepad() {
    bool wanted[KEY_MAX] = {};
    if (num_joysticks >= 1) {
        poll_joystick();
        const JOYSTICK_INFO& pad = joy[0];
        readDirections(pad, wanted[KEY_LEFT], wanted[KEY_RIGHT], wanted[KEY_UP], wanted[KEY_DOWN]);
        for (int b = 0; b < pad.num_buttons && b < gamepadButtonCount; ++b)
            if (pad.button[b].b)
                for (int scancode : gamepadButtonKeys[b])
                    if (scancode) wanted[scancode] = true;
    }
    for (int scancode : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}) hold(scancode, wanted[scancode]);
    for (const auto& keys : gamepadButtonKeys)
        for (int scancode : keys)
            if (scancode) hold(scancode, wanted[scancode]);
}

/*
 * Turns each tick's input into the state of single controls and answers questions about actions
 * from that state. A tick's input comes from the reader if one is set, otherwise from the live
 * devices, then goes to the observer and into the controls. Questions bring the controls up to the
 * current tick first, so the first one asked after the tick counter has moved starts the tick
 * itself.
 */
#include "game/shell/Input.h"

#include <cstdio>

#include "game/shell/Gamepad.h"
#include "game/shell/StateTrace.h"
#include "game/shell/Ticks.h"
#include "game/shell/WindowScale.h"

Input input;

namespace {
TickInputReader reader = nullptr;
TickInputObserver observer = nullptr;

// Whole-game tests wait for the game to have received a key's release before
// they press it again: "key <scancode> down|up", "mouse <button> down|up".
void traceReceived(const InputEvent& event) {
    if (!stateTraceOn()) return;
    std::printf("%s %d %s\n", event.device == InputDevice::Key ? "key" : "mouse", event.code, event.down ? "down" : "up");
    std::fflush(stdout);
}
}  // namespace

void setTickInputReader(TickInputReader newReader) { reader = newReader; }
void setTickInputObserver(TickInputObserver newObserver) { observer = newObserver; }

void readLiveInput(TickInput& tick) {
    takeTickEvents(tick);
    readGamepad(tick.pad);
    // In an enlarged window the mouse is scaled back to the picture's pixels.
    tick.mouseX = pictureMouseX();
    tick.mouseY = pictureMouseY();
}

void Input::beginTick() {
    // Once a tick: a second start would take the tick's presses away.
    if (tick_ == tickCounter) return;
    TickInput tick;
    if (reader) reader(tick);
    else readLiveInput(tick);
    // Marked before the observer runs, so that a question the observer asks does not start the
    // same tick again.
    tick_ = tickCounter;
    if (observer) observer(tickCounter, tick);
    apply(tick);
}

void Input::sync() {
    if (tick_ != tickCounter) beginTick();
}

void Input::press(Control& control, bool down) {
    // Only a change from up to down is a press. A release later in the same tick leaves pressedNow
    // set, so a tap shorter than a tick still counts.
    if (down && !control.down) {
        control.pressedNow = true;
        control.since = tickCounter;
    }
    control.down = down;
}

void Input::apply(const TickInput& tick) {
    // Marked here too, so that input applied directly is not replaced by the reader's at the next
    // question.
    tick_ = tickCounter;
    // Only the marks of a press are cleared. Whether a key is down carries over, as its events
    // report changes alone.
    for (Control& control : keys_) control.startTick();
    for (Control& control : buttons_) control.startTick();
    for (Control& control : mouse_) control.startTick();
    for (Control* control : {&left_, &right_, &up_, &down_}) control->startTick();
    for (int i = 0; i < tick.eventCount; ++i) {
        const InputEvent& event = tick.events[i];
        traceReceived(event);
        // A press of a key already down is the keyboard's own repeat: the
        // game repeats held keys by its own rule.
        if (event.device == InputDevice::Key && event.code < KEY_MAX) press(keys_[event.code], event.down);
        if (event.device == InputDevice::Mouse && event.code < mouseButtonCount) press(mouse_[event.code], event.down);
    }
    pad = tick.pad;
    // The pad gives what is held, not events; comparing it with the last tick's state finds the
    // presses.
    for (int b = 0; b < gamepadButtonCount; ++b) press(buttons_[b], pad.buttons[b]);
    press(left_, pad.left);
    press(right_, pad.right);
    press(up_, pad.up);
    press(down_, pad.down);
    mouseX_ = tick.mouseX;
    mouseY_ = tick.mouseY;
}

bool Input::isRepeating(const Control& control) const {
    if (!control.down || control.pressedNow) return false;
    const int held = tickCounter - control.since;
    // With a press at tick 100 the repeats come at ticks 124, 130, 136 and so on, while the
    // control stays down.
    return held >= repeatDelay && (held - repeatDelay) % repeatInterval == 0;
}

// The pad's directions are fixed to these four actions, whatever the bindings say.
Input::Control* Input::padDirection(Action action) {
    switch (action) {
        case Action::Up: return &up_;
        case Action::Down: return &down_;
        case Action::Left: return &left_;
        case Action::Right: return &right_;
        default: return nullptr;
    }
}

template <typename Test>
bool Input::anyControl(Action action, bool shipped, Test test) {
    bool any = false;
    forEachControl(action, shipped, [&any, &test](Control& control) { any = any || test(control); });
    return any;
}

template <typename Visit>
void Input::forEachControl(Action action, bool shipped, Visit visit) {
    sync();
    for (int slot = 0; slot < keysPerAction; ++slot) {
        const int scancode = shipped ? actionInfo(action).keys[slot] : bindings.key(action, slot);
        // Scancodes of zero or below are skipped, and the upper bound keeps the index inside
        // keys_.
        if (scancode > 0 && scancode < KEY_MAX) visit(keys_[scancode]);
    }
    // The shipped set is keys alone: gamepad buttons and directions answer only through the bound
    // questions.
    if (shipped) return;
    const int button = bindings.button(action);
    if (button >= 0 && button < gamepadButtonCount) visit(buttons_[button]);
    if (Control* direction = padDirection(action)) visit(*direction);
}

bool Input::held(Action action) {
    return anyControl(action, false, [this](const Control& c) { return isHeld(c); });
}

bool Input::pressed(Action action) {
    return anyControl(action, false, [](const Control& c) { return c.freshPress(); });
}

bool Input::take(Action action) {
    if (!pressed(action)) return false;
    // Marks every control of the action pressed in this tick, so two of its keys pressed together
    // count once. An action sharing one of these controls loses the press too. The mark lasts
    // until the next tick starts.
    forEachControl(action, false, [](Control& c) { c.taken = c.taken || c.pressedNow; });
    return true;
}

bool Input::repeating(Action action) {
    return anyControl(action, false, [this](const Control& c) { return isRepeating(c); });
}

bool Input::heldAsShipped(Action action) {
    return anyControl(action, true, [this](const Control& c) { return isHeld(c); });
}

bool Input::pressedAsShipped(Action action) {
    return anyControl(action, true, [](const Control& c) { return c.freshPress(); });
}

bool Input::repeatingAsShipped(Action action) {
    return anyControl(action, true, [this](const Control& c) { return isRepeating(c); });
}

bool Input::anyKeyHeld() {
    sync();
    for (const Control& control : keys_)
        if (isHeld(control)) return true;
    return false;
}

int Input::firstKeyPressed() {
    sync();
    // Starts at 1 because 0 is the answer for no key. Of several keys pressed in one tick the
    // lowest scancode wins, not the earliest press.
    for (int scancode = 1; scancode < KEY_MAX; ++scancode)
        if (keys_[scancode].freshPress()) return scancode;
    return 0;
}

int Input::firstButtonPressed() {
    sync();
    for (int button = 0; button < gamepadButtonCount; ++button)
        if (buttons_[button].freshPress()) return button;
    return noButton;
}

int Input::mouseX() {
    sync();
    return mouseX_;
}

int Input::mouseY() {
    sync();
    return mouseY_;
}

bool Input::mouseHeld() {
    sync();
    return isHeld(mouse_[0]);
}

bool Input::mousePressed() {
    sync();
    return mouse_[0].freshPress();
}

#pragma once

#include <allegro.h>

#include "game/shell/Action.h"
#include "game/shell/KeyBindings.h"
#include "game/shell/TickInput.h"

// The one place the game learns what the player does. Once a tick it takes
// what was received (key and mouse events, the gamepad, the mouse position)
// and answers, per action seen through the key bindings: pressed in this
// tick, held, and repeating (a key held past the repeat delay, once every
// repeat interval). Screens ask for actions, never keys; a screen that must
// keep a press until it can take it uses ActionPresses.
class Input {
public:
    static const int repeatDelay = 24;     // ticks held before the first repeat
    static const int repeatInterval = 6;   // ticks between repeats after that

    KeyBindings bindings;
    // What the gamepad holds in this tick.
    PadState pad;

    // Starts a tick: its input comes from the tick input reader (the player,
    // a replayed recording or a test) and is shown to the observer (a
    // recording). The frame loop calls it before every tick's update; a
    // question asked after the tick counter moved on starts the tick itself.
    void beginTick();
    // Applies one tick's input as received.
    void apply(const TickInput& tick);

    // A key or button standing for the action is down, or was pressed in this tick.
    bool held(Action action);
    // A key or button standing for the action went down in this tick, and no
    // screen has acted on that press yet.
    bool pressed(Action action);
    // Acts on this tick's press of the action: true once, and the press is
    // no longer there for a screen that comes after in the same tick (the
    // menu the map's Esc opened must not take that Esc as its own).
    bool take(Action action);
    // Held since a press at least repeatDelay ticks ago, and this tick is a
    // repeat of it (not the press itself).
    bool repeating(Action action);
    // The same for the keys the game ships with for the action, whatever the
    // bindings say: the options screen answers these too, so that no binding
    // can lock a player out of the screen that changes bindings.
    bool heldAsShipped(Action action);
    bool pressedAsShipped(Action action);
    bool repeatingAsShipped(Action action);
    // Some key is down (or was pressed in this tick).
    bool anyKeyHeld();
    // The first key pressed in this tick (0 for none), for choosing a new binding.
    int firstKeyPressed();
    // The first gamepad button pressed in this tick (noButton for none).
    int firstButtonPressed();
    // The mouse: where it is in the picture's pixels (an enlarged window's
    // position scaled back), and its left button down (or pressed in this tick).
    int mouseX();
    int mouseY();
    bool mouseHeld();
    bool mousePressed();

private:
    struct Control {
        bool down = false;
        bool pressedNow = false;
        bool taken = false;  // a screen has acted on this tick's press
        int since = 0;       // the tick of its last press
        void startTick() { pressedNow = taken = false; }
        bool freshPress() const { return pressedNow && !taken; }
    };

    void sync();
    void press(Control& control, bool down);
    bool isHeld(const Control& control) const { return control.down || control.pressedNow; }
    bool isRepeating(const Control& control) const;
    Control* padDirection(Action action);
    template <typename Test>
    bool anyControl(Action action, bool shipped, Test test);
    template <typename Visit>
    void forEachControl(Action action, bool shipped, Visit visit);

    int tick_ = -1;
    Control keys_[KEY_MAX];
    Control buttons_[gamepadButtonCount];
    Control left_, right_, up_, down_;
    Control mouse_[mouseButtonCount];
    int mouseX_ = 0, mouseY_ = 0;
};

extern Input input;

// Where each tick's input comes from: by default the player (readLiveInput);
// a replay or a test sets its own (nullptr sets the player again).
using TickInputReader = void (*)(TickInput& tick);
void setTickInputReader(TickInputReader reader);
// The events received, the gamepad read and the mouse's position now.
void readLiveInput(TickInput& tick);
// Shown every tick's input as it is applied (a recording); nullptr for none.
using TickInputObserver = void (*)(int tick, const TickInput& input);
void setTickInputObserver(TickInputObserver observer);

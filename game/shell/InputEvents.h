#pragma once

#include <cstdint>

// Every key press and release, and every mouse button change, as Allegro's
// input thread hands them over. The game samples nothing: a press counts even
// when it was let go again before the next tick, and two presses count two.
//
// Allegro's callbacks (and tests, through the same two entries) write into a
// small fixed ring; the game's thread takes the events out once a tick.

enum class InputDevice : std::uint8_t { Key, Mouse };

struct InputEvent {
    InputDevice device = InputDevice::Key;
    std::uint8_t code = 0;  // the key's scancode, or the mouse button (0 left, 1 right, 2 middle)
    bool down = false;
};

constexpr int mouseButtonCount = 3;

// The entries Allegro's callbacks use: a scancode with 0x80 set on release,
// and Allegro's mouse flags (only button changes are kept).
void receiveKeyEvent(int scancode);
void receiveMouseFlags(int flags);

// Hands Allegro's keyboard and mouse callbacks to the two entries above.
// Call after install_keyboard and install_mouse.
void startInputEvents();

// Takes the oldest event out of the ring into `event`; false when it is empty.
// peekInputEvent looks at it without taking it.
bool peekInputEvent(InputEvent& event);
bool takeInputEvent(InputEvent& event);
// Forgets every event not yet taken (a new test starts with none).
void dropInputEvents();
// Events that arrived while the ring was full and so were lost.
int lostInputEvents();

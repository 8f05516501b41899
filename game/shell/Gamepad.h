#pragma once

#include "game/shell/TickInput.h"

// The first joystick, read into the input's pad state: its sticks and
// direction pad stand for the four directions, its buttons for whatever the
// key bindings give them.

// Installs Allegro's joystick; without one attached nothing ever changes.
void startGamepad();

// Notes which axes of the first joystick rest in the middle. Only those move
// the leader: an analogue trigger that rests at one end is left alone.
void noteRestingAxes();

// Looks at the first joystick and writes what it holds into the pad state.
void readGamepad(PadState& pad);

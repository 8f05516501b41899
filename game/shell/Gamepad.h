#pragma once

#include <allegro.h>

// A gamepad plays the game through the keys it stands for: the stick or the
// pad holds the arrow keys, and each button holds one or two keys whose
// meanings never meet in one screen. The game itself only ever reads keys.

constexpr int gamepadButtonCount = 8;

// The keys button b holds (0 where it holds only one):
//   0 Enter; 1 R and N (back, "no"); 2 A (Attack); 3 S (Special);
//   4 D (Defend); 5 T (Taunt); 6 E (Escape); 7 M and Y (the menu, "yes").
extern const int gamepadButtonKeys[gamepadButtonCount][2];

// Installs Allegro's joystick; without one attached nothing ever changes.
void startGamepad();

// Notes which axes of the first joystick rest in the middle. Only those move
// the leader: an analogue trigger that rests at one end is left alone.
void noteRestingAxes();

// Looks at the first joystick and holds or lets go of its keys in Allegro's
// key array. A key the keyboard holds is left to the keyboard.
void readGamepad();

#pragma once

// Brings Allegro up for the converter with fixed settings: a 640 x 480 window,
// timers, keyboard, mouse and sound; fatal failures end the program as the
// game's start-up does.
void startConverter();
void stopConverter();

// The text background of the converter's listing.
extern const int converterBackground;

#pragma once

#include <allegro.h>

// The screen fade: fadeAlpha moves by 5 every second tick in the fade
// direction and the picture is laid over black at that strength.

// One fade step when a fade runs (the tick's last-but-one check).
void stepFade();
// True in the tick a fade-out has reached black: the moment to change state.
bool fadeOutFinished();
// Copies the buffer onto the target, darkened while a fade runs, then clears the buffer.
void presentFrame(BITMAP* target);

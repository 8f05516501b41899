#pragma once

#include <allegro.h>

// Runs logic once per timer tick and draws once per pass until quitRequested.
void runFrameLoop();
// One logic tick, by game state. A fade between two pictures that has
// reached black turns to the next one here: the next map is loaded, the
// battle starts or ends.
void update();
// One frame, by game state, into the off-screen buffer and onto the screen.
void draw();
// The frame's picture into the off-screen buffer, without showing it. The
// game state and what it holds change in update() alone.
void drawFrame();

#pragma once

#include <allegro.h>

// Runs logic once per timer tick and draws once per pass until quitRequested.
void runFrameLoop();
// One logic tick, by game state.
void update();
// One frame, by game state, into the off-screen buffer and onto the screen.
void draw();
// The frame's picture into the off-screen buffer, without showing it.
void drawFrame();

#pragma once

#include <allegro.h>

#include "game/shell/ActionPresses.h"
#include "game/shell/ParticleField.h"

// The game-over screen (states GameOver and GameOverFade): the lost battle's
// last picture darkened, falling snow, and "Game Over..." in a dark red box
// that turns dark blue while the screen fades out to the title menu. Every
// game gets its own with its in-game menu.
class GameOverScreen {
public:
    // Once per tick in the state GameOver.
    void update();
    // Once per frame in the states GameOver and GameOverFade.
    void draw(BITMAP* bitmap) const;
    // The screen starts without flakes.
    void clearParticles() { particles_.clear(); }

private:
    void drawPromptTexts(BITMAP* bitmap, int x0, int y0) const;

    ParticleField particles_;
    ActionPresses presses_;
    // The tick of the last update; a screen not updated in this tick or the
    // one before has just been entered.
    int lastUpdateTick_ = -1;
};

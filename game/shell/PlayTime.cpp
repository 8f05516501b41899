/*
 * Keeps play time in the game object as whole seconds plus a remainder of ticks.
 */
#include "game/shell/PlayTime.h"

#include "game/shell/Config.h"
#include "game/shell/Game.h"

bool gameIsRunning() {
    if (!game.mapArea) return false;
    return game.state != Title && game.state != TitleMenu && game.state != LoadSlots;
}

void countPlayTime() {
    if (!gameIsRunning()) return;
    // At 60 ticks a second, 59 calls only raise playTicks; the 60th clears it and adds a second.
    if (++game.playTicks < ticksPerSecond()) return;
    game.playTicks = 0;
    ++game.playSeconds;
}

void setPlayTime(long long seconds) {
    game.playSeconds = seconds > 0 ? seconds : 0;
    game.playTicks = 0;
}

int ticksPerSecond() {
    const int speed = game.config ? game.config->clockSpeed : 0;
    return speed > 0 ? speed : 60;
}

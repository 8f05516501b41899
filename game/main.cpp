/*
 * Starts the game, runs its frame loop, then shuts it down.
 */
#include <allegro.h>

#include "game/shell/FrameLoop.h"
#include "game/shell/StartUp.h"

int main() {
    startUp();
    runFrameLoop();
    shutDown();
    return 0;
}
END_OF_MAIN()

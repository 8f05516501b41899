#include "game/menu/GameMenu.h"

#include "game/shell/Game.h"

// Enter leaves the game-over screen through a fade to the title menu.
void GameMenu::readGameOverKeys() {
    if (!key[KEY_ENTER]) return;
    game.fadeDirection = FadeOut;
    game.state = GameOverFade;
}

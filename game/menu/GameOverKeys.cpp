#include "game/menu/GameMenu.h"

#include "game/shell/Game.h"

// Enter leaves the game-over screen through a fade to the title menu: a new
// press, not one still held from the battle that was lost.
void GameMenu::readGameOverKeys() {
    if (!presses.take(Action::Confirm)) return;
    game.fadeDirection = FadeOut;
    game.state = GameOverFade;
}

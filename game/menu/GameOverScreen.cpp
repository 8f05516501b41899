#include "game/menu/GameOverScreen.h"

#include "game/menu/MenuBox.h"
#include "game/menu/MenuText.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

// Enter leaves the game-over screen through a fade to the title menu: a new
// press, not one still held from the battle that was lost.
void GameOverScreen::update() {
    // Keys held as the screen opens were meant for the battle.
    if (lastUpdateTick_ != tickCounter - 1 && lastUpdateTick_ != tickCounter) presses_.ignoreHeld();
    lastUpdateTick_ = tickCounter;
    presses_.poll();
    if (presses_.take(Action::Confirm)) {
        game.fadeDirection = FadeOut;
        game.state = GameOverFade;
    }
    particles_.update();
}

void GameOverScreen::draw(BITMAP* bitmap) const {
    const int x0 = screenWidth() / 2 - 100;
    const int y0 = screenHeight() / 2 - 150;
    dimPicture(bitmap);
    particles_.draw(bitmap);
    const int fill = game.state == GameOver ? colour::darkRed : colour::darkBlue;
    drawTitledBox(bitmap, x0, y0, x0 + 200, y0 + 100, 12, fill);
    drawPromptTexts(bitmap, x0, y0);
}

void GameOverScreen::drawPromptTexts(BITMAP* bitmap, int x0, int y0) const {
    drawShadowText(bitmap, "Game Over...", colour::white, x0 + 62, y0 + 20);
    drawShadowText(bitmap, "Press Enter to continue.", colour::yellow, x0 + 5, y0 + 90);
}

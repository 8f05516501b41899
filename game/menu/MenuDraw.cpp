/*
 * Paints one frame of the in-game menu in layers, from the back: dimmer, particles, box, list
 * panel, info box, and last either the quit question or the status panel. The box corner (x0, y0)
 * is worked out once and handed down to the parts placed relative to it.
 */
#include "game/menu/GameMenu.h"
#include "game/menu/MenuText.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/world/MessageBox.h"

namespace {
const int dimmerStrength = 128;
const int boxStrength = 164;
}  // namespace

void GameMenu::draw(BITMAP* bitmap) {
    // The box is 200 wide and centred; on a 640 x 480 screen its corner is (220, 90).
    const int x0 = screenWidth() / 2 - 100;
    const int y0 = screenHeight() / 2 - 150;
    set_trans_blender(0, 0, 0, dimmerStrength);
    draw_trans_sprite(bitmap, dimmer, 0, 0);
    if (!shop.isOpen()) particles.draw(bitmap);
    drawBoxes(bitmap, x0, y0);
    drawListPanel(bitmap, x0, y0);
    if (showInfoBox) infoBox->draw(bitmap);
    if (mode == QuitPrompt)
        drawPromptTexts(bitmap, x0, y0);
    else if (mode != ShopMenu)
        drawStatusPanel(bitmap);
}

// The list box with its title strip above it.
void GameMenu::drawBoxes(BITMAP* bitmap, int x0, int y0) const {
    set_trans_blender(0, 0, 0, boxStrength);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    // Both fills include row y0, which is therefore blended twice; the white line drawn there
    // later covers it.
    rectfill(bitmap, x0, y0 - 12, x0 + 200, y0, colour::darkBlue);
    rectfill(bitmap, x0, y0, x0 + 200, y0 + 100, colour::darkBlue);
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
    rect(bitmap, x0 + 1, y0 - 11, x0 + 201, y0 + 1, colour::black);
    rect(bitmap, x0, y0 - 12, x0 + 200, y0, colour::white);
    rect(bitmap, x0 + 1, y0 + 1, x0 + 201, y0 + 101, colour::black);
    rect(bitmap, x0, y0, x0 + 200, y0 + 100, colour::white);
}

void GameMenu::drawPromptTexts(BITMAP* bitmap, int x0, int y0) const {
    drawShadowText(bitmap, "Quit Game?", colour::yellow, x0 + 65, y0 - 10);
    drawHotkeyLabel(bitmap, "Yes", x0 + 45, y0 + 50);
    drawHotkeyLabel(bitmap, "No", x0 + 135, y0 + 50);
}

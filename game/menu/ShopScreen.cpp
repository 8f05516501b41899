/*
 * Opens and closes the shop by switching the menu it borrows: open() fills the stock and sets the
 * mode to ShopMenu, and leave() undoes both on the way back to the map. A visit called up on the
 * map waits in game.shopVisit until takeVisit() consumes it.
 */
#include "game/menu/ShopScreen.h"

#include <utility>

#include "game/menu/GameMenu.h"
#include "game/menu/MenuText.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/world/MessageBox.h"

void ShopScreen::open(const std::vector<Item*>& stock, const char* greeting) {
    stock_ = stock;
    menu_.mode = ShopMenu;
    menu_.selectedItem = nullptr;
    menu_.cursor = 0;
    open_ = true;
    menu_.showInfoBox = true;
    menu_.infoBox->setText(greeting);
}

void ShopScreen::takeVisit() {
    if (!game.shopVisit) return;
    const Game::ShopVisit visit = std::move(*game.shopVisit);
    // Cleared before opening, so one call opens the shop once; the local visit keeps the
    // greeting's text alive through open().
    game.shopVisit.reset();
    open(visit.stock, visit.greeting.c_str());
    menu_.rememberLeader();
}

void ShopScreen::leave() {
    menu_.mode = MainMenu;
    menu_.returnToMap();
    open_ = false;
    menu_.showInfoBox = false;
    menu_.infoBox->setText("");
    // The next visit to the menu previews nothing from the shop.
    menu_.selectedItem = nullptr;
    stock_.clear();
}

void ShopScreen::drawButtons(BITMAP* bitmap, int x0, int y0) const {
    drawHotkeyLabel(bitmap, "Buy", x0 + 5, y0 + 5);
    drawHotkeyLabel(bitmap, "Sell", x0 + 5, y0 + 15);
    drawHotkeyLabel(bitmap, "Quit", x0 + 5, y0 + 25);
    drawShadowText(bitmap, "Shop", colour::yellow, x0 + 5, y0 - 10);
}

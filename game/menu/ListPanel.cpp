#include <string>

#include "game/data/Item.h"
#include "game/menu/GameMenu.h"
#include "game/menu/MenuText.h"
#include "game/party/Party.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"

namespace {

bool isTradeList(MenuMode mode) { return mode == BuyList || mode == SellList; }

// The cursor entry stays on the top row while the list allows; near the end
// the last rows entries are shown.
int firstShownEntry(int cursor, int count, int rows) {
    if (cursor + rows <= count) return cursor;
    if (count >= rows) return count - rows;
    return 0;
}

}  // namespace

void GameMenu::drawListPanel(BITMAP* bitmap, int x0, int y0) {
    // The save point draws its own screen (SavePromptScreen).
    if (game.state == SavePrompt) return;
    // The game-over screen has no buttons to press but Enter.
    if (game.state == GameOver || game.state == GameOverFade) return;
    // The quit question has its own texts, like the save prompt.
    if (mode == QuitPrompt) return;
    if (mode == MainMenu) {
        drawHotkeyLabel(bitmap, "Item", x0 + 5, y0 + 5);
        drawHotkeyLabel(bitmap, "Equip", x0 + 5, y0 + 15);
        drawHotkeyLabel(bitmap, "Party Leader", x0 + 5, y0 + 25);
        drawHotkeyLabel(bitmap, "Return to Game", x0 + 5, y0 + 35);
        drawHotkeyLabel(bitmap, "Quit Game", x0 + 5, y0 + 45);
        drawHotkeyLabel(bitmap, "Options", x0 + 5, y0 + 55);
        drawShadowText(bitmap, "Main Menu", colour::yellow, x0 + 5, y0 - 10);
        return;
    }
    if (mode == ShopMenu) {
        shop.drawButtons(bitmap, x0, y0);
        return;
    }
    if (isTradeList(mode)) {
        drawShadowText(bitmap, "Item", colour::yellow, x0 + 5, y0 + 4);
        drawShadowTextRight(bitmap, "GP", colour::yellow, x0 + 192, y0 + 4);
    }
    drawShadowText(bitmap, "Press 'R' to return...", colour::yellow, x0 + 5, y0 - 10);
    drawListEntries(bitmap, x0, y0);
}

void GameMenu::drawListEntries(BITMAP* bitmap, int x0, int y0) const {
    const int count = static_cast<int>(listItems.size());
    // As many rows as fit above the box's frame at y0 + 100, the cursor's bar
    // included; the trade lists give one to their headings.
    const int rows = isTradeList(mode) ? 8 : 9;
    const int headingOffset = isTradeList(mode) ? 10 : 0;
    const int first = firstShownEntry(cursor, count, rows);
    for (int k = 0; k < rows && first + k < count; ++k)
        drawListEntry(bitmap, first + k, x0, y0 + 4 + 10 * k + headingOffset);
}

void GameMenu::drawListEntry(BITMAP* bitmap, int index, int x0, int y) const {
    const Item* item = listItems[index];
    if (!item) return;
    int nameColour = colour::white;
    if (index == cursor) {
        rectfill(bitmap, x0 + 1, y - 2, x0 + 199, y + 8, colour::darkBlue);
        rect(bitmap, x0 + 1, y - 2, x0 + 199, y + 8, colour::blue);
        nameColour = colour::green;
    }
    drawShadowText(bitmap, item->name(), nameColour, x0 + 5, y);
    if ((mode == BuyList || mode == EquipList) && !item->canBeUsedBy(shownCharacter))
        drawShadowText(bitmap, item->name(), colour::red, x0 + 5, y);
    int value = party ? party->count(item) : 0;
    if (mode == BuyList) value = item->price();
    if (mode == SellList) value = item->price() / 2;
    int valueColour = colour::green;
    if (mode == BuyList && selectedItem && party && party->gold - item->price() < 0)
        valueColour = colour::red;
    drawShadowTextRight(bitmap, std::to_string(value).c_str(), valueColour, x0 + 192, y);
}

#include "game/menu/GameMenu.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "game/world/MessageBox.h"

namespace {
// Each tab starts moving once its neighbour has passed this height.
const int tabHandOverHeight = 20;
// A rising tab animation ends once its last tab is above this height.
const int tabsRisenHeight = 30;
const int fullTabHeight = 52;
const int noticeTicks = 120;

// An empty list says why it is empty, so that the screen does not look broken.
const char* emptyListHint(MenuMode mode) {
    if (mode == EquipList) return "No spare gear to put on. Gear bought or found is worn from here.";
    if (mode == ItemList) return "No items to use.";
    if (mode == SellList) return "Nothing to sell.";
    return "";
}
}  // namespace

void GameMenu::update() {
    shop.takeVisit();
    noteStateChange();
    presses.poll();
    readKeys();
    dropStalePresses();
    particles.update();
    if (shownCharacter) shownCharacter->tickUpdate();
    infoBox->update();
    if (mode != BuyList) dropUsedUpEntry();
    updateMemberArrows();
    updateTabs();
    finishTabStage();
    followCursor();
}

// The last copy was used, sold or equipped.
void GameMenu::dropUsedUpEntry() {
    if (hasEntryAtCursor() && party && party->count(listItems[cursor]) <= 0)
        listItems.erase(listItems.begin() + cursor);
}

void GameMenu::updateMemberArrows() {
    int index = memberIndex();
    canGoLeft = index > 0;
    canGoRight = party && index >= 0 && index < party->memberCount() - 1;
}

void GameMenu::updateTabs() {
    for (int i = 0; i < 5; ++i) {
        ItemTab& tab = tabs[i];
        if (tickCounter != tab.tick) {
            tab.tick = tickCounter;
            tab.stepHeight();
            tab.count = party ? party->count(tab.item) : 0;
            if (tab.count > 0) tab.countText = "x" + std::to_string(tab.count);
        }
        if (i < 3) tab.item = shownCharacter ? shownCharacter->quickItem(i) : nullptr;
        bool hasNext = i < visibleTabs - 1;
        if (mode == TabsClosing && hasNext && tab.height < tabHandOverHeight)
            tabs[i + 1].targetHeight = 0;
        if (mode == TabsOpening && hasNext && tab.height > tabHandOverHeight)
            tabs[i + 1].targetHeight = fullTabHeight;
    }
}

// The tabs fold down one after the other, then rise again one after the
// other, possibly in a different number.
void GameMenu::finishTabStage() {
    const ItemTab& last = tabs[visibleTabs - 1];
    if (mode == TabsClosing && last.height <= tabHandOverHeight) {
        tabs[0].targetHeight = fullTabHeight;
        mode = TabsOpening;
        visibleTabs = nextVisibleTabs;
    } else if (mode == TabsOpening && last.height > tabsRisenHeight) {
        mode = modeAfterTabs;
    }
}

// Keeps the selection and the description on the entry at the cursor. An
// empty list leaves the cursor at 0, never before the first entry.
void GameMenu::followCursor() {
    int count = static_cast<int>(listItems.size());
    if (cursor >= count) cursor = count - 1;
    if (cursor < 0) cursor = 0;
    if (mode == EquipList) {
        if (hasEntryAtCursor()) selectedItem = listItems[cursor];
        if (shownCharacter) {
            tabs[0].item = shownCharacter->weapon;
            tabs[1].item = shownCharacter->armour;
            tabs[2].item = shownCharacter->helmet;
            tabs[3].item = shownCharacter->shield;
            tabs[4].item = shownCharacter->accessory;
        }
    }
    bool listMode = mode == ItemList || mode == BuyList || mode == SellList || mode == EquipList;
    if (listMode && listItems.empty()) infoBox->setText(emptyListHint(mode));
    if (!listItems.empty()) {
        selectedItem = listItems[cursor];
        if (!notice.empty() && std::abs(tickCounter - noticeTick) < noticeTicks)
            infoBox->setText(notice.c_str());
        else if (selectedItem)
            infoBox->setText(selectedItem->description.c_str());
    }
}

void stepListCursor(int& cursor, int count, bool down, bool up) {
    if (down && cursor < count - 1) ++cursor;
    if (up && cursor > 0) --cursor;
    if (cursor >= count) cursor = count - 1;
    if (cursor < 0) cursor = 0;
}

void stepListCursor(int& cursor, int count) {
    const bool down = input.pressed(Action::Down) || input.repeating(Action::Down);
    const bool up = input.pressed(Action::Up) || input.repeating(Action::Up);
    stepListCursor(cursor, count, down, up);
}

// Presses made under another state (the save point's question and its
// Enter) were that screen's: the menu opened later must not take them.
void GameMenu::noteStateChange() {
    if (game.state == pressesState) return;
    pressesState = game.state;
    presses.forget();
}

// A press made on another screen (Enter that closed the save prompt, the one
// that opened the item list) must not act on this one. The tabs' folding is
// the way into the next screen: a press made while they move is kept for it.
void GameMenu::dropStalePresses() {
    if (mode == pressesMode) return;
    const bool tabsMoving = pressesMode == TabsClosing || pressesMode == TabsOpening;
    pressesMode = mode;
    if (!tabsMoving) presses.forget();
}

void GameMenu::moveListCursor() {
    const bool down = presses.takeRepeating(Action::Down);
    const bool up = presses.takeRepeating(Action::Up);
    stepListCursor(cursor, static_cast<int>(listItems.size()), down, up);
}

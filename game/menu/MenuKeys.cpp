#include "game/menu/GameMenu.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/StatBlock.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {
const int listKeyDelay = 5;
const int memberChangeDelay = 15;
// L (a free level) is a testing aid that config.ini must switch on.
bool debugKeysOn() { return game.config && game.config->debugKeys; }
}  // namespace

// Keys are read once more than inputDelay ticks have passed since the last read.
void GameMenu::readKeys() {
    noteBackKeysReleased();
    if (game.state == RunningSequence) return;
    if (std::abs(tickCounter - lastInputTick) <= inputDelay) return;
    inputDelay = 0;
    lastInputTick = tickCounter;
    if (game.state == InMenu) readMenuKeys();
    if (game.state == SavePrompt) readSavePromptKeys();
    if (game.state == GameOver) readGameOverKeys();
}

void GameMenu::noteBackKeysReleased() {
    if (heldBackKey != 0 && !key[heldBackKey]) heldBackKey = 0;
}

bool GameMenu::backKey(int code) const { return key[code] && code != heldBackKey; }

// Each handler runs only if the mode still has its value when its turn
// comes, so a handler that changes the mode hands over in the same tick;
// a back key, having acted, does not act again in the next handler.
void GameMenu::readMenuKeys() {
    if (mode == ChooseUser) handleChooseUser();
    if (mode == MainMenu) handleMainMenu();
    if (mode == QuitPrompt) handleQuitPrompt();
    if (mode == ItemList) handleItemList();
    if (mode == EquipList) handleEquipList();
    if (shopOpen) handleShop();
    handleMemberChange();
}

// One key acts per tick, the first held in this order: with R and I held
// together the menu must not return to the map and open the item list.
void GameMenu::handleMainMenu() {
    // Esc returns to the game like R; quitting is Q's, and Q asks first.
    if (backKey(KEY_R) || backKey(KEY_ESC)) {
        tookBackKey(backKey(KEY_R) ? KEY_R : KEY_ESC);
        returnToMap();
        return;
    }
    if (key[KEY_I]) {
        mode = ItemList;
        listItems = party->distinctConsumables();
        cursor = 0;
        showInfoBox = true;
        return;
    }
    if (key[KEY_E]) {
        startTabs(EquipList, 5);
        listItems = party->distinctEquipment();
        cursor = 0;
        showInfoBox = true;
        return;
    }
    if (backKey(KEY_Q)) {
        tookBackKey(KEY_Q);
        mode = QuitPrompt;
        return;
    }
    if (key[KEY_P] && shownCharacter && !shownCharacter->isDown()) {
        party->leader = shownCharacter;
        return;
    }
    if (key[KEY_L] && shownCharacter && debugKeysOn()) {
        inputDelay = 10;
        shownCharacter->levelUp();
        return;
    }
    const int slotKeys[3] = {KEY_1, KEY_2, KEY_3};
    for (int slot = 0; slot < 3; ++slot) {
        if (!key[slotKeys[slot]]) continue;
        mode = ChooseUser;
        returnMode = MainMenu;
        selectedItem = tabs[slot].item;
        inputDelay = memberChangeDelay;
        return;
    }
}

// Y ends the program; N, R or Esc go back to the main menu.
void GameMenu::handleQuitPrompt() {
    if (key[KEY_Y]) {
        game.quitRequested = true;
    } else if (key[KEY_N]) {
        mode = MainMenu;
    } else if (backKey(KEY_R) || backKey(KEY_ESC)) {
        tookBackKey(backKey(KEY_R) ? KEY_R : KEY_ESC);
        mode = MainMenu;
    }
}

void GameMenu::startTabs(MenuMode after, int tabCount) {
    mode = TabsClosing;
    modeAfterTabs = after;
    nextVisibleTabs = tabCount;
    tabs[0].targetHeight = 0;
}

void GameMenu::handleItemList() {
    inputDelay = listKeyDelay;
    if (backKey(KEY_R)) {
        tookBackKey(KEY_R);
        mode = MainMenu;
        listItems.clear();
        showInfoBox = false;
        // The main menu's status panel shows the member as they are.
        selectedItem = nullptr;
    }
    moveListCursor();
    const int slotKeys[3] = {KEY_1, KEY_2, KEY_3};
    for (int slot = 0; slot < 3; ++slot)
        if (key[slotKeys[slot]] && shownCharacter && hasEntryAtCursor())
            shownCharacter->setQuickItem(slot, listItems[cursor]);
    if (presses.take(KEY_ENTER) && hasEntryAtCursor()) {
        returnMode = ItemList;
        mode = ChooseUser;
        selectedItem = listItems[cursor];
    }
}

void GameMenu::handleChooseUser() {
    inputDelay = listKeyDelay;
    if (backKey(KEY_R)) {
        tookBackKey(KEY_R);
        mode = returnMode;
        if (returnMode == MainMenu) selectedItem = nullptr;
    }
    if (presses.take(KEY_ENTER)) {
        // A herb at full health would be wasted: say so and keep it.
        if (selectedItem && shownCharacter && party->count(selectedItem) > 0 &&
            !shownCharacter->wouldGainFrom(selectedItem)) {
            notice = std::string(shownCharacter->stats->name) + " does not need it.";
            noticeTick = tickCounter;
            return;
        }
        party->use(shownCharacter, selectedItem);
        inputDelay = 10;
        if (hasEntryAtCursor() && party->count(listItems[cursor]) <= 0)
            listItems.erase(listItems.begin() + cursor);
        selectedItem = nullptr;
        mode = returnMode;
    }
}

void GameMenu::handleEquipList() {
    inputDelay = listKeyDelay;
    if (backKey(KEY_R)) {
        tookBackKey(KEY_R);
        startTabs(MainMenu, 3);
        listItems.clear();
        selectedItem = nullptr;
        showInfoBox = false;
    }
    moveListCursor();
    if (presses.take(KEY_ENTER) && !listItems.empty() && selectedItem &&
        selectedItem->canBeUsedBy(shownCharacter)) {
        Item* takenOff = party->equip(shownCharacter, selectedItem);
        if (takenOff && std::find(listItems.begin(), listItems.end(), takenOff) == listItems.end())
            listItems.push_back(takenOff);
    }
}

// Left and Right show the previous or next member; they never leave the list.
void GameMenu::handleMemberChange() {
    int index = memberIndex();
    if (key[KEY_LEFT] && canGoLeft && index > 0) showMember(party->members[index - 1]);
    index = memberIndex();
    if (key[KEY_RIGHT] && canGoRight && index >= 0 && index < party->memberCount() - 1)
        showMember(party->members[index + 1]);
}

void GameMenu::showMember(Character* member) {
    shownCharacter = member;
    member->sprite.face(0, member->isDown() ? 0 : 2);
    inputDelay = memberChangeDelay;
}

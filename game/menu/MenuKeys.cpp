#include "game/menu/GameMenu.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {
const int listKeyDelay = 5;
const int memberChangeDelay = 15;
}  // namespace

// Keys are read once more than inputDelay ticks have passed since the last read.
void GameMenu::readKeys() {
    if (game.state == RunningSequence) return;
    if (std::abs(tickCounter - lastInputTick) <= inputDelay) return;
    inputDelay = 0;
    lastInputTick = tickCounter;
    if (game.state == InMenu) readMenuKeys();
    if (game.state == SavePrompt) readSavePromptKeys();
    if (game.state == GameOver) readGameOverKeys();
}

// Each handler runs only if the mode still has its value when its turn
// comes, so a handler that changes the mode hands over in the same tick.
void GameMenu::readMenuKeys() {
    if (mode == ChooseUser) handleChooseUser();
    if (mode == MainMenu) handleMainMenu();
    if (mode == ItemList) handleItemList();
    if (mode == EquipList) handleEquipList();
    if (shopOpen) handleShop();
    handleMemberChange();
}

// The keys are tested one after the other, so several held keys all act.
void GameMenu::handleMainMenu() {
    if (key[KEY_R]) returnToMap();
    if (key[KEY_I]) {
        mode = ItemList;
        listItems = party->distinctConsumables();
        cursor = 0;
        showInfoBox = true;
    }
    if (key[KEY_E]) {
        startTabs(EquipList, 5);
        listItems = party->distinctEquipment();
        cursor = 0;
        showInfoBox = true;
    }
    if (key[KEY_Q] || key[KEY_ESC]) game.quitRequested = true;
    if (key[KEY_P] && shownCharacter && !shownCharacter->isDown()) party->leader = shownCharacter;
    if (key[KEY_L] && shownCharacter) {
        inputDelay = 10;
        shownCharacter->levelUp();
    }
    const int slotKeys[3] = {KEY_1, KEY_2, KEY_3};
    for (int slot = 0; slot < 3; ++slot) {
        if (!key[slotKeys[slot]]) continue;
        mode = ChooseUser;
        returnMode = MainMenu;
        selectedItem = tabs[slot].item;
        inputDelay = memberChangeDelay;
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
    if (key[KEY_R]) {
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
    if (key[KEY_R]) {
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
    if (key[KEY_R]) {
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

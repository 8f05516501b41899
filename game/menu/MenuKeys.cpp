#include "game/menu/GameMenu.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/Item.h"
#include "game/menu/OptionsScreen.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

namespace {
// L (a free level) is a testing aid that config.ini must switch on.
bool debugKeysOn() { return game.config && game.config->debugKeys; }
}  // namespace

// Every press acts once, in the tick it arrives or, while the screen cannot
// take it yet (the tabs folding), once it can.
void GameMenu::readKeys() {
    if (game.state == InMenu) readMenuKeys();
}

bool GameMenu::takeBackKey(Action first, Action second) {
    const bool one = presses.take(first);
    const bool other = presses.take(second);
    return one || other;
}

// Each handler runs only if the mode still has its value when its turn
// comes, so a handler that changes the mode hands over in the same tick;
// a press, once taken, does not act again in the next handler.
void GameMenu::readMenuKeys() {
    if (mode == ChooseUser) handleChooseUser();
    if (mode == MainMenu) handleMainMenu();
    if (mode == QuitPrompt) handleQuitPrompt();
    if (mode == ItemList) handleItemList();
    if (mode == EquipList) handleEquipList();
    if (shop.isOpen()) shop.readKeys();
    handleMemberChange();
}

// One key acts per tick, the first pressed in this order: with R and I
// pressed together the menu must not return to the map and open the item list.
void GameMenu::handleMainMenu() {
    // Esc returns to the game like R; quitting is Q's, and Q asks first.
    if (takeBackKey(Action::Back, Action::Cancel)) {
        returnToMap();
        return;
    }
    if (presses.take(Action::Item)) {
        mode = ItemList;
        listItems = party->distinctConsumables();
        cursor = 0;
        showInfoBox = true;
        return;
    }
    if (presses.take(Action::Equip)) {
        startTabs(EquipList, 5);
        listItems = party->distinctEquipment();
        cursor = 0;
        showInfoBox = true;
        return;
    }
    if (presses.take(Action::Quit)) {
        mode = QuitPrompt;
        return;
    }
    if (presses.take(Action::Options)) {
        openOptions(InMenu);
        return;
    }
    if (presses.take(Action::Lead) && shownCharacter && !shownCharacter->isDown()) {
        party->leader = shownCharacter;
        return;
    }
    if (presses.take(Action::FreeLevel) && shownCharacter && debugKeysOn()) {
        shownCharacter->levelUp();
        return;
    }
    const Action slotKeys[3] = {Action::Quick1, Action::Quick2, Action::Quick3};
    for (int slot = 0; slot < 3; ++slot) {
        if (!presses.take(slotKeys[slot])) continue;
        mode = ChooseUser;
        returnMode = MainMenu;
        selectedItem = tabs[slot].item;
        return;
    }
}

// Y ends the program; N, R or Esc go back to the main menu.
void GameMenu::handleQuitPrompt() {
    if (presses.take(Action::Yes)) {
        game.quitRequested = true;
    } else if (presses.take(Action::No) || takeBackKey(Action::Back, Action::Cancel)) {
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
    if (presses.take(Action::Back)) {
        mode = MainMenu;
        listItems.clear();
        showInfoBox = false;
        // The main menu's status panel shows the member as they are.
        selectedItem = nullptr;
    }
    moveListCursor();
    const Action slotKeys[3] = {Action::Quick1, Action::Quick2, Action::Quick3};
    for (int slot = 0; slot < 3; ++slot)
        if (presses.take(slotKeys[slot]) && shownCharacter && hasEntryAtCursor())
            shownCharacter->setQuickItem(slot, listItems[cursor]);
    if (presses.take(Action::Confirm) && hasEntryAtCursor()) {
        returnMode = ItemList;
        mode = ChooseUser;
        selectedItem = listItems[cursor];
    }
}

void GameMenu::handleChooseUser() {
    if (presses.take(Action::Back)) {
        mode = returnMode;
        if (returnMode == MainMenu) selectedItem = nullptr;
    }
    if (presses.take(Action::Confirm)) {
        // A herb at full health would be wasted: say so and keep it.
        if (selectedItem && shownCharacter && party->count(selectedItem) > 0 &&
            !shownCharacter->wouldGainFrom(selectedItem)) {
            notice = std::string(shownCharacter->stats->name) + " does not need it.";
            noticeTick = tickCounter;
            return;
        }
        party->use(shownCharacter, selectedItem);
        if (hasEntryAtCursor() && party->count(listItems[cursor]) <= 0)
            listItems.erase(listItems.begin() + cursor);
        selectedItem = nullptr;
        mode = returnMode;
    }
}

void GameMenu::handleEquipList() {
    if (presses.take(Action::Back)) {
        startTabs(MainMenu, 3);
        listItems.clear();
        selectedItem = nullptr;
        showInfoBox = false;
    }
    moveListCursor();
    if (presses.take(Action::Confirm) && !listItems.empty() && selectedItem &&
        selectedItem->canBeUsedBy(shownCharacter)) {
        Item* takenOff = party->equip(shownCharacter, selectedItem);
        if (takenOff && std::find(listItems.begin(), listItems.end(), takenOff) == listItems.end())
            listItems.push_back(takenOff);
    }
}

// Left and Right show the previous or next member, one a press (held, they
// repeat); they never leave the list.
void GameMenu::handleMemberChange() {
    int index = memberIndex();
    if (presses.takeRepeating(Action::Left) && canGoLeft && index > 0) showMember(party->members[index - 1]);
    index = memberIndex();
    if (presses.takeRepeating(Action::Right) && canGoRight && index >= 0 && index < party->memberCount() - 1)
        showMember(party->members[index + 1]);
}

void GameMenu::showMember(Character* member) {
    shownCharacter = member;
    member->sprite.face(0, member->isDown() ? 0 : 2);
}

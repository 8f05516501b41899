#include "game/menu/GameMenu.h"

#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/world/MessageBox.h"

GameMenu::GameMenu(Party* party) : party(party) {
    // The fourth and fifth tabs show only in the equipment screen.
    tabs[3].targetHeight = 0;
    tabs[4].targetHeight = 0;
    shownCharacter = party ? party->leader : nullptr;
    dimmer = createBitmapOrDie(screenWidth(), screenHeight());
    clear_to_color(dimmer, colour::black);
    infoBox = new MessageBox;
    infoBox->setPosition(screenWidth() / 2, screenHeight() / 2 - 20);
    infoBox->openSized(400, 40);
    infoBox->setCentred(1);
    infoBox->setLocked(true);
    infoBox->setFrameColour(colour::darkGreen);
}

GameMenu::~GameMenu() {
    delete infoBox;
    destroyBitmapIfAny(dimmer);
}

void GameMenu::rememberLeader() {
    if (!party || !party->leader) return;
    Sprite& sprite = party->leader->sprite;
    leaderMapX = sprite.x;
    leaderMapY = sprite.y;
    sprite.face(0, 2);
}

// Gives -1 without a party or a shown member, and also when that member is not in the party.
int GameMenu::memberIndex() const {
    if (!party || !shownCharacter) return -1;
    for (int i = 0; i < party->memberCount(); ++i)
        if (party->members[i] == shownCharacter) return i;
    return -1;
}

// An empty list has no entry even at cursor 0, so entryAtCursor then gives null and its callers
// must expect that.
bool GameMenu::hasEntryAtCursor() const {
    return cursor >= 0 && cursor < static_cast<int>(listItems.size());
}

Item* GameMenu::entryAtCursor() const { return hasEntryAtCursor() ? listItems[cursor] : nullptr; }

// The leader's sprite goes back to where it stood on the map, since the status
// panel moves the shown member's sprite.
void GameMenu::returnToMap() {
    game.state = Walking;
    // Keys pressed with the one that left were meant for the menu.
    presses.forget();
    if (party && party->leader) {
        party->leader->sprite.x = leaderMapX;
        party->leader->sprite.y = leaderMapY;
    }
}

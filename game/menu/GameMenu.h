#pragma once

#include <allegro.h>

#include <string>
#include <vector>

#include "game/menu/ItemTab.h"
#include "game/menu/MenuMode.h"
#include "game/menu/ShopScreen.h"
#include "game/shell/ActionPresses.h"
#include "game/shell/ParticleField.h"

class Character;
class Item;
class MessageBox;
class Party;

// The one object behind every full-screen menu of the running game: the main
// menu, the item and equipment screens and the choice of an item's user. It
// holds the shop (ShopScreen), which borrows its panels while it is open.
// (The save point's question, the slot list and the game-over screen are
// screens of their own: SavePromptScreen, SlotList, GameOverScreen.)
class GameMenu {
public:
    ItemTab tabs[5];
    std::vector<Item*> listItems;  // what the list panel shows
    int cursor = 0;                // index into listItems
    Item* selectedItem = nullptr;  // what the status panel previews and Enter acts on
    int visibleTabs = 3;
    int nextVisibleTabs = 3;
    MenuMode mode = MainMenu;
    MenuMode returnMode = MainMenu;     // where ChooseUser goes back to
    MenuMode modeAfterTabs = MainMenu;  // where the tab animation ends
    Party* party = nullptr;             // not owned
    Character* shownCharacter = nullptr;  // the member on the status panel; not owned
    ParticleField particles;
    BITMAP* dimmer = nullptr;     // owned; black, laid at half strength over the scene
    MessageBox* infoBox = nullptr;  // owned; item descriptions and the shop's words
    bool showInfoBox = false;
    int leaderMapX = 0, leaderMapY = 0;
    bool canGoLeft = false, canGoRight = false;
    // Every key of the menu and its shop acts once per press (a cursor and
    // the member arrows repeat when held). Presses made before the mode last
    // changed are dropped.
    ActionPresses presses;
    MenuMode pressesMode = MainMenu;
    // The game state the presses were read under (see noteStateChange).
    int pressesState = 0;
    // A short notice shown in the info box instead of the description, and the tick it appeared.
    std::string notice;
    int noticeTick = 0;
    // A shopkeeper's shop: while it is open, it reads the keys after the
    // menu's own handlers and draws its buttons in the list panel.
    ShopScreen shop{*this};

    explicit GameMenu(Party* party);
    ~GameMenu();
    GameMenu(const GameMenu&) = delete;
    GameMenu& operator=(const GameMenu&) = delete;

    // The map opens the menu: remember where the leader stood.
    void rememberLeader();
    // R, Esc and Q step back one level per press: true when either key was
    // pressed (both presses are taken, as one step).
    bool takeBackKey(Action first, Action second);

    // Once per tick in the menu state, and under the save point's question
    // (its snow and animations go on as they always have).
    void update();
    // Once per frame in the menu state.
    void draw(BITMAP* bitmap);

    // The contents of the list panel whose top-left corner is (x0, y0).
    void drawListPanel(BITMAP* bitmap, int x0, int y0);

    // What the shop's keys use of the menu's lists and of the way back.
    void moveListCursor();
    bool hasEntryAtCursor() const;
    void returnToMap();

private:
    // Per-tick steps.
    void readKeys();
    void dropUsedUpEntry();
    void updateMemberArrows();
    void updateTabs();
    void finishTabStage();
    void followCursor();

    // Key handlers, by game state and menu mode.
    void readMenuKeys();
    void handleMainMenu();
    void handleQuitPrompt();
    void handleItemList();
    void handleChooseUser();
    void handleEquipList();
    void handleMemberChange();
    void showMember(Character* member);
    void startTabs(MenuMode after, int tabCount);
    void dropStalePresses();
    void noteStateChange();

    // Drawing.
    void drawBoxes(BITMAP* bitmap, int x0, int y0) const;
    void drawPromptTexts(BITMAP* bitmap, int x0, int y0) const;
    void drawListEntries(BITMAP* bitmap, int x0, int y0) const;
    void drawListEntry(BITMAP* bitmap, int index, int x0, int y) const;
    void drawStatusPanel(BITMAP* bitmap);
    void drawTabs(BITMAP* bitmap, int x, int y) const;
    void drawStatistics(BITMAP* bitmap, int x, int y) const;
    void drawMemberSummary(BITMAP* bitmap, int x, int y);
    void drawArrows(BITMAP* bitmap, int x, int y) const;

    int memberIndex() const;
    Item* entryAtCursor() const;
};

// The Up/Down rule that every list of the menu shares.
void stepListCursor(int& cursor, int count, bool down, bool up);
// The same with the arrows' presses and repeats as the input has them.
void stepListCursor(int& cursor, int count);

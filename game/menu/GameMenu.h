#pragma once

#include <allegro.h>

#include <string>
#include <vector>

#include "game/menu/ItemTab.h"
#include "game/menu/MenuMode.h"
#include "game/shell/ActionPresses.h"
#include "game/shell/ParticleField.h"

class Character;
class Item;
class MessageBox;
class Party;

// The one object behind every full-screen menu of the running game: the main
// menu, the item and equipment screens, the choice of an item's user and the
// shop. (The save point's question, the slot list and the game-over screen
// are screens of their own: SavePromptScreen, SlotList, GameOverScreen.)
class GameMenu {
public:
    ItemTab tabs[5];
    std::vector<Item*> listItems;  // what the list panel shows
    std::vector<Item*> shopStock;  // the open shop's goods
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
    bool shopOpen = false;
    bool showInfoBox = false;
    int lastInputTick = 0;
    int inputDelay = 0;
    int leaderMapX = 0, leaderMapY = 0;
    bool canGoLeft = false, canGoRight = false;
    // Presses of the keys that spend something or move a list cursor: they
    // act once per press (a cursor repeats after a held delay). Presses made
    // before the mode last changed are dropped.
    ActionPresses presses;
    MenuMode pressesMode = MainMenu;
    // The game state the presses were read under (see noteStateChange).
    int pressesState = 0;
    // A short notice shown in the info box instead of the description, and the tick it appeared.
    std::string notice;
    int noticeTick = 0;
    // Gear just bought and the member the shop offers it to (see offerGear).
    Item* offeredGear = nullptr;
    Character* offeredTo = nullptr;
    // R, Esc and Q step back one level per press: a back key that has acted
    // acts again only once it has been let go (the map's Esc that opened the
    // menu counts too).
    Action heldBack = Action::Back;
    bool backHeld = false;

    explicit GameMenu(Party* party);
    ~GameMenu();
    GameMenu(const GameMenu&) = delete;
    GameMenu& operator=(const GameMenu&) = delete;

    // The map opens the menu: remember where the leader stood.
    void rememberLeader();
    // Forgets the back key that has acted once it is up.
    void noteBackKeysReleased();
    // The back key is down and may act; acting on it is marked with tookBackKey.
    bool backKey(Action action) const;
    void tookBackKey(Action action) {
        heldBack = action;
        backHeld = true;
    }
    void openShop(const std::vector<Item*>& stock, const char* greeting);
    // Opens the shop a shopkeeper on the map has called up, if any.
    void takeShopVisit();

    // Once per tick in the menu state, and under the save point's question
    // (its snow and animations go on as they always have).
    void update();
    // Once per frame in the menu state.
    void draw(BITMAP* bitmap);

    // The contents of the list panel whose top-left corner is (x0, y0).
    void drawListPanel(BITMAP* bitmap, int x0, int y0);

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
    void handleShop();
    void handleShopMenu();
    void handleBuyList();
    void handleSellList();
    void handleMemberChange();
    void showMember(Character* member);
    void startTabs(MenuMode after, int tabCount);
    void moveListCursor();
    void dropStalePresses();
    void noteStateChange();
    void offerGear(Item& item);
    void answerGearOffer();
    void returnToMap();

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
    bool hasEntryAtCursor() const;
    Item* entryAtCursor() const;
};

// The Up/Down rule that every list of the menu shares.
void stepListCursor(int& cursor, int count, bool down, bool up);
// The same with the arrows as held in Allegro's key array.
void stepListCursor(int& cursor, int count);

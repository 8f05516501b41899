#include <algorithm>

#include "MenuFixture.h"
#include "game/shell/Input.h"
#include "game/shell/Config.h"
#include "game/world/MessageBox.h"
#include "support/CaseNames.h"
#include "support/ScopedGameConfig.h"

namespace {

using namespace menutest;

class MenuKeys : public MenuFixture {
protected:
    bool listed(const Item* thing) const {
        return std::find(menu->listItems.begin(), menu->listItems.end(), thing) != menu->listItems.end();
    }
};

TEST_F(MenuKeys, ItemKeyListsTheDistinctConsumablesAndShowsTheDescription) {
    Item* herb = item(1, Consumable, "Herb");
    Item* ether = item(4, Consumable, "Ether");
    carry(herb, 2);
    carry(ether);
    carry(item(20, Weapon, "Sword"));
    press(KEY_I);
    EXPECT_EQ(ItemList, menu->mode);
    ASSERT_EQ((std::vector<Item*>{herb, ether}), menu->listItems);
    EXPECT_TRUE(menu->showInfoBox);
    EXPECT_EQ(herb, menu->selectedItem);
    EXPECT_EQ("About Herb", menu->infoBox->text);
    press(KEY_DOWN);
    EXPECT_EQ(1, menu->cursor);
    EXPECT_EQ(ether, menu->selectedItem);
    press(KEY_R);
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_TRUE(menu->listItems.empty());
    EXPECT_FALSE(menu->showInfoBox);
}

TEST_F(MenuKeys, UsingTheLastCopyRemovesTheLineAndEmptiesQuickSlotsOnTheSameTick) {
    Item* herb = item(1, Consumable, "Herb");
    herb->bonuses->hp = 30;
    Item* ether = item(4, Consumable, "Ether");
    carry(herb);
    carry(ether);
    caspar->stats->hp = 20;
    press(KEY_I);
    key[KEY_1] = 1;  // herb into Caspar's first quick slot
    press(KEY_2);
    key[KEY_1] = 0;
    EXPECT_EQ(herb, caspar->quickItem(0));
    EXPECT_EQ(herb, caspar->quickItem(1));
    tick();
    EXPECT_EQ("x1", menu->tabs[0].countText);
    press(KEY_ENTER);
    ASSERT_EQ(ChooseUser, menu->mode);
    EXPECT_EQ(ItemList, menu->returnMode);
    press(KEY_ENTER);
    EXPECT_EQ(50, caspar->stats->hp);
    EXPECT_EQ(std::vector<Item*>{ether}, menu->listItems);
    // Back in the item list: the press that used the herb does not also pick
    // the next entry.
    EXPECT_EQ(ItemList, menu->mode);
    EXPECT_EQ(ether, menu->selectedItem);
    EXPECT_EQ(nullptr, caspar->quickItem(0));
    EXPECT_EQ(nullptr, caspar->quickItem(1));
    EXPECT_EQ(0, menu->tabs[0].count);
}

// Using the first copy of a stack keeps every line in its place, also when
// the list is opened again: the same keys pick the same item.
TEST_F(MenuKeys, StacksKeepTheirPlaceWhenOneIsUsed) {
    Item* herb = item(1, Consumable, "Herb");
    herb->bonuses->hp = 5;
    Item* ether = item(4, Consumable, "Ether");
    carry(herb);
    carry(ether);
    carry(herb);
    caspar->stats->hp = 20;
    press(KEY_I);
    press(KEY_ENTER);
    press(KEY_ENTER);
    ASSERT_EQ(1, party.count(herb));
    EXPECT_EQ((std::vector<Item*>{herb, ether}), menu->listItems);
    press(KEY_R);
    press(KEY_I);
    EXPECT_EQ((std::vector<Item*>{herb, ether}), menu->listItems);
    EXPECT_EQ(herb, menu->selectedItem);
}

// A held Enter spends one item: a tap lasts several ticks.
TEST_F(MenuKeys, HoldingEnterUsesOneItemPerPress) {
    Item* herb = item(1, Consumable, "Herb");
    herb->bonuses->hp = 5;
    carry(herb, 5);
    caspar->stats->hp = 10;
    press(KEY_I);
    key[KEY_ENTER] = 1;
    ticks(40);
    key[KEY_ENTER] = 0;
    EXPECT_EQ(5, party.count(herb)) << "the first press only chooses the item";
    EXPECT_EQ(ChooseUser, menu->mode);
    tick();  // let go, then a second press
    key[KEY_ENTER] = 1;
    ticks(40);
    key[KEY_ENTER] = 0;
    EXPECT_EQ(4, party.count(herb));
    EXPECT_EQ(15, caspar->stats->hp);
}

struct HeldArrow {
    int ticksHeld;
    int cursor;
};

class MenuCursor : public MenuKeys, public ::testing::WithParamInterface<HeldArrow> {};

// A short press moves one row; held, the cursor repeats only after a delay.
TEST_P(MenuCursor, MovesOncePerPressAndRepeatsWhenHeld) {
    for (int id = 1; id <= 6; ++id) carry(item(id, Consumable, "Thing"));
    press(KEY_I);
    ticks(10);
    key[KEY_DOWN] = 1;
    ticks(GetParam().ticksHeld);
    key[KEY_DOWN] = 0;
    ticks(10);
    EXPECT_EQ(GetParam().cursor, menu->cursor);
}

void PrintTo(const HeldArrow& c, std::ostream* out) { *out << casenames::of("held", c.ticksHeld, "ticks"); }

INSTANTIATE_TEST_SUITE_P(Holds, MenuCursor,
                         // pressed in the first tick held: repeats 24 ticks
                         // later and every 6 after that
                         ::testing::Values(HeldArrow{1, 1}, HeldArrow{9, 1}, HeldArrow{20, 1},
                                           HeldArrow{Input::repeatDelay + 6, 2},
                                           HeldArrow{Input::repeatDelay + 18, 4}, HeldArrow{300, 5}));

TEST_F(MenuKeys, AHerbAtFullHealthIsRefusedWithANotice) {
    Item* herb = item(1, Consumable, "Herb");
    herb->bonuses->hp = 30;
    carry(herb, 2);
    caspar->stats->hp = caspar->stats->maxHp;
    press(KEY_I);
    press(KEY_ENTER);
    press(KEY_ENTER);
    EXPECT_EQ(2, party.count(herb));
    EXPECT_EQ(ChooseUser, menu->mode) << "another member may still take it";
    tick();
    EXPECT_EQ("Caspar does not need it.", menu->infoBox->text);
    press(KEY_RIGHT);
    melchior->stats->hp = 10;
    press(KEY_ENTER);
    EXPECT_EQ(1, party.count(herb));
    EXPECT_EQ(40, melchior->stats->hp);
}

TEST_F(MenuKeys, QuickSlotKeyChoosesAUserForTheTabItem) {
    Item* herb = item(1, Consumable, "Herb");
    herb->bonuses->hp = 10;
    carry(herb);
    caspar->setQuickItem(2, herb);
    tick();
    press(KEY_3);
    EXPECT_EQ(ChooseUser, menu->mode);
    EXPECT_EQ(MainMenu, menu->returnMode);
    EXPECT_EQ(herb, menu->selectedItem);
    press(KEY_RIGHT);
    EXPECT_EQ(melchior, menu->shownCharacter);
    EXPECT_EQ(ChooseUser, menu->mode);
    press(KEY_ENTER);
    EXPECT_EQ(60, melchior->stats->hp);
    EXPECT_EQ(50, caspar->stats->hp);
    EXPECT_EQ(0, party.count(herb));
    EXPECT_EQ(nullptr, menu->selectedItem);
    EXPECT_EQ(MainMenu, menu->mode);
}

// R hands the mode back to the main menu, one level: the main menu's own R
// does not run on the same press.
TEST_F(MenuKeys, ReturnFromChoosingAUserOfAQuickSlotGoesBackToTheMainMenu) {
    Item* herb = item(1, Consumable, "Herb");
    carry(herb);
    caspar->setQuickItem(0, herb);
    tick();
    press(KEY_1);
    press(KEY_R);
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_EQ(InMenu, game.state);
    EXPECT_EQ(nullptr, menu->selectedItem);
    EXPECT_EQ(1, party.count(herb));
}

TEST_F(MenuKeys, EnterInChooseUserWithAnEmptySlotOnlyReturns) {
    press(KEY_1);
    ASSERT_EQ(ChooseUser, menu->mode);
    press(KEY_ENTER);
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_EQ(50, caspar->stats->hp);
}

TEST_F(MenuKeys, LeftAndRightStayInsideTheMemberList) {
    tick();
    EXPECT_FALSE(menu->canGoLeft);
    EXPECT_TRUE(menu->canGoRight);
    press(KEY_LEFT);
    EXPECT_EQ(caspar, menu->shownCharacter);
    press(KEY_RIGHT);
    EXPECT_EQ(melchior, menu->shownCharacter);
    press(KEY_RIGHT);
    EXPECT_EQ(balthasar, menu->shownCharacter);
    EXPECT_TRUE(menu->canGoLeft);
    EXPECT_FALSE(menu->canGoRight);
    press(KEY_RIGHT);
    EXPECT_EQ(balthasar, menu->shownCharacter);
    press(KEY_LEFT);
    EXPECT_EQ(melchior, menu->shownCharacter);
}

TEST_F(MenuKeys, PartyLeaderKeyNeverPromotesAMemberWhoIsDown) {
    tick();
    press(KEY_RIGHT);
    press(KEY_P);
    EXPECT_EQ(melchior, party.leader);
    balthasar->stats->hp = 0;
    press(KEY_RIGHT);
    press(KEY_P);
    EXPECT_EQ(melchior, party.leader);
}

// L gives a free level only as a testing aid that config.ini switches on.
TEST_F(MenuKeys, LevelKeyRaisesTheShownMemberOnlyWithDebugKeys) {
    press(KEY_L);
    EXPECT_EQ(1, caspar->level()) << "no configuration at all";
    Config config;
    ScopedGameConfig usingConfig(&config);
    press(KEY_L);
    EXPECT_EQ(1, caspar->level()) << "a player's configuration";
    config.debugKeys = true;
    press(KEY_L);
    EXPECT_EQ(2, caspar->level());
}

TEST_F(MenuKeys, QAsksBeforeQuittingAndEscReturnsToTheGame) {
    press(KEY_Q);
    EXPECT_FALSE(game.quitRequested) << "Q only asks";
    EXPECT_EQ(QuitPrompt, menu->mode);
    press(KEY_N);
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_EQ(InMenu, game.state);
    press(KEY_Q);
    press(KEY_ESC);
    EXPECT_EQ(MainMenu, menu->mode) << "Esc answers no";
    EXPECT_EQ(InMenu, game.state);
    press(KEY_Q);
    press(KEY_Y);
    EXPECT_TRUE(game.quitRequested);
    game.quitRequested = false;
    menu->mode = MainMenu;
    press(KEY_ESC);
    EXPECT_FALSE(game.quitRequested) << "Esc never ends the game";
    EXPECT_EQ(Walking, game.state);
}

// R steps back one level, however long it is held: from choosing a user to
// the list or main menu it came from, from a list to the main menu.
TEST_F(MenuKeys, HeldRBacksOutOneLevelOnly) {
    Item* herb = item(1, Consumable, "Herb");
    carry(herb, 2);
    struct Case {
        const char* from;
        std::vector<int> keys;  // pressed one after the other from the main menu
        MenuMode after;
    } cases[] = {
        {"user chosen from the item list", {KEY_I, KEY_ENTER}, ItemList},
        {"user chosen for a quick slot", {KEY_1}, MainMenu},
        {"item list", {KEY_I}, MainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        game.state = InMenu;
        menu->mode = MainMenu;
        for (int k : c.keys) press(k);
        ticks(20);
        key[KEY_R] = 1;
        ticks(60);
        EXPECT_EQ(c.after, menu->mode);
        EXPECT_EQ(InMenu, game.state);
        key[KEY_R] = 0;
        if (c.after == MainMenu) continue;
        ticks(10);
        press(KEY_R);  // a new press goes one level further
        EXPECT_EQ(MainMenu, menu->mode);
    }
}

// Keys held together in the main menu: the first in the menu's order acts
// alone, so the game never returns to the map with the menu in a list.
TEST_F(MenuKeys, OneMainMenuKeyActsPerTick) {
    Item* herb = item(1, Consumable, "Herb");
    carry(herb);
    struct Case {
        const char* keys;
        std::vector<int> held;
        int state;
        MenuMode mode;
    } cases[] = {
        {"R and I", {KEY_R, KEY_I}, Walking, MainMenu},
        {"R and E", {KEY_R, KEY_E}, Walking, MainMenu},
        {"R and 1", {KEY_R, KEY_1}, Walking, MainMenu},
        {"Esc and I", {KEY_ESC, KEY_I}, Walking, MainMenu},
        {"I and Q", {KEY_I, KEY_Q}, InMenu, ItemList},
        {"Q and 2", {KEY_Q, KEY_2}, InMenu, QuitPrompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        game.state = InMenu;
        menu->mode = MainMenu;
        menu->listItems.clear();
        ticks(20);
        for (int k : c.held) key[k] = 1;
        tick();
        for (int k : c.held) key[k] = 0;
        EXPECT_EQ(c.state, game.state);
        EXPECT_EQ(c.mode, menu->mode);
        EXPECT_FALSE(game.quitRequested);
    }
}

TEST_F(MenuKeys, ReturnPutsTheLeaderSpriteBackWhereItStoodOnTheMap) {
    caspar->sprite.x = 123;
    caspar->sprite.y = 77;
    menu->rememberLeader();
    caspar->sprite.x = 380;  // where the status panel puts it
    caspar->sprite.y = 395;
    press(KEY_R);
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(123, caspar->sprite.x);
    EXPECT_EQ(77, caspar->sprite.y);
}

// The designed fold: the three tabs fold one after the other (each once the
// previous is below 20 pixels), then five rise one after the other.
TEST_F(MenuKeys, EquipFoldsThreeTabsThenRaisesFiveBeforeTheListTakesKeys) {
    Item* sword = item(20, Weapon, "Sword", 10, 1);
    carry(sword);
    ticks(30);  // the fourth and fifth tabs have folded away since construction
    press(KEY_E);
    ASSERT_EQ(TabsClosing, menu->mode);
    EXPECT_EQ(5, menu->nextVisibleTabs);
    // The order in which the tabs start to fold and to rise, and the height of
    // the previous tab in that tick.
    std::vector<int> folded, risen;
    int lastTarget[5];
    for (int i = 0; i < 5; ++i) lastTarget[i] = menu->tabs[i].targetHeight;
    for (int t = 0; t < 200 && menu->mode != EquipList; ++t) {
        key[KEY_ENTER] = 1;  // must not equip before the list is shown
        tick();
        for (int i = 0; i < 5; ++i) {
            int target = menu->tabs[i].targetHeight;
            if (target != lastTarget[i]) {
                (target == 0 ? folded : risen).push_back(i);
                if (i > 0 && target == 0) {
                    EXPECT_LT(menu->tabs[i - 1].height, 20) << "tab " << i << " folds early";
                }
                if (i > 0 && target == 52) {
                    EXPECT_GT(menu->tabs[i - 1].height, 20) << "tab " << i << " rises early";
                }
            }
            lastTarget[i] = target;
        }
    }
    key[KEY_ENTER] = 0;
    ASSERT_EQ(EquipList, menu->mode);
    EXPECT_EQ(5, menu->visibleTabs);
    EXPECT_EQ((std::vector<int>{1, 2}), folded) << "tab 0 was folded by the key itself";
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), risen);
    EXPECT_GT(menu->tabs[4].height, 30);
    EXPECT_EQ(1, party.count(sword)) << "Enter held during the fold equips nothing";
    // Back out: three tabs again, then the main menu.
    press(KEY_R);
    ASSERT_EQ(TabsClosing, menu->mode);
    for (int t = 0; t < 300 && menu->mode != MainMenu; ++t) tick();
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_EQ(3, menu->visibleTabs);
    EXPECT_EQ(nullptr, menu->selectedItem);
}

TEST_F(MenuKeys, EquippingReturnsTheOldItemToTheListAndShowsWornItemsOnTheTabs) {
    Item* oldSword = item(20, Weapon, "Old sword", 10, 1);
    Item* newSword = item(22, Weapon, "New sword", 30, 1);
    caspar->equipIntoSlot(oldSword);
    carry(newSword);
    menu->mode = EquipList;
    menu->visibleTabs = 5;
    menu->listItems = party.distinctEquipment();
    tick();
    EXPECT_EQ(oldSword, menu->tabs[0].item);
    press(KEY_ENTER);
    EXPECT_EQ(newSword, caspar->weapon);
    EXPECT_EQ(std::vector<Item*>{oldSword}, menu->listItems)
        << "the new sword's line goes once its last copy is worn; the old one comes back";
    EXPECT_EQ(newSword, menu->tabs[0].item);
}

TEST_F(MenuKeys, EquipmentTheShownMemberMayNotUseStaysInTheList) {
    Item* staff = item(40, Weapon, "Staff", 10, 2);
    carry(staff);
    menu->mode = EquipList;
    menu->listItems = party.distinctEquipment();
    tick();
    press(KEY_ENTER);
    EXPECT_EQ(nullptr, caspar->weapon);
    EXPECT_EQ(1, party.count(staff));
}

TEST_F(MenuKeys, EmptyListsActOnNothingAndKeepTheCursorAtTheTop) {
    press(KEY_I);
    ASSERT_EQ(ItemList, menu->mode);
    press(KEY_DOWN);
    press(KEY_1);
    press(KEY_ENTER);
    EXPECT_EQ(ItemList, menu->mode);
    EXPECT_EQ(0, menu->cursor);
    EXPECT_EQ(nullptr, caspar->quickItem(0));
    EXPECT_EQ("No items to use.", menu->infoBox->text) << "an empty list says why";
}

// The first visit to Equip carries no spare gear: the screen says so and
// where gear comes from, instead of an empty box.
TEST_F(MenuKeys, AnEmptyEquipListSaysWhereGearComesFrom) {
    press(KEY_E);
    for (int t = 0; t < 300 && menu->mode != EquipList; ++t) tick();
    ASSERT_EQ(EquipList, menu->mode);
    tick();
    EXPECT_EQ("No spare gear to put on. Gear bought or found is worn from here.", menu->infoBox->text);
    Item* sword = item(20, Weapon, "Sword", 10, 1);
    sword->description = "A plain blade.";
    carry(sword);
    menu->listItems = party.distinctEquipment();
    tick();
    EXPECT_EQ("A plain blade.", menu->infoBox->text);
}

// A press made while a scene runs under the menu is the scene's: held on
// into the menu it does nothing; a new press acts.
TEST_F(MenuKeys, APressMadeDuringASequenceIsNotTheMenus) {
    game.state = RunningSequence;
    key[KEY_I] = 1;
    ticks(3);
    EXPECT_EQ(MainMenu, menu->mode);
    game.state = InMenu;
    ticks(10);
    EXPECT_EQ(MainMenu, menu->mode);
    key[KEY_I] = 0;
    tick();
    press(KEY_I);
    EXPECT_EQ(ItemList, menu->mode);
}

// The menu runs under the save point's question, whose Enter it sees; once
// the party walks on and the menu is opened, that Enter must not pick the
// first item the moment the item list opens.
TEST_F(MenuKeys, TheSavePromptsEnterDoesNotActInTheMenuOpenedLater) {
    carry(item(1, Consumable, "Herb"));
    game.state = SavePrompt;
    tick();
    press(KEY_ENTER);
    ticks(5);
    game.state = InMenu;
    tick();
    press(KEY_I);
    ticks(5);
    EXPECT_EQ(ItemList, menu->mode);
}

}  // namespace

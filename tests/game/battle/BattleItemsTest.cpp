// Items in battle: I opens the party's consumables over the command box, the
// arrows and Enter pick an item and who takes it, Q or Esc steps back, using
// spends the active member's turn. Keys act once per press.
#include <memory>

#include "BattleFixture.h"
#include "game/shell/Input.h"
#include "game/data/Item.h"
#include "game/data/ItemKind.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

std::unique_ptr<Item> consumable(int id, const char* name, int column, int amount) {
    auto item = std::make_unique<Item>();
    item->id = id;
    item->kind = Consumable;
    item->bonuses->setName(name);
    item->setBonus(column, amount);
    return item;
}

class BattleItems : public BattleFixture {
protected:
    Character* caspar = nullptr;
    Character* melchior = nullptr;
    Character* balthasar = nullptr;
    std::unique_ptr<Item> herb = consumable(1, "Snow Herb", 0, 30);
    std::unique_ptr<Item> water = consumable(4, "Moon Water", 2, 20);

    void SetUp() override {
        BattleFixture::SetUp();
        caspar = addMember("Caspar", 50, 50);
        melchior = addMember("Melchior", 20, 50);
        balthasar = addMember("Balthasar", 50, 50);
        for (Character* member : party->members) member->stats->maxMp = 30;
        for (int i = 0; i < 3; ++i) party->add(herb.get());
        party->add(water.get());
        addType(1, 100);
        startBattle({1});
        caspar->stats->timeBar = 100.0f;
        tick();
        ASSERT_EQ(caspar, battle->activeMember);
    }
    // A press as a person makes it: held for nine ticks, then let go.
    void press(int code, int heldTicks = 9) {
        holdKey(code);
        tick(heldTicks);
        key[code] = 0;
        tick(12);
    }
};

TEST_F(BattleItems, ItemKeyOpensTheListOfConsumables) {
    press(KEY_I);
    EXPECT_EQ(ItemChoice, battle->phase);
    ASSERT_EQ(2u, battle->battleItems().size());
    EXPECT_EQ(herb.get(), battle->battleItems()[0]);
    EXPECT_EQ(0, battle->itemCursor);
}

TEST_F(BattleItems, HerbOnAHurtMemberHealsAndSpendsTheTurn) {
    press(KEY_I);
    press(KEY_ENTER);
    ASSERT_EQ(UserChoice, battle->phase);
    EXPECT_EQ(caspar, battle->itemUser);  // the active member is offered first
    press(KEY_RIGHT);
    EXPECT_EQ(melchior, battle->itemUser);
    press(KEY_ENTER);
    EXPECT_EQ(50, melchior->stats->hp);  // 20 + 30
    EXPECT_EQ(2, party->count(herb.get()));
    EXPECT_EQ(Command, battle->phase);
    EXPECT_EQ(nullptr, battle->activeMember);
    EXPECT_EQ(0.0f, caspar->stats->timeBar);
    EXPECT_EQ("30", popUpText(melchior->effects, 1));
}

TEST_F(BattleItems, AHeldEnterUsesOneHerbOnly) {
    melchior->stats->hp = 5;
    press(KEY_I);
    press(KEY_ENTER);
    press(KEY_RIGHT);
    press(KEY_ENTER, 60);
    EXPECT_EQ(2, party->count(herb.get()));
    EXPECT_EQ(35, melchior->stats->hp);
}

TEST_F(BattleItems, AHerbAtFullHealthIsRefusedAndKept) {
    press(KEY_I);
    press(KEY_ENTER);
    press(KEY_ENTER);  // Caspar is at 50 / 50
    EXPECT_EQ(3, party->count(herb.get()));
    EXPECT_EQ(UserChoice, battle->phase);
    EXPECT_EQ(caspar, battle->activeMember);
    EXPECT_EQ("No need!", popUpText(caspar->effects, 1));
}

struct ListPress {
    int heldTicks;
    int expectedCursor;
};

class ItemCursor : public BattleItems, public ::testing::WithParamInterface<ListPress> {};

// A short press moves one row; a held arrow repeats only after a delay.
TEST_P(ItemCursor, MovesOncePerPressAndRepeatsWhenHeld) {
    auto third = consumable(5, "Star Water", 2, 60);
    auto fourth = consumable(6, "Tonic", 1, 10);
    party->add(third.get());
    party->add(fourth.get());
    press(KEY_I);
    press(KEY_DOWN, GetParam().heldTicks);
    EXPECT_EQ(GetParam().expectedCursor, battle->itemCursor);
}

void PrintTo(const ListPress& c, std::ostream* out) { *out << casenames::of("held", c.heldTicks, "ticks"); }

INSTANTIATE_TEST_SUITE_P(Holds, ItemCursor,
                         ::testing::Values(ListPress{1, 1}, ListPress{9, 1}, ListPress{20, 1},
                                           ListPress{Input::repeatDelay + 1, 2},
                                           ListPress{Input::repeatDelay + 1 + Input::repeatInterval, 3},
                                           ListPress{200, 3}));  // stops at the last row

TEST_F(BattleItems, QuitStepsBackOneLevelAtATime) {
    press(KEY_I);
    press(KEY_ENTER);
    ASSERT_EQ(UserChoice, battle->phase);
    press(KEY_Q);
    EXPECT_EQ(ItemChoice, battle->phase);
    press(KEY_ESC);
    EXPECT_EQ(Command, battle->phase);
    EXPECT_EQ(caspar, battle->activeMember);
    EXPECT_EQ(3, party->count(herb.get()));
}

TEST_F(BattleItems, AFallenMemberIsOfferedOnlyForItemsThatRestoreHitPoints) {
    melchior->stats->hp = 0;
    caspar->stats->mp = 0;
    press(KEY_I);
    press(KEY_DOWN);  // Moon Water
    press(KEY_ENTER);
    press(KEY_RIGHT);
    EXPECT_EQ(balthasar, battle->itemUser);  // Melchior is skipped
    press(KEY_Q);
    press(KEY_UP);  // Snow Herb
    press(KEY_ENTER);
    press(KEY_RIGHT);
    EXPECT_EQ(melchior, battle->itemUser);
    press(KEY_ENTER);
    EXPECT_EQ(30, melchior->stats->hp);  // back on his feet
}

TEST_F(BattleItems, AnEmptyBagShowsNoItemsAndEnterDoesNothing) {
    party->consumables.clear();
    press(KEY_I);
    press(KEY_ENTER);
    EXPECT_EQ(ItemChoice, battle->phase);
}

// Drawn in the command box's place: the cursor's row on a dark blue bar with a
// blue frame, the chosen member's panel framed in yellow.
TEST_F(BattleItems, ListIsDrawnInTheCommandBoxAndTheChosenPanelIsFramed) {
    BITMAP* bitmap = create_bitmap(640, 480);
    press(KEY_I);
    tick(60);  // the box has grown to its full height
    ASSERT_GE(battle->menuHeight, 90);
    battle->draw(bitmap);
    const int top = 360 - battle->menuHeight;  // the title row
    const int firstRow = top + 10;
    EXPECT_EQ(colour::blue, getpixel(bitmap, 52, firstRow - 2));                // frame of the bar
    EXPECT_EQ(colour::darkBlue, getpixel(bitmap, 150, firstRow + 3));  // the bar, right of the name
    press(KEY_ENTER);
    press(KEY_RIGHT);
    battle->draw(bitmap);
    EXPECT_EQ(colour::yellow, getpixel(bitmap, 230 + 1, 400));  // Melchior's panel, left edge
    EXPECT_NE(colour::yellow, getpixel(bitmap, 50 + 1, 400));   // Caspar's is not
    destroy_bitmap(bitmap);
}

// Using the first copy of a stack leaves the list as it was: the same keys
// pick the same item next time.
TEST_F(BattleItems, StacksKeepTheirPlaceWhenOneIsUsed) {
    party->consumables = {herb.get(), water.get(), herb.get()};
    melchior->stats->hp = 5;
    press(KEY_I);
    press(KEY_ENTER);
    press(KEY_RIGHT);
    press(KEY_ENTER);
    ASSERT_EQ(1, party->count(herb.get()));
    EXPECT_EQ((std::vector<Item*>{herb.get(), water.get()}), battle->battleItems());
}

// A member who falls with his item list open loses the box: it closes before
// anyone else gets the menu, and the keys held for it (here Right, choosing
// who takes the herb) act for the next member only once let go.
TEST_F(BattleItems, AFallenMembersBoxClosesAndHeldKeysWaitForRelease) {
    press(KEY_I);
    press(KEY_ENTER);
    ASSERT_EQ(UserChoice, battle->phase);
    melchior->stats->timeBar = 100.0f;
    balthasar->stats->timeBar = 100.0f;
    holdKey(KEY_RIGHT);
    tick();
    caspar->stats->hp = 0;
    tick();
    EXPECT_EQ(nullptr, battle->activeMember);
    EXPECT_EQ(Command, battle->phase);
    EXPECT_EQ(nullptr, battle->chosenItem);
    EXPECT_EQ(nullptr, battle->itemUser);
    int ticks = 0;
    while (battle->menuHeight > 2 && ticks < 200) {
        EXPECT_EQ(nullptr, battle->activeMember) << "the box is still closing, height " << battle->menuHeight;
        tick();
        ++ticks;
    }
    tick();
    EXPECT_EQ(melchior, battle->activeMember);
    tick(40);
    EXPECT_EQ(melchior, battle->activeMember) << "the Right held for Caspar's list";
    EXPECT_EQ(Command, battle->phase);
    releaseKeys();
    tick();
    press(KEY_RIGHT, 1);
    EXPECT_EQ(balthasar, battle->activeMember) << "a new press hands the menu on";
}

// Whoever would take the item is marked in yellow at every step: the active
// member while the item is chosen, then the member chosen with Left/Right.
TEST_F(BattleItems, WhoTakesTheItemIsAlwaysMarked) {
    BITMAP* bitmap = create_bitmap(640, 480);
    auto marked = [&](int panelLeft) {
        clear_to_color(bitmap, colour::black);
        battle->draw(bitmap);
        return getpixel(bitmap, panelLeft + 1, 400) == colour::yellow;
    };
    press(KEY_I);
    EXPECT_TRUE(marked(50)) << "Caspar, while the item is chosen";
    press(KEY_ENTER);
    EXPECT_TRUE(marked(50)) << "Caspar, offered first";
    EXPECT_FALSE(marked(230));
    press(KEY_RIGHT);
    EXPECT_TRUE(marked(230)) << "Melchior";
    EXPECT_FALSE(marked(50));
    destroy_bitmap(bitmap);
}

}  // namespace

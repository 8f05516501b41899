#include <utility>
#include <cstdio>
#include <string>

#include "support/HeadlessAllegro.h"
#include "game/data/SaveSlots.h"
#include "game/menu/SlotList.h"
#include "game/shell/Colours.h"
#include "game/shell/SaveAndLoad.h"
#include "support/FileBytes.h"
#include "support/MapAreaFixture.h"
#include "support/Pixels.h"

namespace {

// Slot 1 holds a game, slot 2 a damaged file, slot 3 nothing.
class SlotListTest : public MapAreaFixture {
protected:
    BITMAP* canvas = nullptr;

    void SetUp() override {
        MapAreaFixture::SetUp();
        enter(40, 30, worldfiles::Records());
        game.party->addGold(77);
        ASSERT_TRUE(saveGame(saveSlotPath(1)));
        ASSERT_TRUE(writeBytes(saveSlotPath(2), "damaged"));
        std::remove(saveSlotPath(3));
        mouse_x = mouse_y = mouse_b = 0;
        canvas = create_bitmap(640, 480);
    }
    void TearDown() override {
        for (int slot = 1; slot <= saveSlotCount; ++slot) std::remove(saveSlotPath(slot));
        mouse_x = mouse_y = mouse_b = 0;
        destroy_bitmap(canvas);
        MapAreaFixture::TearDown();
    }
    // A tick with nothing held, a tick with the key held; then it is let go.
    static void press(SlotList& list, int k) {
        headless::nextTick();
        list.update();
        key[k] = 1;
        headless::nextTick();
        list.update();
        key[k] = 0;
    }
    static void click(SlotList& list, int x, int y) {
        mouse_x = x;
        mouse_y = y;
        headless::nextTick();
        list.update();
        mouse_b = 1;
        headless::nextTick();
        list.update();
        mouse_b = 0;
    }
    int countColour(int colour, int x0, int y0, int x1, int y1) const {
        return ::countColour(canvas, x0, y0, x1, y1, colour);
    }
};

// Held, Down moves one slot, and the next only after a hold a person means.
TEST_F(SlotListTest, AHeldArrowRepeatsOnlyAfterAMeantHold) {
    for (const auto& [ticksHeld, slot] : {std::pair<int, int>{9, 2}, {24, 2}, {25, 3}}) {
        SlotList list(SlotList::Purpose::Load, 1);
        headless::nextTick();
        list.update();
        key[KEY_DOWN] = 1;
        for (int i = 0; i < ticksHeld; ++i) {
            headless::nextTick();
            list.update();
        }
        key[KEY_DOWN] = 0;
        headless::nextTick();
        list.update();
        EXPECT_EQ(slot, list.slot()) << ticksHeld << " ticks held";
    }
}

TEST_F(SlotListTest, ReadsEverySlotWhenItOpens) {
    // The files are read in the constructor: the summaries are filled before any update.
    SlotList list(SlotList::Purpose::Load, 1);
    EXPECT_EQ(SlotSummary::State::Saved, list.summary(1).state);
    EXPECT_EQ(77, list.summary(1).gold);
    EXPECT_EQ(SlotSummary::State::Damaged, list.summary(2).state);
    EXPECT_EQ(SlotSummary::State::Empty, list.summary(3).state);
}

TEST_F(SlotListTest, OpensOnTheGivenSlotAndTheCursorStaysInTheList) {
    const struct {
        int openOn, expected;
    } opens[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {9, 1}};
    // A number outside 1 to 3 opens on slot 1. The 9 is not pulled back to the nearest slot, 3.
    for (const auto& o : opens) EXPECT_EQ(o.expected, SlotList(SlotList::Purpose::Save, o.openOn).slot()) << o.openOn;
    SlotList list(SlotList::Purpose::Load, 2);
    press(list, KEY_UP);
    // The cursor does not wrap: from 2 it goes to 1 and stays, and three Downs then give 2, 3, 3.
    press(list, KEY_UP);
    EXPECT_EQ(1, list.slot());
    press(list, KEY_DOWN);
    press(list, KEY_DOWN);
    press(list, KEY_DOWN);
    EXPECT_EQ(3, list.slot());
    EXPECT_EQ(SlotList::Outcome::Open, list.outcome());
}

// Loading: a game is chosen; an empty or damaged slot only says why not.
TEST_F(SlotListTest, OnlyASavedGameIsChosenForLoading) {
    const struct {
        int slot;
        SlotList::Outcome outcome;
        const char* notice;
    } cases[] = {
        {1, SlotList::Outcome::Chosen, ""},
        {2, SlotList::Outcome::Open, "This game is damaged and cannot be loaded."},
        {3, SlotList::Outcome::Open, "This slot is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        SlotList list(SlotList::Purpose::Load, c.slot);
        // Repeated presses show that a refused slot stays refused and that a Chosen outcome is not
        // undone by more input.
        for (int i = 0; i < 3; ++i) press(list, KEY_ENTER);
        EXPECT_EQ(c.outcome, list.outcome());
        EXPECT_EQ(c.notice, list.notice());
        EXPECT_FALSE(list.askingOverwrite());
    }
}

// Saving: an empty slot at once; a game or a damaged file after "Overwrite?"
// is answered Yes. Enter never answers the question.
TEST_F(SlotListTest, SavingOverAFileAsksFirst) {
    SlotList empty(SlotList::Purpose::Save, 3);
    press(empty, KEY_ENTER);
    EXPECT_EQ(SlotList::Outcome::Chosen, empty.outcome());
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        SlotList list(SlotList::Purpose::Save, slot);
        press(list, KEY_ENTER);
        EXPECT_TRUE(list.askingOverwrite());
        // While the question stands, Enter is no answer and Down does not move the cursor;
        // otherwise a double Enter could overwrite a game.
        press(list, KEY_ENTER);
        press(list, KEY_DOWN);
        EXPECT_EQ(slot, list.slot()) << "the list waits for the answer";
        press(list, KEY_N);
        EXPECT_FALSE(list.askingOverwrite());
        EXPECT_EQ(SlotList::Outcome::Open, list.outcome());
        // After No the question has to be raised again; Y then completes the choice for the same
        // slot.
        press(list, KEY_ENTER);
        press(list, KEY_Y);
        EXPECT_EQ(SlotList::Outcome::Chosen, list.outcome());
        EXPECT_EQ(slot, list.slot());
    }
}

// Two windows of the game in one folder: the other saves in slot 3 while
// this one's list stands open on it as empty; choosing it asks first instead
// of saving over the other window's game; and a slot emptied meanwhile is
// said to be empty when loading.
TEST_F(SlotListTest, AChosenSlotIsReadAgainAsItIsChosen) {
    SlotList saving(SlotList::Purpose::Save, 3);
    ASSERT_TRUE(saveGame(saveSlotPath(3)));
    press(saving, KEY_ENTER);
    EXPECT_TRUE(saving.askingOverwrite());
    EXPECT_EQ(SlotList::Outcome::Open, saving.outcome());
    SlotList loading(SlotList::Purpose::Load, 1);
    std::remove(saveSlotPath(1));
    press(loading, KEY_ENTER);
    EXPECT_EQ(SlotList::Outcome::Open, loading.outcome()) << "nothing to load there any more";
}

TEST_F(SlotListTest, BackAndEscapeLeaveAndTheQuestionStepsBackFirst) {
    for (int k : {KEY_R, KEY_ESC}) {
        SlotList list(SlotList::Purpose::Save, 1);
        press(list, KEY_ENTER);
        // The first press only withdraws the question and leaves the list open. The second, with
        // no question left, gives Back.
        press(list, k);
        EXPECT_FALSE(list.askingOverwrite()) << k;
        EXPECT_EQ(SlotList::Outcome::Open, list.outcome()) << k;
        press(list, k);
        EXPECT_EQ(SlotList::Outcome::Back, list.outcome()) << k;
    }
}

TEST_F(SlotListTest, AKeyHeldWhenItOpensActsOnlyOnceLetGo) {
    key[KEY_ENTER] = 1;
    SlotList list(SlotList::Purpose::Load, 1);
    for (int i = 0; i < 5; ++i) {
        headless::nextTick();
        list.update();
    }
    EXPECT_EQ(SlotList::Outcome::Open, list.outcome());
    key[KEY_ENTER] = 0;
    press(list, KEY_ENTER);
    EXPECT_EQ(SlotList::Outcome::Chosen, list.outcome());
}

// On the title screen the mouse chooses a slot or leaves; a button held
// since the list opened (the click on Load) does nothing.
TEST_F(SlotListTest, TheMouseChoosesOrLeavesWhenLoading) {
    const int middle = (SlotList::left + SlotList::right) / 2;
    mouse_b = 1;
    SlotList held(SlotList::Purpose::Load, 3);
    mouse_x = middle;
    mouse_y = SlotList::slotTop(1) + 10;
    for (int i = 0; i < 3; ++i) {
        headless::nextTick();
        held.update();
    }
    EXPECT_EQ(SlotList::Outcome::Open, held.outcome());
    mouse_b = 0;

    SlotList damaged(SlotList::Purpose::Load, 1);
    click(damaged, middle, SlotList::slotTop(2) + 30);
    EXPECT_EQ(2, damaged.slot());
    EXPECT_EQ(SlotList::Outcome::Open, damaged.outcome()) << "a damaged slot never loads";
    click(damaged, middle, SlotList::slotTop(1) + 30);
    EXPECT_EQ(SlotList::Outcome::Chosen, damaged.outcome());
    EXPECT_EQ(1, damaged.slot());

    SlotList leaving(SlotList::Purpose::Load, 1);
    click(leaving, middle, SlotList::hintTop + 5);
    EXPECT_EQ(SlotList::Outcome::Back, leaving.outcome());
    SlotList outside(SlotList::Purpose::Load, 1);
    click(outside, SlotList::left - 5, SlotList::slotTop(1) + 30);
    EXPECT_EQ(SlotList::Outcome::Open, outside.outcome());
}

TEST_F(SlotListTest, DrawsEachSlotInItsBoxWithinTheScreen) {
    SlotList list(SlotList::Purpose::Load, 2);
    // A colour that the checks below do not look for, so a pixel that still has it was not drawn
    // on.
    const int background = pack(40, 40, 40);
    clear_to_color(canvas, background);
    list.draw(canvas);
    const auto box = [](int slot) { return SlotList::slotTop(slot); };
    // The cursor's yellow frame is on slot 2 alone.
    EXPECT_EQ(colour::yellow, getpixel(canvas, SlotList::left + 1, box(2) + 1));
    // The same offset inside the box that shows yellow on slot 2 must show something else on slot
    // 1, or the frame would not mark the cursor.
    EXPECT_NE(colour::yellow, getpixel(canvas, SlotList::left + 1, box(1) + 1));
    // "Damaged" in red on slot 2 only; slot 1's figures in white.
    EXPECT_GT(countColour(colour::red, SlotList::left, box(2), SlotList::right, box(2) + 70), 60);
    EXPECT_EQ(0, countColour(colour::red, SlotList::left, box(1), SlotList::right, box(1) + 70));
    EXPECT_EQ(0, countColour(colour::red, SlotList::left, box(3), SlotList::right, box(3) + 70));
    // This strip holds the row of figures. The same strip in slot 3 is checked further down and
    // must contain no white.
    EXPECT_GT(countColour(colour::white, SlotList::left + 5, box(1) + 48, SlotList::right - 5, box(1) + 60), 100);
    // Slot 3 says "Empty" (five white letters) and nothing more.
    const int emptyWhite = countColour(colour::white, SlotList::left + 5, box(3) + 28, SlotList::left + 60, box(3) + 40);
    EXPECT_GT(emptyWhite, 40);
    EXPECT_EQ(0, countColour(colour::white, SlotList::left + 5, box(3) + 48, SlotList::right - 5, box(3) + 60));
    // Everything lies between the title strip and the hint line, inside 640 x 480.
    for (int y : {0, 50, SlotList::hintBottom + 3, 479})
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(background, getpixel(canvas, x, y)) << x << "," << y;
}

}  // namespace

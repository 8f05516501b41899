/*
 * Plays the save point's screen from "Save Game?" through the slot list to the saved or failed
 * notice, with simulated keys and real files in the save slots. Keys go in through the prompt's
 * update, even while game.slotList is open, so the tests cover how the prompt hands control to the
 * list and takes it back. Results are read from three sides: game.state and the screens' steps,
 * the files on disk, and the colours drawn on an off-screen bitmap. The last test leaves the
 * prompt aside and follows a shopkeeper's wares from the map into the menu.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "support/HeadlessAllegro.h"
#include "game/data/SaveSlots.h"
#include "game/menu/GameMenu.h"
#include "game/menu/SavePromptScreen.h"
#include "game/menu/SlotList.h"
#include "game/party/Party.h"
#include "game/shell/Colours.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/SaveAndLoad.h"
#include "support/FileBytes.h"
#include "support/MapAreaFixture.h"
#include "support/Pixels.h"

namespace {

// A map with a save point at (6, 7), the party standing on it, and the save
// point's screen asking "Save Game?".
class SavePromptTest : public MapAreaFixture {
protected:
    // Borrowed from game.savePrompt, which owns the screen, so it dangles once TearDown resets
    // that.
    SavePromptScreen* prompt = nullptr;
    BITMAP* canvas = nullptr;

    void SetUp() override {
        MapAreaFixture::SetUp();
        worldfiles::Records r;
        r.text("SAVE").number(6).number(7);
        enter(40, 30, r).placeLeader(5, 5);
        game.gameMenu = std::make_unique<GameMenu>(game.party.get());
        game.savePrompt = std::make_unique<SavePromptScreen>(saveGame);
        prompt = game.savePrompt.get();
        game.saveSlot = 1;
        game.state = SavePrompt;
        canvas = create_bitmap(640, 480);
        for (int slot = 1; slot <= saveSlotCount; ++slot) std::remove(saveSlotPath(slot));
    }
    void TearDown() override {
        game.slotList.reset();
        game.savePrompt.reset();
        game.gameMenu.reset();
        destroy_bitmap(canvas);
        for (int slot = 1; slot <= saveSlotCount; ++slot) {
            std::remove(saveSlotPath(slot));
            // Clears a folder standing in a slot's place, as AFailedSaveSaysSoInRed makes one.
            // Where nothing is left to remove, the call fails and the result is ignored.
            rmdir(saveSlotPath(slot));
        }
        game.saveSlot = 1;
        game.state = Title;
        MapAreaFixture::TearDown();
    }
    // One tick with nothing held, then one with the key held, then it is let go.
    void press(int k) {
        // The idle tick lets the prompt see the key up, so the next tick counts as a new press.
        // Two presses of Enter in a row thus read as up, down, up, down; without it they would
        // look like one long hold.
        headless::nextTick();
        prompt->update();
        key[k] = 1;
        headless::nextTick();
        prompt->update();
        key[k] = 0;
    }
    void redraw() {
        // Wipes the last drawing, so that text from an earlier step cannot be counted as still
        // showing.
        clear_to_color(canvas, pack(40, 40, 40));
        prompt->draw(canvas);
    }
    // Pixels of the colour in the w x h rectangle at (x, y).
    int countColour(int colour, int x, int y, int w, int h) const {
        // Turns a width and height into the last column and row: (285, 80) with 80 x 8 ends at
        // (364, 87). The :: is needed because this member hides the free function of the same
        // name.
        return ::countColour(canvas, x, y, x + w - 1, y + h - 1, colour);
    }
    // "Saved!" in green, or "Save failed!" in red, where the prompt always showed them.
    bool showsSaved() { return redraw(), countColour(colour::green, 287, 110, 48, 8) > 20; }
    // The comma operator draws first and counts after, so the answer is about the present step.
    bool showsFailed() { return redraw(), countColour(colour::red, 272, 110, 96, 8) > 30; }
};

TEST_F(SavePromptTest, NoLeavesTheLeaderOnTheCrystalAndReturnsToTheMap) {
    redraw();
    EXPECT_GT(countColour(colour::yellow, 285, 80, 80, 8), 20) << "Save Game? at (285, 80)";
    press(KEY_N);
    EXPECT_EQ(Walking, game.state);
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(5, col);
    EXPECT_EQ(5, row);
    for (int slot = 1; slot <= saveSlotCount; ++slot)
        EXPECT_EQ(nullptr, std::fopen(saveSlotPath(slot), "rb")) << slot;
}

TEST_F(SavePromptTest, YesOpensTheSlotListAndAnEmptySlotIsWrittenAtOnce) {
    press(KEY_Y);
    ASSERT_EQ(SaveSlots, game.state);
    ASSERT_NE(nullptr, game.slotList);
    EXPECT_EQ(SlotList::Purpose::Save, game.slotList->purpose());
    EXPECT_EQ(1, game.slotList->slot()) << "on the slot last loaded or saved";
    press(KEY_ENTER);
    EXPECT_EQ(SavePrompt, game.state);
    // The list is gone once a slot is chosen, so tests go through game.slotList each time and keep
    // no pointer to it.
    EXPECT_EQ(nullptr, game.slotList);
    EXPECT_EQ(SavePromptScreen::Step::Notice, prompt->step());
    EXPECT_TRUE(prompt->saveSucceeded());
    EXPECT_EQ(SlotSummary::State::Saved, readSlotSummary(1).state);
    EXPECT_TRUE(showsSaved());
    EXPECT_FALSE(showsFailed());
    press(KEY_ENTER);
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(SavePromptScreen::Step::Asking, prompt->step()) << "ready for the next visit";
}

// The Y that opened the list, still held, does not answer "Overwrite?"; the
// Enter that chose a slot, still held, does not close the notice.
TEST_F(SavePromptTest, KeysHeldFromTheLastScreenDoNotActOnTheNext) {
    // Slot 1 must be taken, or Enter would write it at once and no question would come up.
    ASSERT_TRUE(saveGame(saveSlotPath(1)));
    // Unlike press, this leaves the key array alone, so a key set before the call stays down
    // through it and beyond.
    const auto hold = [this](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            headless::nextTick();
            prompt->update();
        }
    };
    key[KEY_Y] = 1;
    hold(5);
    ASSERT_EQ(SaveSlots, game.state);
    key[KEY_ENTER] = 1;
    hold(5);
    ASSERT_EQ(SaveSlots, game.state);
    EXPECT_TRUE(game.slotList->askingOverwrite()) << "Enter asks; the Y held since the list opened does not answer";
    key[KEY_ENTER] = 0;
    key[KEY_Y] = 0;
    // N drops the question with the cursor still on slot 1, and Down then reaches the empty slot
    // 2.
    press(KEY_N);
    press(KEY_DOWN);
    ASSERT_EQ(2, game.slotList->slot());
    key[KEY_ENTER] = 1;
    hold(5);
    ASSERT_EQ(SavePrompt, game.state) << "slot 2 was empty: written at once";
    EXPECT_EQ(SavePromptScreen::Step::Notice, prompt->step()) << "the notice waits for a new Enter";
    key[KEY_ENTER] = 0;
    press(KEY_ENTER);
    EXPECT_EQ(Walking, game.state);
}

TEST_F(SavePromptTest, AnOccupiedSlotAsksBeforeItIsOverwritten) {
    // The gold differs between the two saves, 40 more before the first and another 60 before the
    // second, so the slot's bytes must change when it is overwritten.
    game.party->addGold(40);
    ASSERT_TRUE(saveGame(saveSlotPath(2)));
    const std::string older = fileBytes(saveSlotPath(2));
    game.party->addGold(60);
    game.saveSlot = 2;
    press(KEY_Y);
    ASSERT_EQ(2, game.slotList->slot());
    press(KEY_ENTER);
    ASSERT_TRUE(game.slotList->askingOverwrite());
    redraw();
    EXPECT_GT(countColour(colour::yellow, SlotList::left, SlotList::hintTop, 100, 20), 40) << "Overwrite?";
    press(KEY_N);
    EXPECT_FALSE(game.slotList->askingOverwrite());
    EXPECT_EQ(SaveSlots, game.state);
    EXPECT_EQ(older, fileBytes(saveSlotPath(2))) << "No keeps the slot";
    press(KEY_ENTER);
    press(KEY_Y);
    EXPECT_EQ(SavePrompt, game.state);
    EXPECT_TRUE(showsSaved());
    EXPECT_NE(older, fileBytes(saveSlotPath(2)));
    EXPECT_EQ(game.party->gold, readSlotSummary(2).gold);
    EXPECT_EQ(2, game.saveSlot) << "the list opens on it next time";
    EXPECT_EQ(SlotSummary::State::Empty, readSlotSummary(1).state) << "no other slot is written";
}

TEST_F(SavePromptTest, ADamagedSlotCanBeOverwritten) {
    ASSERT_TRUE(writeBytes(saveSlotPath(3), "not a saved game"));
    game.saveSlot = 3;
    press(KEY_Y);
    ASSERT_EQ(SlotSummary::State::Damaged, game.slotList->summary(3).state);
    press(KEY_ENTER);
    ASSERT_TRUE(game.slotList->askingOverwrite());
    press(KEY_Y);
    EXPECT_TRUE(showsSaved());
    EXPECT_EQ(SlotSummary::State::Saved, readSlotSummary(3).state);
}

TEST_F(SavePromptTest, BackInTheListAsksSaveGameAgain) {
    press(KEY_Y);
    press(KEY_DOWN);
    EXPECT_EQ(2, game.slotList->slot());
    press(KEY_R);
    EXPECT_EQ(SavePrompt, game.state);
    EXPECT_EQ(nullptr, game.slotList);
    EXPECT_EQ(SavePromptScreen::Step::Asking, prompt->step());
    redraw();
    EXPECT_GT(countColour(colour::yellow, 285, 80, 80, 8), 20) << "Save Game? again";
    press(KEY_N);
    EXPECT_EQ(Walking, game.state);
}

// A save that cannot be written over (a folder where the file belongs, which
// the list calls damaged) says so in red, and the folder stays.
TEST_F(SavePromptTest, AFailedSaveSaysSoInRed) {
    // A folder cannot be opened as a file for writing, so the save fails even for a user who may
    // write anywhere.
    ASSERT_EQ(0, mkdir(saveSlotPath(1), 0755));
    press(KEY_Y);
    press(KEY_ENTER);
    press(KEY_Y);
    EXPECT_EQ(SavePromptScreen::Step::Notice, prompt->step());
    EXPECT_FALSE(prompt->saveSucceeded());
    EXPECT_TRUE(showsFailed());
    EXPECT_FALSE(showsSaved());
    EXPECT_EQ(1, game.saveSlot);
    struct stat info;
    ASSERT_EQ(0, stat(saveSlotPath(1), &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    press(KEY_ESC);
    EXPECT_EQ(Walking, game.state);
}

TEST_F(SavePromptTest, ShopkeeperOpensTheShopWithTheGreeting) {
    worldfiles::Records r;
    r.text("SHOP").number(1).number(3).number(3).text("./data/images/person.bmp").text("Trader")
        .text("Fine wares!").number(2).number(1).number(2);
    game.mapArea.reset();
    enter(40, 30, r).placeLeader(3, 4);
    GameMenu* menu = game.gameMenu.get();
    game.state = Walking;
    // The shop opens in two steps: search fills game.shopVisit and sets InMenu, then the next
    // update opens the menu's shop and empties game.shopVisit.
    game.mapArea->search(game.party->leader->sprite.x, game.party->leader->sprite.y);
    EXPECT_EQ(InMenu, game.state);
    ASSERT_TRUE(game.shopVisit) << "the map leaves the wares for the menu";
    update();  // the rest of the tick: the menu opens the shop it was left
    EXPECT_FALSE(game.shopVisit);
    EXPECT_TRUE(menu->shop.isOpen());
    EXPECT_EQ(ShopMenu, menu->mode);
    EXPECT_EQ(2u, menu->shop.stock().size());
}

}  // namespace

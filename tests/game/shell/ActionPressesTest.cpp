#include <gtest/gtest.h>

#include <string>

#include "game/shell/ActionPresses.h"
#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"

namespace {

// A screen's hold on presses, ticked by hand: each tick the test delivers
// the events of that tick through the callbacks' entry, then the screen polls.
class ScreenPresses : public ::testing::Test {
protected:
    // The screen is shown from the first tick, before any press.
    void SetUp() override {
        headless::resetInput();
        tick();
    }
    void TearDown() override { headless::resetInput(); }

    void tick(const char* events = "") {
        for (const char* e = events; *e; ++e) receiveKeyEvent(*e == 'd' ? KEY_ENTER : (KEY_ENTER | 0x80));
        headless::nextTick();
        presses.poll();
    }

    ActionPresses presses;
};

// A screen that reads only every sixth tick (a box still opening) still
// gets the tap made in between, once.
TEST_F(ScreenPresses, KeepsAPressUntilTheScreenTakesIt) {
    tick("du");
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_TRUE(presses.take(Action::Confirm));
    EXPECT_FALSE(presses.take(Action::Confirm));
}

// Two taps while the screen cannot act yet are two presses when it can.
TEST_F(ScreenPresses, KeepsEachOfSeveralPresses) {
    tick("du");
    tick("du");
    tick();
    EXPECT_TRUE(presses.take(Action::Confirm));
    EXPECT_TRUE(presses.take(Action::Confirm));
    EXPECT_FALSE(presses.take(Action::Confirm));
}

TEST_F(ScreenPresses, ForgetDropsAWaitingPressAndAHeldKeyNeedsANewPress) {
    tick("d");
    presses.forget();
    tick();
    EXPECT_FALSE(presses.take(Action::Confirm));
    tick("ud");
    EXPECT_TRUE(presses.take(Action::Confirm));
}

// A key held when a screen closes is ignored until it is let go: it neither
// counts as held nor repeats; a fresh press then counts.
TEST_F(ScreenPresses, IgnoreHeldWaitsForTheKeyToBeLetGo) {
    tick("d");
    presses.ignoreHeld();
    for (int i = 0; i < 40; ++i) {
        tick();
        EXPECT_FALSE(presses.takeRepeating(Action::Confirm)) << "tick " << tickCounter;
        EXPECT_FALSE(presses.held(Action::Confirm));
    }
    tick("u");
    tick("d");
    EXPECT_TRUE(presses.held(Action::Confirm));
    EXPECT_TRUE(presses.take(Action::Confirm));
}

TEST_F(ScreenPresses, HasLooksWithoutTaking) {
    tick("du");
    EXPECT_TRUE(presses.has(Action::Confirm));
    EXPECT_TRUE(presses.take(Action::Confirm));
    EXPECT_FALSE(presses.has(Action::Confirm));
}

// The presses follow the bindings: a rebound action answers its new key only.
TEST_F(ScreenPresses, FollowTheBindings) {
    ASSERT_TRUE(input.bindings.setKey(Action::Confirm, KEY_SPACE));
    tick("du");
    EXPECT_FALSE(presses.take(Action::Confirm)) << "Enter no longer confirms";
    receiveKeyEvent(KEY_SPACE);
    tick();
    EXPECT_TRUE(presses.take(Action::Confirm));
}

}  // namespace

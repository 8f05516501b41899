#include <gtest/gtest.h>

#include <string>

#include "game/shell/ActionPresses.h"
#include "game/shell/Input.h"
#include "support/HeadlessAllegro.h"

namespace {

// Enter's life as a string, one character a tick: '#' held, '.' let go. Each
// tick the screen polls, then asks (every `readEvery` ticks, as a screen that
// waits out a delay does); the result counts the answers that were yes.
struct PressCase {
    const char* what;
    const char* timeline;
    bool repeating;
    int readEvery;
    int expected;
};

class KeyPressTimeline : public ::testing::TestWithParam<PressCase> {
protected:
    void SetUp() override { headless::resetInput(); }
    void TearDown() override { key[KEY_ENTER] = 0; }
};

TEST_P(KeyPressTimeline, CountsPressesAndRepeats) {
    const PressCase& c = GetParam();
    ActionPresses presses;
    int yes = 0;
    const std::string timeline = c.timeline;
    for (int tick = 1; tick <= static_cast<int>(timeline.size()); ++tick) {
        key[KEY_ENTER] = timeline[tick - 1] == '#';
        presses.poll(tick);
        if (tick % c.readEvery != 0) continue;
        if (c.repeating ? presses.takeRepeating(Action::Confirm, tick) : presses.take(Action::Confirm)) ++yes;
    }
    EXPECT_EQ(c.expected, yes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, KeyPressTimeline,
    ::testing::Values(PressCase{"a tap", "..###....", false, 1, 1},
                      PressCase{"a long hold is one press", "#########################################", false, 1, 1},
                      PressCase{"two taps", "##..##..", false, 1, 2},
                      PressCase{"a tap between reads still counts once", "..#.....", false, 6, 1},
                      PressCase{"nothing pressed", "........", false, 1, 0},
                      PressCase{"no repeat before the delay", "#######################.", true, 1, 1},
                      // pressed at tick 1: repeats at ticks 25, 31 and 37
                      PressCase{"repeats at the interval after the delay",
                                "#####################################...", true, 1, 4}));

TEST(ActionPresses, ForgetDropsAWaitingPressAndAHeldKeyMustBeLetGo) {
    headless::resetInput();
    ActionPresses presses;
    key[KEY_ENTER] = 1;
    presses.poll(1);
    presses.forget();
    presses.poll(2);
    EXPECT_FALSE(presses.take(Action::Confirm));
    key[KEY_ENTER] = 0;
    presses.poll(3);
    key[KEY_ENTER] = 1;
    presses.poll(4);
    EXPECT_TRUE(presses.take(Action::Confirm));
    key[KEY_ENTER] = 0;
}

// A key held when a screen closes, never polled before (a screen that was not
// running), is ignored until it is let go; a fresh press then counts.
TEST(ActionPresses, IgnoreHeldWaitsForTheKeyToBeLetGo) {
    headless::resetInput();
    ActionPresses presses;
    key[KEY_ENTER] = 1;
    presses.ignoreHeld();
    for (int tick = 1; tick <= 5; ++tick) {
        presses.poll(tick);
        EXPECT_FALSE(presses.take(Action::Confirm));
        EXPECT_FALSE(presses.held(Action::Confirm));
    }
    key[KEY_ENTER] = 0;
    presses.poll(6);
    EXPECT_FALSE(presses.held(Action::Confirm));
    key[KEY_ENTER] = 1;
    presses.poll(7);
    EXPECT_TRUE(presses.held(Action::Confirm));
    EXPECT_TRUE(presses.take(Action::Confirm));
    key[KEY_ENTER] = 0;
}

}  // namespace

namespace {

// The presses follow the bindings: a rebound action answers its new key only.
TEST(ActionPresses, FollowTheBindings) {
    headless::resetInput();
    ASSERT_TRUE(input.bindings.setKey(Action::Confirm, KEY_SPACE));
    ActionPresses presses;
    key[KEY_ENTER] = 1;
    presses.poll(1);
    EXPECT_FALSE(presses.take(Action::Confirm)) << "Enter no longer confirms";
    key[KEY_SPACE] = 1;
    presses.poll(2);
    EXPECT_TRUE(presses.take(Action::Confirm));
    headless::resetInput();
}

}  // namespace

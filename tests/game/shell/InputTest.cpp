#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

// Enter's life, tick by tick: each word is what arrived before that tick,
// in order ('d' pressed, 'u' let go, '.' nothing), so "du" is a tap shorter
// than a tick and "dudu" two taps while the game stood still. The counts
// are the ticks in which the press model answered.
struct Timeline {
    const char* what;
    const char* ticks;
    int pressed;
    int repeating;
    int heldTicks;
};

class EnterTimeline : public ::testing::TestWithParam<Timeline> {
protected:
    void SetUp() override { headless::resetInput(); }
    void TearDown() override { headless::resetInput(); }
};

std::vector<std::string> words(const char* text, int extraIdleTicks) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    for (int i = 0; i < extraIdleTicks; ++i) out.push_back(".");
    return out;
}

TEST_P(EnterTimeline, CountsEveryPressOnceAndRepeatsAfterAMeantHold) {
    const Timeline& c = GetParam();
    int pressed = 0, repeating = 0, held = 0;
    // Two idle ticks after the timeline let a press kept for later arrive.
    for (const std::string& word : words(c.ticks, 2)) {
        for (char e : word) {
            if (e == 'd') receiveKeyEvent(KEY_ENTER);
            if (e == 'u') receiveKeyEvent(KEY_ENTER | 0x80);
        }
        headless::nextTick();
        pressed += input.pressed(Action::Confirm);
        repeating += input.repeating(Action::Confirm);
        held += input.held(Action::Confirm);
    }
    EXPECT_EQ(c.pressed, pressed) << c.what;
    EXPECT_EQ(c.repeating, repeating) << c.what;
    EXPECT_EQ(c.heldTicks, held) << c.what;
}

// 40 ticks of holding: pressed at tick 1, repeats 24 ticks later and then
// every 6 (ticks 25, 31, 37).
const char* const longHold = "d . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . u";

void PrintTo(const Timeline& c, std::ostream* out) { *out << casenames::fromText(c.what); }

INSTANTIATE_TEST_SUITE_P(
    Presses, EnterTimeline,
    ::testing::Values(Timeline{"a tap shorter than a tick", "du", 1, 0, 1},
                      Timeline{"a press held over three ticks", "d . . u", 1, 0, 3},
                      Timeline{"two taps while the game stood still count two, a tick apart", "dudu", 2, 0, 2},
                      Timeline{"let go and pressed again at once", "d . ud . u", 2, 0, 4},
                      Timeline{"three taps in one tick", "dududu", 3, 0, 3},
                      Timeline{"the keyboard's own repeat is not a press", "d d d d u", 1, 0, 4},
                      Timeline{"nothing pressed", ". . .", 0, 0, 0},
                      Timeline{"a long hold is one press and repeats at the interval", longHold, 1, 3, 40},
                      Timeline{"no repeat before the delay", "d . . . . . . . . . . . . . . . . . . . . . . u", 1, 0,
                               23}));

TEST(Input, AnActionAnswersEachOfItsKeysAndThePad) {
    headless::resetInput();
    ASSERT_TRUE(input.bindings.setKey(Action::Back, KEY_R));
    receiveKeyEvent(KEY_R);
    headless::nextTick();
    EXPECT_TRUE(input.pressed(Action::Back));
    EXPECT_FALSE(input.pressed(Action::Confirm));
    // The pad's button for Confirm, held over two ticks: pressed once.
    TickInput tick;
    tick.pad.buttons[input.bindings.button(Action::Confirm)] = true;
    tick.pad.down = true;
    for (int i = 0; i < 2; ++i) {
        ++tickCounter;
        input.apply(tick);
        EXPECT_EQ(i == 0, input.pressed(Action::Confirm)) << "tick " << i;
        EXPECT_EQ(i == 0, input.pressed(Action::Down)) << "tick " << i;
        EXPECT_TRUE(input.held(Action::Confirm));
    }
    EXPECT_EQ(noButton, input.firstButtonPressed());
    headless::resetInput();
}

// The map's Esc opens the menu, which is updated in the same tick: once the
// map has acted on the press, it is gone for every screen after it.
TEST(Input, APressTakenInATickIsGoneForTheScreensAfter) {
    headless::resetInput();
    receiveKeyEvent(KEY_ESC);
    headless::nextTick();
    EXPECT_TRUE(input.pressed(Action::Cancel));
    EXPECT_TRUE(input.take(Action::Cancel));
    EXPECT_FALSE(input.pressed(Action::Cancel));
    EXPECT_FALSE(input.take(Action::Cancel));
    EXPECT_TRUE(input.held(Action::Cancel)) << "the key is still down";
    headless::resetInput();
}

TEST(Input, OnlyTheShippedKeysAnswerAsShipped) {
    headless::resetInput();
    ASSERT_TRUE(input.bindings.setKey(Action::Up, KEY_W));
    receiveKeyEvent(KEY_UP);
    headless::nextTick();
    EXPECT_FALSE(input.pressed(Action::Up)) << "Up is W's now";
    EXPECT_TRUE(input.pressedAsShipped(Action::Up));
    EXPECT_EQ(KEY_UP, input.firstKeyPressed());
    headless::resetInput();
}

TEST(Input, AMouseClickShorterThanATickCounts) {
    headless::resetInput();
    receiveMouseFlags(MOUSE_FLAG_LEFT_DOWN);
    receiveMouseFlags(MOUSE_FLAG_LEFT_UP);
    headless::nextTick();
    EXPECT_TRUE(input.mousePressed());
    EXPECT_TRUE(input.mouseHeld());
    headless::nextTick();
    EXPECT_FALSE(input.mousePressed());
    EXPECT_FALSE(input.mouseHeld());
    headless::resetInput();
}

// A player hammering keys while the game does not run at all fills the
// ring: what does not fit is counted as lost, nothing is overrun, and what
// was kept still arrives in order.
TEST(Input, AFullRingLosesTheNewestEventsOnly) {
    headless::resetInput();
    for (int i = 0; i < 1000; ++i) receiveKeyEvent(i % 2 ? (KEY_DOWN | 0x80) : KEY_DOWN);
    EXPECT_GT(lostInputEvents(), 0);
    int presses = 0;
    for (int i = 0; i < 400; ++i) {
        headless::nextTick();
        presses += input.pressed(Action::Down);
    }
    // What was kept ends on a press: half of it, rounded up.
    EXPECT_EQ((1000 - lostInputEvents() + 1) / 2, presses);
    headless::resetInput();
}

}  // namespace

/*
 * Checks the two slots of short texts that pop up, stay for a number of ticks, fade and vanish.
 * Showing a text stamps its slot with the current tick, and later updates compare the tick counter
 * with that stamp to decide when the fade starts. The tests therefore move the global counter
 * themselves, either by setting it or by ticking on with an update after each tick.
 */
#include <gtest/gtest.h>

#include "game/party/PopUps.h"
#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"

namespace {

class PopUpsTest : public ::testing::Test {
protected:
    void SetUp() override { headless::resetInput(); }
    // Updates once per tick, as skipping ticks would also skip steps of the fade. A tick already
    // reached does nothing.
    void tickTo(int tick) {
        while (tickCounter < tick) {
            headless::nextTick();
            popUps.update();
        }
    }
    PopUps popUps;
};

// Letters stand 8 pixels apart, so the second digit of a text at 300 is at 308. Slot 0 must stay
// empty when slot 1 is filled.
TEST_F(PopUpsTest, ShowMakesAShadowedTextAndRemembersWhenAndHowLong) {
    tickCounter = 40;
    popUps.show(1, "12", colour::red, 100, 300, 200);
    FloatingText* text = popUps.text[1];
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(popUps.text[0], nullptr);
    EXPECT_EQ(text->letters.size(), 2u);
    EXPECT_EQ(text->letters[0]->x, 300);
    EXPECT_EQ(text->letters[1]->x, 308);
    EXPECT_EQ(text->letters[0]->y, 200);
    EXPECT_EQ(text->textColour, colour::red);
    EXPECT_EQ(text->secondColour, colour::black);
    EXPECT_EQ(text->stepInterval, 0);
    EXPECT_EQ(popUps.startTick[1], 40);
    EXPECT_EQ(popUps.duration[1], 100);
}

TEST_F(PopUpsTest, ShowingAgainReplacesTheText) {
    popUps.show(0, "Attack", colour::white, 50, 10, 10);
    tickCounter = 5;
    popUps.show(0, "Taunt", colour::yellow, 80, 20, 30);
    ASSERT_NE(popUps.text[0], nullptr);
    EXPECT_EQ(popUps.text[0]->letters.size(), 5u);
    EXPECT_EQ(popUps.text[0]->letters[0]->x, 20);
    EXPECT_EQ(popUps.startTick[0], 5);
    EXPECT_EQ(popUps.duration[0], 80);
}

// Only 0 and 1 are slots, so 2 and -1 are the nearest bad values on either side.
TEST_F(PopUpsTest, BadSlotsAreIgnored) {
    popUps.show(2, "No", colour::white, 50, 0, 0);
    popUps.show(-1, "No", colour::white, 50, 0, 0);
    EXPECT_EQ(popUps.text[0], nullptr);
    EXPECT_EQ(popUps.text[1], nullptr);
}

// The text fades only once more than the duration has passed, and the slot
// empties when the fade has shrunk its first letter away.
TEST_F(PopUpsTest, ATextFadesAfterItsDurationAndIsThenFreed) {
    tickCounter = 10;
    popUps.show(0, "Hit", colour::white, 30, 50, 50);
    // At tick 40 exactly 30 ticks have passed since 10, which is not yet more than the duration;
    // tick 41 makes it 31.
    tickTo(40);
    ASSERT_NE(popUps.text[0], nullptr);
    EXPECT_FALSE(popUps.text[0]->fading);
    EXPECT_EQ(popUps.startTick[0], 10);
    tickTo(41);
    ASSERT_NE(popUps.text[0], nullptr);
    EXPECT_TRUE(popUps.text[0]->fading);
    EXPECT_EQ(popUps.startTick[0], 0);
    int freedAt = 0;
    // The bound of 200 ends the loop if the text is never freed; freedAt then stays 0 and the
    // check below fails.
    while (!freedAt && tickCounter < 200) {
        tickTo(tickCounter + 1);
        if (!popUps.text[0]) freedAt = tickCounter;
    }
    // The fade steps from the next tick on: full height 8.4 shrinks by 0.5 a
    // step and falls below zero on the 17th.
    EXPECT_EQ(freedAt, 41 + 17);
}

// By tick 100 the short text has faded and gone, while the other, good for 500 ticks, has not
// begun to fade.
TEST_F(PopUpsTest, SlotsLiveIndependently) {
    popUps.show(0, "Defend", colour::white, 5, 0, 20);
    popUps.show(1, "Block!", colour::cyan, 500, 0, 60);
    tickTo(100);
    EXPECT_EQ(popUps.text[0], nullptr);
    ASSERT_NE(popUps.text[1], nullptr);
    EXPECT_FALSE(popUps.text[1]->fading);
}

TEST_F(PopUpsTest, DrawShowsBothSlots) {
    popUps.show(0, "W", colour::white, 500, 100, 50);
    popUps.show(1, "W", colour::white, 500, 200, 90);
    tickTo(60);
    BITMAP* canvas = create_bitmap(320, 200);
    clear_to_color(canvas, colour::black);
    popUps.draw(canvas);
    // Counts white pixels in the 8 by 9 box that ends just above the baseline: for 50, rows 41 to
    // 49.
    auto lit = [canvas](int left, int baseline) {
        int count = 0;
        for (int y = baseline - 9; y < baseline; ++y)
            for (int x = left; x < left + 8; ++x)
                if (getpixel(canvas, x, y) == colour::white) ++count;
        return count;
    };
    EXPECT_GT(lit(100, 50), 0);
    EXPECT_GT(lit(200, 90), 0);
    destroy_bitmap(canvas);
}

TEST_F(PopUpsTest, ClearEmptiesBothSlots) {
    popUps.show(0, "A", colour::white, 50, 0, 0);
    popUps.show(1, "B", colour::white, 50, 0, 0);
    popUps.clear();
    EXPECT_EQ(popUps.text[0], nullptr);
    EXPECT_EQ(popUps.text[1], nullptr);
}

}  // namespace

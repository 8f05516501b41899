/*
 * Checks a line of text whose letters grow up from a baseline one after another, brighten, and
 * later shrink away together. init creates the letters with staggered start delays, update
 * advances them by the global tick counter, and draw paints each from its present size and
 * brightness. startFade reverses the growth, and isAlive turns false once the first letter has
 * shrunk below zero. The drawing tests count coloured pixels on a small canvas, some after setting
 * size and brightness by hand.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/Pixels.h"

namespace {

class FloatingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        canvas = create_bitmap(320, 100);
        clear_to_color(canvas, colour::black);
    }
    void TearDown() override { destroy_bitmap(canvas); }

    // Runs the text for the given number of ticks, one update per tick.
    void run(FloatingText& text, int ticks) {
        // The tick must advance before update, which compares the counter with each letter's last
        // tick.
        for (int i = 0; i < ticks; ++i) {
            headless::nextTick();
            text.update();
        }
    }

    BITMAP* canvas = nullptr;
};

TEST_F(FloatingTextTest, InitLaysOutOneLetterEveryEightPixels) {
    const char* title = "          Joradn's Valley               ";
    ASSERT_EQ(40u, std::strlen(title));
    // A counter that is not zero shows that init stores the present tick in the letters.
    tickCounter = 30;
    FloatingText text;
    text.init(20, 50, title, colour::white, colour::darkRed, 4);
    ASSERT_EQ(40u, text.letters.size());
    // Position and delay both follow from the index: letter 39 stands at x = 20 + 312 = 332 and
    // waits 5 * 39 = 195 ticks.
    for (int i = 0; i < 40; ++i) {
        const Letter& letter = *text.letters[i];
        EXPECT_EQ(20 + 8 * i, letter.x);
        EXPECT_EQ(50, letter.y);
        EXPECT_EQ(title[i], letter.character);
        EXPECT_EQ(30, letter.lastTick);
        EXPECT_EQ(5 * i, letter.interval);
        EXPECT_EQ(0.0f, letter.size);
        EXPECT_EQ(0.0f, letter.brightness);
        ASSERT_NE(nullptr, letter.cell);
        EXPECT_EQ(8, letter.cell->w);
        EXPECT_EQ(8, letter.cell->h);
    }
    EXPECT_EQ(8, text.cellSize);
    EXPECT_EQ(255, text.underlineAlpha);
    EXPECT_FALSE(text.fading);
}

TEST_F(FloatingTextTest, LastOfFortyLettersStartsGrowing195TicksAfterTheFirst) {
    FloatingText text;
    text.init(0, 20, "          Joradn's Valley               ", colour::white, colour::black, 4);
    int firstStart = -1, lastStart = -1;
    // A letter starts once the elapsed ticks exceed its delay: the first, with delay 0, at tick 1,
    // and the last, with delay 195, at tick 196. The bound of 300 ends the loop if the last one
    // never starts.
    for (int tick = 1; tick <= 300 && lastStart < 0; ++tick) {
        tickCounter = tick;
        text.update();
        if (firstStart < 0 && text.letters.front()->size > 0) firstStart = tick;
        if (lastStart < 0 && text.letters.back()->size > 0) lastStart = tick;
    }
    EXPECT_EQ(1, firstStart);
    EXPECT_EQ(195, lastStart - firstStart);
}

TEST_F(FloatingTextTest, WithStepIntervalZeroALetterIsFullAfter14StepsAndBrightAfter50) {
    FloatingText text;
    text.init(0, 20, "A", colour::white, colour::black, 0);
    run(text, 13);
    EXPECT_LT(text.letters[0]->size, 8.0f);
    run(text, 1);
    EXPECT_NEAR(8.4f, text.letters[0]->size, 1e-4);
    run(text, 30);
    EXPECT_NEAR(8.4f, text.letters[0]->size, 1e-4) << "growth stops at the first size not below 8";
    run(text, 5);
    EXPECT_LT(text.letters[0]->brightness, 0.99f);
    run(text, 1);
    EXPECT_NEAR(1.0f, text.letters[0]->brightness, 1e-5);
    run(text, 20);
    EXPECT_FLOAT_EQ(1.0f, text.letters[0]->brightness);
}

// The first step waits for the letter's own delay, here 0; later ones wait for the step interval.
// After the step at tick 1, tick 5 is only 4 ticks later, so the next comes at tick 6.
TEST_F(FloatingTextTest, StepIntervalSpacesTheStepsAfterTheFirst) {
    FloatingText text;
    text.init(0, 20, "A", colour::white, colour::black, 4);
    run(text, 1);
    EXPECT_NEAR(0.6f, text.letters[0]->size, 1e-4);
    run(text, 4);  // the difference must exceed the interval
    EXPECT_NEAR(0.6f, text.letters[0]->size, 1e-4);
    run(text, 1);
    EXPECT_NEAR(1.2f, text.letters[0]->size, 1e-4);
}

TEST_F(FloatingTextTest, FadingShrinksEveryLetterAndEndsLifeOnTheFirstLettersFirstStepBelowZero) {
    FloatingText text;
    text.init(0, 20, "Fight", colour::white, colour::black, 0);
    // The fifth letter waits 20 ticks and needs 50 steps to full brightness, so 100 ticks are
    // ample for all.
    run(text, 100);  // every letter full grown and bright
    text.startFade();
    text.startFade();  // a second call changes nothing
    EXPECT_TRUE(text.fading);
    run(text, 1);
    for (const Letter* letter : text.letters) {
        EXPECT_NEAR(7.9f, letter->size, 1e-4);
        EXPECT_NEAR(0.98f, letter->brightness, 1e-4);
    }
    // 8.4 - 0.5 * 16 = 0.4 is still alive; the 17th step goes below zero.
    run(text, 15);
    EXPECT_TRUE(text.isAlive());
    run(text, 1);
    EXPECT_FALSE(text.isAlive());
}

TEST_F(FloatingTextTest, LifeDependsOnTheFirstLetterOnly) {
    FloatingText text;
    text.init(0, 20, "ab", colour::white, colour::black, 0);
    // Sizes are set directly and update is not called. A first letter of exactly 0 is still alive,
    // so a text that has just been laid out is not taken for finished.
    text.letters[0]->size = -0.1f;
    text.letters[1]->size = 5.0f;
    EXPECT_FALSE(text.isAlive());
    text.letters[0]->size = 0.0f;
    text.letters[1]->size = -3.0f;
    EXPECT_TRUE(text.isAlive());
}

// isAlive looks at the first letter, so having none is a case of its own, both before init and
// after an empty text.
TEST_F(FloatingTextTest, TextWithoutLettersIsNotAlive) {
    FloatingText unused;
    EXPECT_FALSE(unused.isAlive());
    FloatingText empty;
    empty.init(0, 0, "", colour::white, colour::black, 0);
    EXPECT_FALSE(empty.isAlive());
}

// A size of 8.4 draws 8 rows, 52 to 59 above the baseline at 60. The underline has two rows of 8
// pixels: row 62 spans columns 40 to 47, and row 63 spans 41 to 48.
TEST_F(FloatingTextTest, FullGrownLetterStandsOnItsBaselineWithShadowAndUnderline) {
    const int front = pack(255, 250, 250), second = pack(139, 0, 0);
    FloatingText text;
    text.init(40, 60, "H", front, second, 0);
    run(text, 60);
    text.draw(canvas);
    // The letter rises 8 rows above the baseline: its cell is copied unscaled.
    EXPECT_GT(countColour(canvas, 40, 52, 47, 59, front), 10);
    EXPECT_GT(countColour(canvas, 41, 53, 48, 59, second), 0) << "shadow one pixel right and down";
    EXPECT_EQ(0, countColour(canvas, 30, 30, 60, 51, front)) << "nothing above the grown height";
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(second, getpixel(canvas, 40 + k + 1, 63)) << k;
        EXPECT_EQ(second, getpixel(canvas, 40 + k, 62)) << k;
    }
    EXPECT_EQ(colour::black, getpixel(canvas, 40, 63)) << "the lower row is shifted right";
    EXPECT_EQ(colour::black, getpixel(canvas, 48, 62));
}

// On a white ground (snow) the letter must still stand out: a dark rim on
// every side of it, and none unless asked for.
TEST_F(FloatingTextTest, OutlinedLetterHasADarkRimOnEverySide) {
    // The rim's colour occurs nowhere else in the picture, so every pixel counted in it belongs to
    // the outline.
    const int snow = pack(250, 250, 250), rim = pack(16, 16, 40);
    for (bool outlined : {false, true}) {
        clear_to_color(canvas, snow);
        FloatingText text;
        text.init(40, 60, "I", colour::white, colour::blue, 0);
        if (outlined) text.outlineColour = rim;
        run(text, 60);
        text.draw(canvas);
        const int left = countColour(canvas, 38, 51, 41, 59, rim);
        const int right = countColour(canvas, 44, 51, 49, 59, rim);
        const int above = countColour(canvas, 38, 50, 49, 51, rim);
        if (outlined) {
            EXPECT_GT(left, 0);
            EXPECT_GT(right, 0);
            EXPECT_GT(above, 0);
            EXPECT_GT(countColour(canvas, 40, 52, 47, 59, colour::white), 5) << "the letter stays white on top";
        } else {
            EXPECT_EQ(0, left + right + above);
        }
    }
}

TEST_F(FloatingTextTest, BlackSecondColourMeansBlackShadowAndNoUnderline) {
    // The ground is grey because a black shadow, or a wrongly drawn black underline, could not be
    // seen on black.
    clear_to_color(canvas, pack(50, 50, 50));
    FloatingText text;
    text.init(40, 60, "H", colour::white, colour::black, 0);
    run(text, 60);
    text.draw(canvas);
    EXPECT_GT(countColour(canvas, 40, 52, 47, 59, colour::white), 10);
    EXPECT_GT(countColour(canvas, 41, 53, 48, 59, colour::black), 0);
    EXPECT_EQ(0, countColour(canvas, 38, 61, 50, 64, colour::black));
}

// A size of 4.7 fills 4 whole rows, 56 to 59, so the letter grows upwards while its foot stays in
// place.
TEST_F(FloatingTextTest, HalfGrownLetterIsSqueezedOntoTheBaseline) {
    FloatingText text;
    text.init(40, 60, "H", colour::white, colour::black, 0);
    text.letters[0]->size = 4.7f;
    text.letters[0]->brightness = 1.0f;
    text.draw(canvas);
    EXPECT_GT(countColour(canvas, 40, 56, 47, 59, colour::white), 0);
    EXPECT_EQ(0, countColour(canvas, 30, 40, 60, 55, colour::white));
}

// At half brightness (200, 100, 50) becomes (100, 50, 25), and the second colour (100, 0, 40)
// becomes (50, 0, 20).
TEST_F(FloatingTextTest, BrightnessScalesBothColours) {
    FloatingText text;
    text.init(40, 60, "H", pack(200, 100, 50), pack(100, 0, 40), 0);
    text.letters[0]->size = 8.0f;
    text.letters[0]->brightness = 0.5f;
    text.draw(canvas);
    EXPECT_GT(countColour(canvas, 40, 52, 47, 59, pack(100, 50, 25)), 10);
    EXPECT_EQ(pack(50, 0, 20), getpixel(canvas, 41, 63));
}

TEST_F(FloatingTextTest, LetterFadedBelowZeroBrightnessDrawsABlackUnderline) {
    FloatingText text;
    text.init(40, 60, "H", colour::white, pack(139, 0, 0), 0);
    // Late in a fade both values can fall below zero. The colour must then stop at black, and the
    // underline is still drawn though the letter is not.
    text.letters[0]->size = -0.4f;
    text.letters[0]->brightness = -0.3f;
    clear_to_color(canvas, pack(50, 50, 50));
    text.draw(canvas);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(colour::black, getpixel(canvas, 40 + k + 1, 63)) << k;
    EXPECT_EQ(0, countColour(canvas, 30, 40, 60, 61, colour::black)) << "no letter at negative size";
}

}  // namespace

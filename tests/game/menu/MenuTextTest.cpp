/*
 * Checks the menu's text helpers by drawing on a small grey bitmap and counting coloured pixels in
 * 8 x 8 letter cells. Each test gets a fresh canvas. Colours tell the parts apart: key letter,
 * rest of the label, and black shadow.
 */
#include <gtest/gtest.h>

#include "game/menu/MenuText.h"
#include "game/shell/Colours.h"
#include "support/HeadlessAllegro.h"
#include "support/Pixels.h"

namespace {

class MenuText : public ::testing::Test {
protected:
    BITMAP* canvas = nullptr;
    void SetUp() override {
        canvas = create_bitmap(200, 40);
        // Grey is none of the colours counted, so a pixel found came from the drawing.
        clear_to_color(canvas, colour::grey);
    }
    void TearDown() override { destroy_bitmap(canvas); }

    // Pixels of the colour inside the 8 x 8 cell at (x, y).
    int countIn(int x, int y, int colour) const { return countColour(canvas, x, y, x + 7, y + 7, colour); }
};

TEST_F(MenuText, HotkeyLabelHasAGreenKeyLetterAndAWhiteRestEightPixelsRight) {
    drawHotkeyLabel(canvas, "Quit Game", 10, 10);
    EXPECT_GT(countIn(10, 10, colour::green), 0) << "the Q";
    EXPECT_EQ(0, countIn(10, 10, colour::white));
    EXPECT_GT(countIn(18, 10, colour::white), 0) << "the u";
    EXPECT_EQ(0, countIn(18, 10, colour::green));
    // The last letter ends the white run: 9 letters from x 10.
    EXPECT_GT(countIn(10 + 8 * 8, 10, colour::white), 0);
    EXPECT_EQ(0, countIn(10 + 9 * 8, 10, colour::white));
    // The shadow of the whole text, one pixel right and down.
    EXPECT_GT(countIn(11, 11, colour::black), 0);
    EXPECT_GT(countIn(11 + 8 * 8, 11, colour::black), 0);
}

TEST_F(MenuText, ShadowTextIsColouredOverABlackCopyOnePixelRightAndDown) {
    drawShadowText(canvas, "I", colour::yellow, 20, 5);
    BITMAP* plain = create_bitmap(8, 8);
    clear_to_color(plain, colour::grey);
    // A reference copy of the letter. The background of -1 leaves the grey around it untouched.
    textprintf_ex(plain, font, 0, 0, colour::white, -1, "I");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool letter = getpixel(plain, x, y) == colour::white;
            if (letter) {
                EXPECT_EQ(colour::yellow, getpixel(canvas, 20 + x, 5 + y));
            }
            // A shadow pixel has a letter pixel up and to the left. Where the letter also covers
            // it, the letter wins, so those are left out.
            bool shadowOnly = x > 0 && y > 0 && getpixel(plain, x - 1, y - 1) == colour::white && !letter;
            if (shadowOnly) {
                EXPECT_EQ(colour::black, getpixel(canvas, 20 + x, 5 + y));
            }
        }
    destroy_bitmap(plain);
}

TEST_F(MenuText, RightAlignedTextEndsAtTheGivenX) {
    drawShadowTextRight(canvas, "12", colour::green, 100, 10);
    // Two letters are 16 pixels wide, so they fill the cells at 84 and 92 and leave the neighbours
    // at 76 and 100 empty.
    EXPECT_GT(countIn(84, 10, colour::green) + countIn(92, 10, colour::green), 0);
    EXPECT_GT(countIn(92, 10, colour::green), 0);
    EXPECT_EQ(0, countIn(100, 10, colour::green));
    EXPECT_EQ(0, countIn(76, 10, colour::green));
}

}  // namespace

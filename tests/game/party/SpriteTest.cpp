/*
 * Checks how a sprite cuts frames from a sheet, steps through them by the tick counter and draws
 * them. Every test on a loaded sprite starts from a sheet written to a temporary file, in which
 * each frame has a colour of its own. One pixel of the current frame therefore tells which column
 * and row were cut, and the tests compare it with the sprite's own column and row. Time moves only
 * when a test sets the counter.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "game/party/Sprite.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

constexpr int frameW = 24;
constexpr int frameH = 32;

// Frame (column, row) of the test sheet is filled with its own colour.
int frameColour(int column, int row) { return pack(40 + 60 * column, 30 + 50 * row, 90); }

// A 3-column, 4-row walking sheet with one magenta (see-through) pixel at
// (2, 2) of every frame, saved as BMP the way the game's sheets are.
std::string writeSheet() {
    // The process id keeps test processes running side by side from writing over each other's
    // sheet.
    const std::string path = ::testing::TempDir() + "sprite_test_sheet_" + std::to_string(getpid()) + ".bmp";
    BITMAP* sheet = create_bitmap(3 * frameW, 4 * frameH);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const int x = column * frameW;
            const int y = row * frameH;
            // The corners of rectfill are inclusive, so the far edge is one less than the frame
            // size; without that a frame would spill into its neighbour.
            rectfill(sheet, x, y, x + frameW - 1, y + frameH - 1, frameColour(column, row));
            // Magenta is the colour Allegro's masked drawing skips in true-colour bitmaps.
            putpixel(sheet, x + 2, y + 2, colour::magenta);
        }
    save_bitmap(path.c_str(), sheet, nullptr);
    destroy_bitmap(sheet);
    return path;
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        // The 6 is the animation delay that the stepping test below counts on.
        sprite.load(writeSheet().c_str(), frameW, frameH, 6);
    }
    // The probe at (10, 10) keeps clear of the magenta pixel at (2, 2), so it reads the frame's
    // own colour.
    int shownColour() const { return getpixel(sprite.frame, 10, 10); }
    Sprite sprite;
};

TEST_F(SpriteTest, LoadCutsTheFirstFrame) {
    EXPECT_EQ(sprite.column, 0);
    EXPECT_EQ(sprite.row, 0);
    EXPECT_EQ(sprite.getFrameHeight(), frameH);
    ASSERT_NE(sprite.frame, nullptr);
    EXPECT_EQ(sprite.frame->w, frameW);
    EXPECT_EQ(sprite.frame->h, frameH);
    EXPECT_EQ(shownColour(), frameColour(0, 0));
}

struct FrameCase {
    int column, row;
    int expectedColumn, expectedRow;
};

// Builds on SpriteTest for its loaded sheet and adds only the parameter.
class SpriteSetFrame : public SpriteTest, public ::testing::WithParamInterface<FrameCase> {};

// Starting from (1, 2), each coordinate is taken only when it lies on the sheet.
TEST_P(SpriteSetFrame, OffSheetCoordinatesAreLeftAlone) {
    sprite.setFrame(1, 2);
    // A tick unlike the one before shows that setFrame stamps lastStep, even for (-1, -1), where
    // neither coordinate is taken.
    tickCounter = 77;
    sprite.setFrame(GetParam().column, GetParam().row);
    EXPECT_EQ(sprite.column, GetParam().expectedColumn);
    EXPECT_EQ(sprite.row, GetParam().expectedRow);
    EXPECT_EQ(shownColour(), frameColour(GetParam().expectedColumn, GetParam().expectedRow));
    EXPECT_EQ(sprite.lastStep, 77);
}

void PrintTo(const FrameCase& c, std::ostream* out) { *out << casenames::of("column", c.column, "row", c.row); }

// Each coordinate is judged alone: (5, 1) keeps column 1 but takes row 1, and (0, 4) takes column
// 0 but keeps row 2. With 3 columns and 4 rows, column 3 and row 4 are the first ones off the
// sheet.
INSTANTIATE_TEST_SUITE_P(Coordinates, SpriteSetFrame,
                         ::testing::Values(FrameCase{2, 3, 2, 3}, FrameCase{5, 1, 1, 1},
                                           FrameCase{3, 0, 1, 0}, FrameCase{0, 4, 0, 2},
                                           FrameCase{-1, -1, 1, 2}, FrameCase{0, 0, 0, 0}));

// Facing the row already shown leaves column 2 as it is, so a walk is not reset by repeated calls;
// a new row starts at the first column given.
TEST_F(SpriteTest, FacingTheSameRowKeepsTheAnimationPhase) {
    sprite.setFrame(2, 2);
    sprite.face(0, 2);
    EXPECT_EQ(sprite.column, 2);
    sprite.face(0, 3);
    EXPECT_EQ(sprite.column, 0);
    EXPECT_EQ(sprite.row, 3);
    EXPECT_EQ(shownColour(), frameColour(0, 3));
}

// With delay 6 each frame shows for 7 ticks; true exactly when the column wraps.
TEST_F(SpriteTest, AnimateStepsEverySevenTicksAndReportsTheWrap) {
    // The columns run 0, 1, 2, 0, 1, changing at ticks 7, 14, 21 and 28. Only the change at 21
    // goes from the last column back to the first, so it is the single wrap, and tick 30 ends on
    // column 1.
    std::vector<int> changes;
    std::vector<int> wraps;
    int column = sprite.column;
    for (int tick = 1; tick <= 30; ++tick) {
        tickCounter = tick;
        if (sprite.animate(0, 2)) wraps.push_back(tick);
        if (sprite.column != column) changes.push_back(tick);
        column = sprite.column;
        EXPECT_EQ(shownColour(), frameColour(sprite.column, 0)) << "tick " << tick;
    }
    EXPECT_EQ(changes, std::vector<int>({7, 14, 21, 28}));
    EXPECT_EQ(wraps, std::vector<int>({21}));
    EXPECT_EQ(sprite.column, 1);
}

// Column 2 lies outside the range 0 to 1, so the animation goes back to column 0 and reports it as
// a wrap.
TEST_F(SpriteTest, AnimateOutsideTheRangeRestartsAtTheFirstColumn) {
    sprite.setFrame(2, 1);
    tickCounter = 100;
    EXPECT_TRUE(sprite.animate(0, 1));
    EXPECT_EQ(sprite.column, 0);
    EXPECT_EQ(sprite.lastStep, 100);
}

struct DrawCase {
    int x, y;
    bool drawn;
};

class SpriteDraw : public SpriteTest, public ::testing::WithParamInterface<DrawCase> {};

// The canvas is larger than the screen so that a sprite at the screen's edge
// shows whether it was drawn at all.
TEST_P(SpriteDraw, OnlyPositionsOnTheScreenAreDrawn) {
    // A sprite at (640, 480) is probed at (650, 490), which still lies on this canvas.
    BITMAP* canvas = create_bitmap(700, 540);
    clear_to_color(canvas, colour::black);
    sprite.x = GetParam().x;
    sprite.y = GetParam().y;
    sprite.draw(canvas);
    const int probeX = GetParam().x + 10;
    const int probeY = GetParam().y + 10;
    const int expected = GetParam().drawn ? frameColour(0, 0) : colour::black;
    if (probeX >= 0 && probeY >= 0) {
        EXPECT_EQ(getpixel(canvas, probeX, probeY), expected);
    }
    // Searches the whole canvas, since a sprite drawn in the wrong place would escape the single
    // probe.
    if (!GetParam().drawn) {
        int lit = 0;
        for (int y = 0; y < canvas->h; ++y)
            for (int x = 0; x < canvas->w; ++x)
                if (getpixel(canvas, x, y) != colour::black) ++lit;
        EXPECT_EQ(lit, 0);
    }
    destroy_bitmap(canvas);
}

void PrintTo(const DrawCase& c, std::ostream* out) { *out << casenames::of("x", c.x, "y", c.y); }

// Both limits are inclusive: 640 and 480 are still drawn, while 641, 481 and -1 are not.
INSTANTIATE_TEST_SUITE_P(Positions, SpriteDraw,
                         ::testing::Values(DrawCase{0, 0, true}, DrawCase{640, 480, true},
                                           DrawCase{640, 100, true}, DrawCase{-1, 100, false},
                                           DrawCase{641, 100, false}, DrawCase{100, -1, false},
                                           DrawCase{100, 481, false}));

// Drawn at (20, 30), the frame's magenta pixel (2, 2) lands on (22, 32) and lets the green
// through; its right-hand neighbour is covered.
TEST_F(SpriteTest, MagentaSheetPixelsStayTransparent) {
    BITMAP* canvas = create_bitmap(100, 100);
    clear_to_color(canvas, colour::darkGreen);
    sprite.drawAt(canvas, 20, 30);
    EXPECT_EQ(getpixel(canvas, 22, 32), colour::darkGreen);
    EXPECT_EQ(getpixel(canvas, 23, 32), frameColour(0, 0));
    destroy_bitmap(canvas);
}

// Without a sheet there is no frame to cut: row 1 is refused, the frame stays null, and drawing
// must leave the canvas black.
TEST(SpriteUnloaded, DrawsNothingAndSurvivesFrameChanges) {
    Sprite sprite;
    sprite.setFrame(1, 1);
    tickCounter = 5;
    sprite.animate(0, 2);
    EXPECT_EQ(sprite.frame, nullptr);
    EXPECT_EQ(sprite.row, 0);
    BITMAP* canvas = create_bitmap(50, 50);
    clear_to_color(canvas, colour::black);
    sprite.draw(canvas);
    EXPECT_EQ(getpixel(canvas, 0, 0), colour::black);
    destroy_bitmap(canvas);
}

}  // namespace

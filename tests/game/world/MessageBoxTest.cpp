#include <gtest/gtest.h>

#include <string>

#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"
#include "game/shell/InputEvents.h"
#include "game/world/MessageBox.h"
#include "support/HeadlessAllegro.h"
#include "support/Pixels.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    BITMAP* canvas = nullptr;
    MessageBox box;

    // The key state is global and outlives the fixture, so it is reset at both ends of a test. The
    // canvas grey is neither white nor yellow, so counted pixels can only come from the box.
    void SetUp() override {
        headless::resetInput();
        canvas = create_bitmap(640, 480);
        clear_to_color(canvas, pack(40, 40, 40));
    }
    void TearDown() override {
        destroy_bitmap(canvas);
        headless::resetInput();
    }

    // A 200 x 100 box at its full size around (300, 200): left 200, top 150.
    void openFull(const char* text) {
        box.setPosition(300, 200);
        box.open();
        box.snap();
        box.setText(text);
    }

    void tick() {
        headless::nextTick();
        box.update();
    }

    // Clearing first removes the previous page's pixels, which would otherwise be counted again.
    void redraw() {
        clear_to_color(canvas, pack(40, 40, 40));
        box.draw(canvas);
    }

    // White text pixels in the text band of a line at the given offset.
    int whiteInLine(int offset) const {
        return countColour(canvas, box.left + 5, box.top + offset + 5, box.left + box.width - 3, box.top + offset + 12,
                           colour::white);
    }

    // A tap received before the first of the ticks.
    void tapEnterAndTick(int ticks) {
        receiveKeyEvent(KEY_ENTER);
        receiveKeyEvent(KEY_ENTER | 0x80);
        for (int i = 0; i < ticks; ++i) tick();
    }
    void holdEnterFor(int ticks) {
        key[KEY_ENTER] = 1;
        for (int i = 0; i < ticks; ++i) tick();
        key[KEY_ENTER] = 0;
    }
};

std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        // This is a backslash followed by the letter n, two characters that the box itself reads
        // as a line end, not a newline. None follows the last line, so the remainder can be
        // compared exactly.
        if (i > 1) text += "\\n";
        text += "line " + std::to_string(i);
    }
    return text;
}

TEST_F(MessageBoxTest, TwentyThreeCharactersFitOneLineAndTwentyFourWrap) {
    openFull("aaaaaaaaaaa bbbbbbbbbbb");  // 23 characters
    redraw();
    EXPECT_GT(whiteInLine(15), 0);
    EXPECT_EQ(0, whiteInLine(25));

    box.setText("aaaaaaaaaaa bbbbbbbbbbbb");  // 24 characters: breaks at the space
    redraw();
    EXPECT_GT(whiteInLine(15), 0);
    EXPECT_GT(whiteInLine(25), 0);
    EXPECT_FALSE(box.hasMore);
}

TEST_F(MessageBoxTest, BackslashNEndsALineAndIsNotDrawn) {
    openFull("ab\\ncd");
    redraw();
    // "ab" alone on the first line: nothing drawn where a third character would be.
    int thirdCharacter = 0;
    for (int y = box.top + 20; y < box.top + 28; ++y)
        for (int x = box.left + 5 + 16; x < box.left + 5 + 24; ++x)
            if (getpixel(canvas, x, y) == colour::white) ++thirdCharacter;
    EXPECT_EQ(0, thirdCharacter);
    EXPECT_GT(whiteInLine(25), 0);
}

TEST_F(MessageBoxTest, NineLinesPageAsSevenThenTwo) {
    const std::string text = lines(9);
    openFull(text.c_str());
    redraw();
    EXPECT_TRUE(box.hasMore);
    EXPECT_EQ("line 8\\nline 9", box.remainder);
    for (int offset = 15; offset <= 75; offset += 10) EXPECT_GT(whiteInLine(offset), 0) << offset;
    // The more-arrow in the bottom-right corner glows green.
    box.arrowGlow = 200;
    redraw();
    EXPECT_EQ(pack(0, 200, 0), getpixel(canvas, box.left + box.width - 10, box.top + box.height - 8));

    // Setting the clock directly and calling update once gives a single Enter step, so exactly one
    // page is turned.
    tickCounter = 51;  // past the opening delay
    key[KEY_ENTER] = 1;
    box.update();
    key[KEY_ENTER] = 0;
    EXPECT_EQ("line 8\\nline 9", box.text);
    redraw();
    EXPECT_FALSE(box.hasMore);
    EXPECT_GT(whiteInLine(25), 0);
    EXPECT_EQ(0, whiteInLine(35));
    EXPECT_NE(pack(0, 200, 0), getpixel(canvas, box.left + box.width - 10, box.top + box.height - 8));
}

// The box opens for 50 ticks and lays out a page for 25: a press made
// meanwhile is kept and turns the page once the box can; a held Enter turns
// one page only.
TEST_F(MessageBoxTest, APressWhileTheBoxOpensOrTurnsIsKeptForIt) {
    const std::string text = lines(15);  // three pages
    openFull(text.c_str());
    redraw();
    tapEnterAndTick(10);
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(text, box.text) << "the box is still opening";
    tick();
    EXPECT_EQ("line 8\\nline 9\\nline 10\\nline 11\\nline 12\\nline 13\\nline 14\\nline 15", box.text);
    redraw();
    // Pressed at once and held: the page waits its 25 ticks, then turns once.
    holdEnterFor(25);
    EXPECT_EQ(0u, box.text.find("line 8")) << "the page just laid out waits";
    holdEnterFor(60);
    EXPECT_EQ("line 15", box.text);
    EXPECT_EQ(200, box.targetWidth) << "a held Enter is one press: the last page stays";
    redraw();
    EXPECT_FALSE(box.hasMore);
    tick();
    tapEnterAndTick(1);
    EXPECT_EQ(0, box.targetWidth) << "Enter on the last page starts closing";
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_TRUE(box.isClosed());
    EXPECT_EQ(300, box.left);
    EXPECT_EQ(200, box.top);
}

TEST_F(MessageBoxTest, LockedBoxNeverPagesOrCloses) {
    openFull("short");
    box.setLocked(true);
    holdEnterFor(200);
    EXPECT_EQ(200, box.targetWidth);
    EXPECT_FALSE(box.isClosed());
}

// The box is still closed here, so left and top hold the centre point. A centre x of 100 is the
// smallest that keeps a 200 wide box on the screen: 100 - 100 = 0.
TEST_F(MessageBoxTest, SetPositionClampsToTheScreen) {
    struct Case {
        int x, y, left, top;
    } cases[] = {{20, 10, 100, 50}, {600, 470, 490, 380}, {300, 200, 300, 200}, {-5000, 9999, 100, 380}};
    for (const Case& c : cases) {
        box.setPosition(c.x, c.y);
        EXPECT_EQ(c.left, box.left) << c.x << "," << c.y;
        EXPECT_EQ(c.top, box.top) << c.x << "," << c.y;
    }
}

// Whether Enter turns a page or closes the box never depends on a frame
// having been drawn: a replay on another machine draws other frames.
TEST_F(MessageBoxTest, TheLogicKnowsThePagesWithoutADrawnFrame) {
    openFull(lines(15).c_str());
    for (int i = 0; i < 51; ++i) tick();
    tapEnterAndTick(1);
    EXPECT_EQ(0u, box.text.find("line 8")) << "the second page, never drawn before";
    for (int i = 0; i < 26; ++i) tick();
    tapEnterAndTick(1);
    EXPECT_EQ("line 15", box.text);
    EXPECT_EQ(200, box.targetWidth) << "the last page is still open";
}

TEST_F(MessageBoxTest, GrowsOutOfItsCentreAndShowsTextOnlyWhenInPlace) {
    box.setPosition(300, 200);
    box.open();
    box.setText(lines(9).c_str());
    EXPECT_EQ(200, box.targetLeft);
    EXPECT_EQ(150, box.targetTop);
    tickCounter = 2;
    box.update();
    EXPECT_EQ(292, box.left);
    EXPECT_EQ(196, box.top);
    EXPECT_EQ(16, box.width);
    EXPECT_EQ(8, box.height);
    redraw();
    int letters = 0;  // below the small box, where its lines will stand once it is in place
    for (int y = 206; y < 250; ++y)
        for (int x = 200; x < 400; ++x) letters += getpixel(canvas, x, y) == colour::white;
    EXPECT_EQ(0, letters) << "no text while the box grows";
    for (int t = 3; t < 40; ++t) {
        tickCounter = t;
        box.update();
    }
    EXPECT_EQ(200, box.left);
    EXPECT_EQ(200, box.width);
    EXPECT_EQ(100, box.height);
    redraw();
    EXPECT_TRUE(box.hasMore);
    EXPECT_EQ(colour::white, getpixel(canvas, box.left, box.top));
    EXPECT_EQ(colour::black, getpixel(canvas, box.left + box.width + 1, box.top + box.height + 1));
    const int fill = getpixel(canvas, box.left + 150, box.top + 90);
    EXPECT_GT(blueOf(fill), 40) << "translucent dark blue over the grey background";
    EXPECT_LT(blueOf(fill), 139);
}

TEST_F(MessageBoxTest, FrozenBoxIsNotDrawnAndKeepsItsState) {
    openFull("hello");
    box.freeze();
    redraw();
    EXPECT_EQ(pack(40, 40, 40), getpixel(canvas, box.left, box.top));
    // 100 ticks outlast the opening delay, so it is the freeze that keeps Enter from closing this
    // one-page box.
    holdEnterFor(100);
    EXPECT_EQ(200, box.targetWidth);
    box.unfreeze();
    redraw();
    EXPECT_EQ(colour::white, getpixel(canvas, box.left, box.top));
}

TEST_F(MessageBoxTest, TitleInYellowAndCentredLines) {
    openFull("hi");
    box.setTitledText("Elder", "hi");
    box.setCentred(1);
    redraw();
    bool yellow = false;
    // The title sits above the first text line; five characters of 8 pixels span columns 5 to 44.
    for (int y = box.top + 5; y < box.top + 13; ++y)
        for (int x = box.left + 5; x < box.left + 45; ++x)
            if (getpixel(canvas, x, y) == colour::yellow) yellow = true;
    EXPECT_TRUE(yellow);
    // Centred: "hi" spans x 292..307 around the centre 300, at y = 200 + 15 - 30 = 185.
    int left = 0, centre = 0;
    for (int y = 185; y < 193; ++y) {
        // Uncentred text would start at x 205, so white pixels here would mean the centring was
        // ignored.
        for (int x = 205; x < 260; ++x) left += getpixel(canvas, x, y) == colour::white;
        for (int x = 292; x < 308; ++x) centre += getpixel(canvas, x, y) == colour::white;
    }
    EXPECT_EQ(0, left);
    EXPECT_GT(centre, 0);
}

}  // namespace

namespace {

// A chest by the screen's left edge: the box is held on the screen with its
// corner at x 0, and its text is shown there too.
TEST_F(MessageBoxTest, ABoxAgainstTheLeftEdgeShowsItsText) {
    // The centre x of 10 is moved to 100, which puts the full-size box's left edge at 100 - 100 =
    // 0.
    box.setPosition(10, 200);
    box.open();
    box.snap();
    box.setText("You got a Herb!");
    redraw();
    EXPECT_EQ(0, box.left);
    EXPECT_GT(whiteInLine(15), 20);
}

}  // namespace

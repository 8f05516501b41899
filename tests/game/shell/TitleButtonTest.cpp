#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "game/shell/WindowScale.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

struct HitCase {
    int mouseX, mouseY, buttons;
    bool pressed;
};

class TitleButtonHitTest : public ::testing::TestWithParam<HitCase> {
protected:
    void TearDown() override { mouse_x = mouse_y = mouse_b = 0; }
};

// The button covers x 270..370 and y 240..270; only its inside counts.
TEST_P(TitleButtonHitTest, PressedOnlyStrictlyInsideWithTheLeftButton) {
    TitleButton button;
    button.init(270, 240, 100, 30, pack(139, 0, 0), "New");
    const HitCase& c = GetParam();
    mouse_x = c.mouseX;
    mouse_y = c.mouseY;
    mouse_b = c.buttons;
    button.pressed = !c.pressed;
    headless::nextTick();  // the mouse is read once a tick
    button.hitTest();
    EXPECT_EQ(c.pressed, button.pressed);
}

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << casenames::of("x", c.mouseX, "y", c.mouseY, "buttons", c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Borders, TitleButtonHitTest,
    ::testing::Values(HitCase{270, 255, 1, false}, HitCase{271, 255, 1, true},
                      HitCase{370, 255, 1, false}, HitCase{369, 255, 1, true},
                      HitCase{320, 240, 1, false}, HitCase{320, 241, 1, true},
                      HitCase{320, 270, 1, false}, HitCase{320, 269, 1, true},
                      HitCase{320, 255, 0, false}, HitCase{320, 255, 2, false},
                      HitCase{320, 255, 3, true}, HitCase{100, 100, 1, false}));

struct ShadeCase {
    int base;
    int offset;
    int expected;
};

class TitleButtonShadeTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(TitleButtonShadeTest, ShadeClampsEachComponent) {
    TitleButton button;
    button.init(0, 0, 20, 20, GetParam().base, "x");
    EXPECT_EQ(GetParam().expected, button.shade(GetParam().offset));
}

void PrintTo(const ShadeCase& c, std::ostream* out) { *out << casenames::of("base", c.base, "offset", c.offset); }

INSTANTIATE_TEST_SUITE_P(
    Components, TitleButtonShadeTest,
    ::testing::Values(ShadeCase{pack(0, 0, 139), -60, pack(0, 0, 79)},
                      ShadeCase{pack(250, 0, 250), 20, pack(255, 20, 255)},
                      ShadeCase{pack(139, 0, 0), 3, pack(142, 3, 3)},
                      ShadeCase{pack(10, 100, 200), -35, pack(0, 65, 165)}));

TEST(TitleButton, InitKeepsRectangleColourAndOwnLabel) {
    char label[] = "Load";
    TitleButton button;
    button.init(270, 280, 100, 30, pack(0, 100, 0), label);
    label[0] = 'X';
    EXPECT_EQ("Load", button.label);
    EXPECT_EQ(270, button.x);
    EXPECT_EQ(280, button.y);
    EXPECT_EQ(100, button.width);
    EXPECT_EQ(30, button.height);
    EXPECT_EQ(0, button.red);
    EXPECT_EQ(100, button.green);
    EXPECT_EQ(0, button.blue);
    ASSERT_NE(nullptr, button.normalPicture);
    ASSERT_NE(nullptr, button.pressedPicture);
    EXPECT_EQ(100, button.normalPicture->w);
    EXPECT_EQ(30, button.pressedPicture->h);
    EXPECT_FALSE(button.pressed);
}

struct BevelPixel {
    int x, y;
    int normal;   // offset from the base colour in the raised picture
    int pressed;  // in the sunken picture
};

// Base (139, 0, 0) on a 100 x 30 button: the fill, each edge, and the corners
// where a later edge covers an earlier one.
TEST(TitleButton, BevelPicturesHaveTheirShadeSteps) {
    TitleButton button;
    button.init(270, 240, 100, 30, pack(139, 0, 0), "New");
    const BevelPixel pixels[] = {
        {50, 15, 3, -35},         // inside
        {0, 15, 3, -35},          // left edge, outermost line
        {2, 15, 5, -33},          // left edge, third line
        {50, 0, 20, -60},         // top edge, outermost line
        {50, 2, 22, -58},         // top edge, third line
        {0, 0, 20, -60},          // the top edge covers the left one
        {99, 15, -33, -8},        // right edge: x = w - 1 is its second line
        {95, 15, -25, 0},         // right edge, sixth line
        {50, 29, -58, 2},         // bottom edge, second line
        {50, 25, -50, 10},        // bottom edge, sixth line
        {99, 29, -58, 2},         // the bottom edge covers the right one
        {9, 15, 12, -26},         // innermost left line
        {10, 15, 3, -35},         // first fill column
    };
    for (const BevelPixel& p : pixels) {
        EXPECT_EQ(button.shade(p.normal), getpixel(button.normalPicture, p.x, p.y))
            << "raised at " << p.x << "," << p.y;
        EXPECT_EQ(button.shade(p.pressed), getpixel(button.pressedPicture, p.x, p.y))
            << "sunken at " << p.x << "," << p.y;
    }
    EXPECT_EQ(pack(142, 3, 3), getpixel(button.normalPicture, 50, 15));
    EXPECT_EQ(pack(81, 0, 0), getpixel(button.normalPicture, 50, 29));
}

using PixelSet = std::set<std::pair<int, int>>;

PixelSet pixelsOf(BITMAP* bitmap, int colour) {
    PixelSet found;
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x)
            if (getpixel(bitmap, x, y) == colour) found.insert({x, y});
    return found;
}

bool allInside(const PixelSet& pixels, int x0, int y0, int x1, int y1) {
    for (const auto& p : pixels)
        if (p.first < x0 || p.first > x1 || p.second < y0 || p.second > y1) return false;
    return true;
}

TEST(TitleButton, PressedDiffersOnlyInPictureAndLabelColours) {
    TitleButton button;
    button.init(270, 240, 100, 30, pack(139, 0, 0), "New");
    BITMAP* up = create_bitmap(640, 480);
    BITMAP* down = create_bitmap(640, 480);
    clear_to_color(up, pack(1, 2, 3));
    clear_to_color(down, pack(1, 2, 3));
    button.draw(up);
    button.pressed = true;
    button.draw(down);

    PixelSet upFront = pixelsOf(up, pack(210, 180, 140));
    PixelSet upShadow = pixelsOf(up, pack(80, 50, 10));
    PixelSet downFront = pixelsOf(down, pack(180, 150, 110));
    PixelSet downShadow = pixelsOf(down, pack(0, 0, 0));
    EXPECT_GT(upFront.size(), 20u);
    EXPECT_GT(upShadow.size(), 5u);
    EXPECT_EQ(upFront, downFront);
    EXPECT_EQ(upShadow, downShadow);
    // "New" is 24 pixels wide: the front text at (308, 251), its shadow at (310, 253).
    EXPECT_TRUE(allInside(upFront, 308, 251, 331, 258));
    EXPECT_TRUE(allInside(upShadow, 310, 253, 333, 260));
    // The pictures themselves: raised and sunken.
    EXPECT_EQ(button.shade(3), getpixel(up, 275 + 50, 240 + 20));
    EXPECT_EQ(button.shade(-35), getpixel(down, 275 + 50, 240 + 20));
    EXPECT_EQ(pack(1, 2, 3), getpixel(up, 269, 255)) << "nothing outside the button";
    EXPECT_EQ(pack(1, 2, 3), getpixel(up, 370, 255));
    destroy_bitmap(up);
    destroy_bitmap(down);
}

}  // namespace

// In a window twice as large the mouse is halved back into the picture.
TEST(TitleButtonScaledWindow, HitTestUsesThePicturesCoordinates) {
    struct Case {
        int scale, mouseX, mouseY;
        bool pressed;
    } cases[] = {{2, 542, 482, true},  {2, 540, 482, false}, {2, 271, 241, false},
                 {3, 813, 723, true},  {3, 1110, 723, false}, {1, 271, 241, true}};
    TitleButton button;
    button.init(270, 240, 100, 30, pack(139, 0, 0), "New");
    for (const Case& c : cases) {
        windowScale = c.scale;
        mouse_x = c.mouseX;
        mouse_y = c.mouseY;
        mouse_b = 1;
        headless::nextTick();
        button.hitTest();
        EXPECT_EQ(c.pressed, button.pressed) << c.scale << ": " << c.mouseX << "," << c.mouseY;
    }
    windowScale = 1;
    mouse_x = mouse_y = mouse_b = 0;
}

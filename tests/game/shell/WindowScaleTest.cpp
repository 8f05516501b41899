// The enlarged window: which scale a configuration gives on a desktop, and
// the picture copied as blocks of scale x scale pixels.
#include <gtest/gtest.h>

#include "game/shell/WindowScale.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

// One row of the table. A configured scale of 0 asks for the largest that fits, and a desktop of 0
// x 0 is one whose size is unknown.
struct ScaleCase {
    int configured, pictureW, pictureH, desktopW, desktopH, expected;
};

class ChooseWindowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChooseWindowScale, GivenOrLargestThatFits) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(c.expected, chooseWindowScale(c.configured, c.pictureW, c.pictureH, c.desktopW, c.desktopH));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScaleCase.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    *out << casenames::of("scale", c.configured, "for", size(c.pictureW, c.pictureH), "on",
                          size(c.desktopW, c.desktopH));
}

// Above scale 1 the enlarged picture must be smaller than the desktop both ways: on 1280 x 960
// twice 640 x 480 would fill it exactly, so the answer is 1. On 2000 x 1600 three times gives 1920
// x 1440 and fits, while four times would need 2560 across. The limit of 4 holds with no desktop
// to measure too: 9 becomes 4.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ChooseWindowScale,
    ::testing::Values(ScaleCase{1, 640, 480, 3840, 2160, 1},  // a given scale is kept
                      ScaleCase{2, 640, 480, 1400, 1100, 2},  // and kept when it fits
                      ScaleCase{3, 640, 480, 640, 480, 1},    // too large: the largest that fits
                      ScaleCase{4, 640, 480, 1920, 1080, 2},
                      ScaleCase{99999, 640, 480, 640, 480, 1},
                      ScaleCase{99999, 640, 480, 7680, 4320, 4},  // at most 4
                      ScaleCase{3, 640, 480, 0, 0, 3},        // kept on a desktop of unknown size
                      ScaleCase{9, 640, 480, 0, 0, 4},
                      ScaleCase{0, 640, 480, 640, 480, 1},    // never below 1
                      ScaleCase{0, 640, 480, 0, 0, 1},        // desktop unknown
                      ScaleCase{0, 640, 480, 1280, 960, 1},   // no room left for the frame
                      ScaleCase{0, 640, 480, 1920, 1080, 2},
                      ScaleCase{0, 640, 480, 1400, 1100, 2},
                      ScaleCase{0, 640, 480, 2560, 1440, 2},  // 1920 x 1440 leaves no room
                      ScaleCase{0, 640, 480, 2000, 1600, 3},
                      ScaleCase{0, 640, 480, 3840, 2160, 4},
                      ScaleCase{0, 640, 480, 7680, 4320, 4},  // at most 4
                      ScaleCase{0, 800, 600, 1920, 1200, 1}));

class ShowPicture : public ::testing::Test {
protected:
    // Neither colour can come out of the pattern in SetUp, whose blue is 0x40 throughout, so a
    // pixel left alone is not mistaken for a copied one.
    static constexpr int backdrop = 0x123456, magenta = 0xFF00FF;

    void SetUp() override {
        picture = create_bitmap(64, 48);
        // Red and green encode the column and the row, at most 63 * 4 = 252 and 47 * 5 = 235, so
        // both stay within a byte and no two pixels are alike. A shifted or swapped copy therefore
        // shows.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) putpixel(picture, x, y, (x * 4) << 16 | (y * 5) << 8 | 0x40);
        // rectfill includes both corners, which makes the masked patch 4 x 3 pixels.
        rectfill(picture, 10, 10, 13, 12, magenta);
    }
    void TearDown() override {
        destroy_bitmap(picture);
        freeScaledPicture();
        // The scale is a global and would carry over into the next test.
        windowScale = 1;
    }
    // Every target pixel against the picture pixel it enlarges.
    void expectBlocks(BITMAP* target, int scale) {
        int wrong = 0;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) {
                // Integer division finds the source: at scale 3 the target columns 39 to 41 read
                // picture column 13.
                int source = getpixel(picture, x / scale, y / scale);
                int expected = source == magenta ? backdrop : source;
                // The first five mismatches are reported one by one, the rest only counted.
                if (getpixel(target, x, y) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "scale " << scale << " pixel " << x << "," << y;
            }
        EXPECT_EQ(0, wrong);
    }

    BITMAP* picture = nullptr;
};

TEST_F(ShowPicture, EveryPixelBecomesABlockAndMagentaKeepsTheScreen) {
    for (int scale : {1, 2, 3, 4}) {
        windowScale = scale;
        BITMAP* target = create_bitmap(64 * scale, 48 * scale);
        clear_to_color(target, backdrop);
        showPicture(target, picture);
        expectBlocks(target, scale);
        destroy_bitmap(target);
    }
}

// Pictures without the mask colour take a quicker way; one magenta pixel,
// even the very last one, sends them the careful way again.
TEST_F(ShowPicture, WithoutMagentaOrWithOnlyTheLastPixelMagenta) {
    // Paints over the magenta patch from SetUp, so the last pixel alone decides whether the
    // picture holds the mask colour.
    rectfill(picture, 10, 10, 13, 12, 0x203040);
    for (bool lastMasked : {false, true}) {
        putpixel(picture, 63, 47, lastMasked ? magenta : 0x405060);
        for (int scale : {1, 2}) {
            windowScale = scale;
            BITMAP* target = create_bitmap(64 * scale, 48 * scale);
            clear_to_color(target, backdrop);
            showPicture(target, picture);
            expectBlocks(target, scale);
            EXPECT_EQ(lastMasked ? backdrop : 0x405060, getpixel(target, 64 * scale - 1, 48 * scale - 1));
            destroy_bitmap(target);
        }
    }
}

TEST_F(ShowPicture, ALaterFrameReplacesTheEarlierOne) {
    windowScale = 2;
    BITMAP* target = create_bitmap(128, 96);
    clear_to_color(target, backdrop);
    showPicture(target, picture);
    // The picture changes between the two frames, so a stale enlarged copy from the first call
    // would show.
    putpixel(picture, 63, 47, 0x00FF00);
    clear_to_color(target, backdrop);
    showPicture(target, picture);
    // At scale 2 the picture pixel (63, 47) fills target columns 126 and 127 and rows 94 and 95;
    // these two are opposite corners of that block.
    EXPECT_EQ(0x00FF00, getpixel(target, 126, 94));
    EXPECT_EQ(0x00FF00, getpixel(target, 127, 95));
    expectBlocks(target, 2);
    destroy_bitmap(target);
}

// Window positions are divided by the scale and rounded down: at scale 2, (581, 3) becomes (290,
// 1), and at scale 4 column 2559 is still picture column 639.
TEST(PictureMouse, ScaledBackIntoThePicture) {
    struct Case {
        int scale, x, y, pictureX, pictureY;
    } cases[] = {{1, 639, 479, 639, 479}, {2, 1279, 959, 639, 479}, {2, 581, 3, 290, 1},
                 {3, 5, 8, 1, 2},         {4, 2559, 0, 639, 0}};
    for (const Case& c : cases) {
        windowScale = c.scale;
        mouse_x = c.x;
        mouse_y = c.y;
        EXPECT_EQ(c.pictureX, pictureMouseX()) << c.scale;
        EXPECT_EQ(c.pictureY, pictureMouseY()) << c.scale;
    }
    windowScale = 1;
    mouse_x = mouse_y = 0;
}

}  // namespace

/*
 * Checks that three colour components are packed into one number with red in the highest byte, and
 * that splitting it gives them back. The packed number must equal what Allegro's makecol returns,
 * since the named constants are used directly as pixel values.
 */
#include <gtest/gtest.h>

#include "game/shell/Colours.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

struct PackCase {
    int r, g, b;
    int packed;
};

class PackTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackTest, PacksAndSplitsTheThreeBytes) {
    const PackCase& c = GetParam();
    EXPECT_EQ(c.packed, pack(c.r, c.g, c.b));
    EXPECT_EQ(c.r, redOf(c.packed));
    EXPECT_EQ(c.g, greenOf(c.packed));
    EXPECT_EQ(c.b, blueOf(c.packed));
}

// GoogleTest finds this function through the type of its argument, so it has to stay in the
// namespace of PackCase.
void PrintTo(const PackCase& c, std::ostream* out) { *out << casenames::of("r", c.r, "g", c.g, "b", c.b); }

// For example 1, 2, 3 packs to 1 * 65536 + 2 * 256 + 3 = 66051.
INSTANTIATE_TEST_SUITE_P(Colours, PackTest,
                         ::testing::Values(PackCase{139, 0, 0, 9109504}, PackCase{1, 2, 3, 66051},
                                           PackCase{0, 0, 0, 0},
                                           PackCase{255, 255, 255, 16777215},
                                           PackCase{255, 0, 255, 16711935},
                                           PackCase{0, 100, 0, 25600}));

TEST(Colours, PackedColoursAreThePixelValuesOfTheScreenLayout) {
    EXPECT_EQ(makecol(139, 0, 0), pack(139, 0, 0));
    EXPECT_EQ(makecol(1, 2, 3), pack(1, 2, 3));
    BITMAP* bitmap = create_bitmap(2, 2);
    // Written packed and read back through Allegro's own getters, so a swapped red and blue would
    // show.
    putpixel(bitmap, 0, 0, pack(210, 180, 140));
    int pixel = getpixel(bitmap, 0, 0);
    EXPECT_EQ(210, getr(pixel));
    EXPECT_EQ(180, getg(pixel));
    EXPECT_EQ(140, getb(pixel));
    destroy_bitmap(bitmap);
}

TEST(Colours, NamedColoursHoldTheirComponents) {
    EXPECT_EQ(pack(0, 0, 0), colour::black);
    EXPECT_EQ(pack(255, 255, 255), colour::white);
    EXPECT_EQ(pack(255, 0, 255), colour::magenta);
    EXPECT_EQ(pack(0, 0, 139), colour::darkBlue);
    EXPECT_EQ(pack(139, 0, 0), colour::darkRed);
    EXPECT_EQ(pack(0, 100, 0), colour::darkGreen);
    EXPECT_EQ(pack(210, 180, 140), colour::tan);
}

}  // namespace

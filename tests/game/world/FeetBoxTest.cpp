#include <gtest/gtest.h>

#include <climits>

#include "game/world/FeetBox.h"

namespace {

// The feet of a figure at (16, 32): map pixels 20..35 across, 48..63 down.
TEST(FeetBox, OverlapsATileWhereverAnyPixelIsShared) {
    const FeetBox feet = FeetBox::ofFigureAt(16, 32);
    const struct {
        int col, row;
        bool overlaps;
    } cases[] = {
        {1, 3, true},   {2, 3, true},   {0, 3, false}, {3, 3, false},  // across
        {1, 2, false},  {1, 4, false},                                  // above and below
        {2000000009, 3, false}, {1, INT_MAX, false}, {INT_MIN, 3, false},  // a malformed file's tile far off the map
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.overlaps, feet.overlapsTile(c.col, c.row, 16, 16)) << c.col << "," << c.row;
}

}  // namespace

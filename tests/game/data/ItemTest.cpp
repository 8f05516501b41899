#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "TableFixtures.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "support/CaseNames.h"

namespace {

// The field is read through a function returning float, so that whole-number fields and the
// fractional speed fit one table.
struct BonusCase {
    int column;
    std::function<float(const StatBlock&)> field;
    float expected;
};

class ItemBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(ItemBonus, EachColumnWritesItsField) {
    Item item;
    item.setBonus(GetParam().column, 37);
    EXPECT_FLOAT_EQ(GetParam().field(*item.bonuses), GetParam().expected);
    // Column 100 alone marks the item as gold; the other columns must leave the flag off.
    EXPECT_EQ(item.goldFlag, GetParam().column == 100);
}

void PrintTo(const BonusCase& c, std::ostream* out) { *out << casenames::of("column", c.column); }

// Columns 9 and 10 both write clutch. Column 11 holds hundredths, so 37 becomes a speed of 0.37,
// while the other columns store the number as it is.
INSTANTIATE_TEST_SUITE_P(
    Columns, ItemBonus,
    ::testing::Values(BonusCase{0, [](const StatBlock& s) { return float(s.hp); }, 37},
                      BonusCase{1, [](const StatBlock& s) { return float(s.maxHp); }, 37},
                      BonusCase{2, [](const StatBlock& s) { return float(s.mp); }, 37},
                      BonusCase{3, [](const StatBlock& s) { return float(s.maxMp); }, 37},
                      BonusCase{4, [](const StatBlock& s) { return float(s.str); }, 37},
                      BonusCase{5, [](const StatBlock& s) { return float(s.def); }, 37},
                      BonusCase{6, [](const StatBlock& s) { return float(s.guard); }, 37},
                      BonusCase{7, [](const StatBlock& s) { return float(s.mdef); }, 37},
                      BonusCase{8, [](const StatBlock& s) { return float(s.luck); }, 37},
                      BonusCase{9, [](const StatBlock& s) { return float(s.clutch); }, 37},
                      BonusCase{10, [](const StatBlock& s) { return float(s.clutch); }, 37},
                      BonusCase{11, [](const StatBlock& s) { return s.speed; }, 0.37f},
                      BonusCase{100, [](const StatBlock& s) { return float(s.price); }, 37}));

TEST(Item, UnknownColumnsChangeNothing) {
    Item item;
    // These are the neighbours of the valid columns: -1 and 12 around 0 to 11, 99 and 101 around
    // 100.
    for (int column : {-1, 12, 99, 101}) item.setBonus(column, 3);
    const StatBlock fresh;
    const StatBlock& b = *item.bonuses;
    // One sum covers twelve fields that start at 0: a stray 3 in one of them would make it 3.
    EXPECT_EQ(b.hp + b.maxHp + b.mp + b.maxMp + b.str + b.def + b.guard + b.mdef + b.luck +
                  b.price + b.xp + b.xpNext,
              0);
    // Level and clutch are compared with a fresh block, so the test does not depend on what their
    // starting values are.
    EXPECT_EQ(b.level, fresh.level);
    EXPECT_EQ(b.clutch, fresh.clutch);
    EXPECT_EQ(b.speed, 0.0f);
    EXPECT_FALSE(item.goldFlag);
}

// The mask holds one bit per hero: 5 is 4 + 1 and admits Caspar and Balthasar, 2 admits Melchior.
struct UseCase {
    int mask;
    std::string name;
    bool usable;
};

class ItemUsers : public ::testing::TestWithParam<UseCase> {};

TEST_P(ItemUsers, OnlyTheExactNamesOfTheMaskMatch) {
    Item item;
    item.usableBy = GetParam().mask;
    Character member;
    member.stats->setName(GetParam().name.c_str());
    EXPECT_EQ(item.canBeUsedBy(&member), GetParam().usable);
}

void PrintTo(const UseCase& c, std::ostream* out) {
    std::string words = !c.name.empty() && std::islower(static_cast<unsigned char>(c.name[0])) ? "lower case " : "";
    for (char ch : c.name) words += ch == ' ' ? std::string(" space") : std::string(1, ch);
    *out << casenames::of("mask", c.mask, words);
}

// Names must match in full: other case, a trailing blank or a shortened name fails. A name outside
// the three fails even with all three bits set (7), and bit 8 does not admit Balthasar.
INSTANTIATE_TEST_SUITE_P(
    Masks, ItemUsers,
    ::testing::Values(UseCase{5, "Caspar", true}, UseCase{5, "Balthasar", true},
                      UseCase{5, "Melchior", false}, UseCase{5, "caspar", false},
                      UseCase{5, "Caspar ", false}, UseCase{5, "Casp", false},
                      UseCase{2, "Melchior", true}, UseCase{7, "Stranger", false},
                      UseCase{0, "Caspar", false}, UseCase{8, "Balthasar", false}));

TEST(Item, NobodyIsNoUser) {
    Item item;
    // All three bits are set, so the refusal can only come from the null member.
    item.usableBy = 7;
    EXPECT_FALSE(item.canBeUsedBy(nullptr));
}

TEST(Item, DrawIconDrawsThePictureWithItsMaskClear) {
    Item item;
    item.icon = load_bitmap(fixtures::writePicture("item_icon.bmp", pack(200, 150, 10)).c_str(),
                            nullptr);
    ASSERT_NE(item.icon, nullptr);
    BITMAP* canvas = create_bitmap(40, 40);
    // The dark blue ground differs from the picture's colour, so a pixel that was skipped can be
    // told from one that was drawn.
    clear_to_color(canvas, colour::darkBlue);
    item.drawIcon(canvas, 10, 20);
    EXPECT_EQ(getpixel(canvas, 10, 20), colour::darkBlue);  // the magenta corner
    EXPECT_EQ(getpixel(canvas, 13, 23), pack(200, 150, 10));
    EXPECT_EQ(getpixel(canvas, 14, 24), colour::darkBlue);
    // An item without a picture must draw nothing and leave the canvas as it was.
    Item blank;
    blank.drawIcon(canvas, 0, 0);
    EXPECT_EQ(getpixel(canvas, 0, 0), colour::darkBlue);
    destroy_bitmap(canvas);
}

TEST(Item, NameAndPriceComeFromTheBonuses) {
    Item item;
    // Name and price are set only on the bonuses, so both getters must read them from there.
    item.bonuses->setName("Elixir");
    item.bonuses->price = 250;
    EXPECT_STREQ(item.name(), "Elixir");
    EXPECT_EQ(item.price(), 250);
}

}  // namespace

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "game/data/StatBlock.h"
#include "support/CaseNames.h"

namespace {

// Every field set to a value of its own so that a field summed from the wrong
// side (or not at all) shows.
StatBlock numbered(int base) {
    // A new field needs a value here and a line in both expectSumOfNumbered and expectDefaults, or
    // a sum or reset that forgets it goes unnoticed.
    StatBlock block;
    // Base 1 alone gives the Left texts, so the sum checks can tell whose text was kept.
    block.setName(base == 1 ? "Left" : "Right");
    block.setSpriteFile(base == 1 ? "./data/images/left.bmp" : "./data/images/right.bmp");
    block.guard = base + 1;
    block.price = base + 2;
    block.xp = base + 3;
    block.xpNext = base + 4;
    block.maxHp = base + 5;
    block.maxMp = base + 6;
    block.level = base + 7;
    block.hp = base + 8;
    block.mp = base + 9;
    block.barTick = base + 10;
    // Halves, quarters and eighths are exact in binary, so sums such as 1.5 + 100.5 carry no
    // rounding error.
    block.barBonus = base + 0.5f;
    block.timeBar = base + 0.25f;
    block.battleCounter = base + 11;
    block.str = base + 12;
    block.def = base + 13;
    block.mdef = base + 14;
    block.luck = base + 15;
    block.clutch = base + 16;
    block.speed = base + 0.125f;
    // The flags hold eight bits: base 100 gives 100 to 102, and a base above 253 would wrap
    // slowFlag.
    block.hitFlag = static_cast<uint8_t>(base);
    block.hitTick = base + 17;
    block.hasteFlag = static_cast<uint8_t>(base + 1);
    block.slowFlag = static_cast<uint8_t>(base + 2);
    return block;
}

// Holds only for base 1 on the left and base 100 on the right. Guard is base + 1, hence 2 + 101;
// swapped sides would fail on clutch, the texts and the flags.
void expectSumOfNumbered(const StatBlock& sum) {
    // left = numbered(1), right = numbered(100)
    EXPECT_EQ(sum.guard, 2 + 101);
    EXPECT_EQ(sum.price, 3 + 102);
    EXPECT_EQ(sum.xp, 4 + 103);
    EXPECT_EQ(sum.xpNext, 5 + 104);
    EXPECT_EQ(sum.maxHp, 6 + 105);
    EXPECT_EQ(sum.maxMp, 7 + 106);
    EXPECT_EQ(sum.level, 8 + 107);
    EXPECT_EQ(sum.hp, 9 + 108);
    EXPECT_EQ(sum.mp, 10 + 109);
    EXPECT_EQ(sum.barTick, 11 + 110);
    EXPECT_FLOAT_EQ(sum.barBonus, 1.5f + 100.5f);
    EXPECT_FLOAT_EQ(sum.timeBar, 1.25f + 100.25f);
    EXPECT_EQ(sum.battleCounter, 12 + 111);
    EXPECT_EQ(sum.str, 13 + 112);
    EXPECT_EQ(sum.def, 14 + 113);
    EXPECT_EQ(sum.mdef, 15 + 114);
    EXPECT_EQ(sum.luck, 16 + 115);
    EXPECT_FLOAT_EQ(sum.speed, 1.125f + 100.125f);
    EXPECT_EQ(sum.hitTick, 18 + 117);
    // Taken from the left side unchanged.
    EXPECT_EQ(sum.clutch, 17);
    EXPECT_STREQ(sum.name, "Left");
    EXPECT_STREQ(sum.spriteFile, "./data/images/left.bmp");
    EXPECT_EQ(sum.hitFlag, 1);
    EXPECT_EQ(sum.hasteFlag, 2);
    EXPECT_EQ(sum.slowFlag, 3);
}

void expectDefaults(const StatBlock& block) {
    EXPECT_EQ(block.level, 1);
    EXPECT_EQ(block.clutch, 20);
    EXPECT_STREQ(block.name, "");
    EXPECT_STREQ(block.spriteFile, "");
    for (int32_t field : {block.guard, block.price, block.xp, block.xpNext, block.maxHp,
                          block.maxMp, block.hp, block.mp, block.barTick, block.battleCounter,
                          block.str, block.def, block.mdef, block.luck, block.hitTick})
        EXPECT_EQ(field, 0);
    for (float field : {block.barBonus, block.timeBar, block.speed}) EXPECT_EQ(field, 0.0f);
    for (uint8_t flag : {block.hitFlag, block.hasteFlag, block.slowFlag}) EXPECT_EQ(flag, 0);
}

TEST(StatBlock, StartsWithLevelOneClutchTwentyAndEverythingElseEmpty) { expectDefaults(StatBlock()); }

TEST(StatBlock, ResetRestoresEveryDefault) {
    // No checked field is at its default here (level is 8, clutch 17), so one that reset misses
    // shows up.
    StatBlock block = numbered(1);
    block.reset();
    expectDefaults(block);
}

TEST(StatBlock, PlusSumsEveryNumberButClutchAndLeavesBothSidesAlone) {
    const StatBlock left = numbered(1);
    const StatBlock right = numbered(100);
    expectSumOfNumbered(left + right);
    EXPECT_EQ(left.str, 13);
    EXPECT_EQ(right.str, 112);
}

TEST(StatBlock, PlusEqualsStoresTheSumAndReturnsIt) {
    StatBlock left = numbered(1);
    // The result is copied, so the stored sum and the returned one are checked separately.
    const StatBlock returned = (left += numbered(100));
    expectSumOfNumbered(left);
    expectSumOfNumbered(returned);
}

TEST(StatBlock, SumsStayInsideTheIntegerRange) {
    StatBlock left;
    StatBlock right;
    // Unclamped, xp would pass INT_MAX by 5 and hp would fall 5 below INT_MIN; the sum must stop
    // at the limit instead of wrapping.
    left.xp = INT_MAX - 5;
    right.xp = 10;
    left.hp = INT_MIN + 5;
    right.hp = -10;
    left += right;
    EXPECT_EQ(left.xp, INT_MAX);
    EXPECT_EQ(left.hp, INT_MIN);
}

TEST(StatBlock, HealthRatioIsHpOverMaxHp) {
    StatBlock block;
    block.hp = 30;
    block.maxHp = 40;
    EXPECT_DOUBLE_EQ(block.healthRatio(), 0.75);
    block.maxHp = 0;  // a monster made from a cut-off record
    // With hp still 30, a plain division by zero would not give 0, so this case needs its own
    // answer.
    EXPECT_DOUBLE_EQ(block.healthRatio(), 0.0);
}

struct CutCase {
    std::string text;
    std::string expectedName;
};

class StatBlockNames : public ::testing::TestWithParam<CutCase> {};

TEST_P(StatBlockNames, NamesAreCutToFourteenCharacters) {
    StatBlock block;
    block.setName(GetParam().text.c_str());
    EXPECT_EQ(std::string(block.name), GetParam().expectedName);
}

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << (c.text.size() > 40 ? casenames::of("a text of", c.text.size(), "characters") : casenames::of(c.text));
}

// Fourteen characters fit whole, the fifteenth is dropped, and 400 are cut just the same.
INSTANTIATE_TEST_SUITE_P(Lengths, StatBlockNames,
                         ::testing::Values(CutCase{"", ""}, CutCase{"Caspar", "Caspar"},
                                           CutCase{"Fourteen chars", "Fourteen chars"},
                                           CutCase{"Fifteen letters", "Fifteen letter"},
                                           CutCase{std::string(400, 'x'), std::string(14, 'x')}));

TEST(StatBlock, SpritePathsAreCutTo152Characters) {
    StatBlock block;
    const std::string exact(152, 'p');
    block.setSpriteFile(exact.c_str());
    EXPECT_EQ(std::string(block.spriteFile), exact);
    // 159 characters keep their first 152. The null path after it must clear the old text, not
    // leave it.
    block.setSpriteFile((exact + "overrun").c_str());
    EXPECT_EQ(std::string(block.spriteFile), exact);
    block.setSpriteFile(nullptr);
    EXPECT_STREQ(block.spriteFile, "");
}

}  // namespace

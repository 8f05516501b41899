/*
 * Exercises a single Character: loading saved values, wearing gear, holding shortcuts, computing
 * effective and previewed statistics, and drawing. The base numbers live in the member's
 * StatBlock, while effectiveStats and previewStats return separate blocks with gear or a candidate
 * item worked in, so many tests check both the result and that the base stayed put. Items are
 * owned by the tests through unique_ptr and the member's slots hold plain pointers to them. The
 * fixtures build on CharacterTest, which also sets and restores the global game's state and
 * catalogue.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "PartyFixtures.h"
#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

using fixtures::makeItem;

// A 3 x 4 walking sheet of 24 x 32 frames in one colour, saved where the test can load it.
std::string writeSheet() {
    // The process id keeps test processes running side by side from overwriting each other's
    // sheet.
    const std::string path = ::testing::TempDir() + "party_character_sheet_" + std::to_string(getpid()) + ".bmp";
    BITMAP* sheet = create_bitmap(72, 128);
    clear_to_color(sheet, pack(10, 120, 200));
    save_bitmap(path.c_str(), sheet, nullptr);
    destroy_bitmap(sheet);
    return path;
}

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        game.state = Walking;
    }
    void TearDown() override {
        // The catalogue holds plain pointers to items local to a test body, which are gone by now;
        // leaving them in would let a later lookup reach freed memory.
        game.items.clear();
        game.state = Title;
    }
    Character member;
};

// These defaults are relied on further down: tests that never set clutch expect 20.
TEST_F(CharacterTest, AFreshCharacterNeedsTenExperience) {
    EXPECT_EQ(member.level(), 1);
    EXPECT_EQ(member.xp(), 0);
    EXPECT_EQ(member.xpNext(), 10);
    EXPECT_EQ(member.stats->clutch, 20);
    EXPECT_EQ(member.stats->hp, 0);
    EXPECT_EQ(member.stats->str, 0);
    EXPECT_EQ(member.weapon, nullptr);
    EXPECT_EQ(member.quickItem(0), nullptr);
    EXPECT_EQ(member.sprite.frame, nullptr);
}

TEST_F(CharacterTest, InitialiseStoresTheSavedValuesButNeverMdef) {
    const std::string sheet = writeSheet();
    // The numbers run hp, maxHp, mp, maxMp, str, def, mdef, luck, clutch, speed, level, xp,
    // xpNext. The 7 passed for mdef is dropped and the block keeps 0. Speed comes in as a
    // percentage, so 125 is stored as 1.25.
    member.initialise(sheet.c_str(), "Caspar", 35, 40, 12, 15, 9, 6, 7, 4, 18, 125, 3, 77, 90);
    const StatBlock& s = *member.stats;
    EXPECT_STREQ(s.name, "Caspar");
    EXPECT_EQ(std::string(s.spriteFile), sheet);
    EXPECT_EQ(s.hp, 35);
    EXPECT_EQ(s.maxHp, 40);
    EXPECT_EQ(s.mp, 12);
    EXPECT_EQ(s.maxMp, 15);
    EXPECT_EQ(s.str, 9);
    EXPECT_EQ(s.def, 6);
    EXPECT_EQ(s.mdef, 0);
    EXPECT_EQ(s.luck, 4);
    EXPECT_EQ(s.clutch, 18);
    EXPECT_FLOAT_EQ(s.speed, 1.25f);
    EXPECT_EQ(member.level(), 3);
    EXPECT_EQ(member.xp(), 77);
    EXPECT_EQ(member.xpNext(), 90);
    ASSERT_NE(member.sprite.frame, nullptr);
    EXPECT_EQ(member.sprite.frameWidth, 24);
    EXPECT_EQ(member.sprite.getFrameHeight(), 32);
    EXPECT_EQ(member.sprite.delay, 10);
    EXPECT_EQ(getpixel(member.sprite.frame, 5, 5), pack(10, 120, 200));
}

TEST_F(CharacterTest, InitialiseCutsAnOverLongName) {
    const std::string sheet = writeSheet();
    member.initialise(sheet.c_str(), "Balthasar the Magnificent", 1, 1, 0, 0, 0, 0, 0, 0, 20, 100,
                      1, 0, 10);
    // Fourteen characters are kept, and the fourteenth is the space after "the", so the cut does
    // not trim trailing blanks.
    EXPECT_STREQ(member.stats->name, "Balthasar the ");
}

struct DownCase {
    int hp;
    bool down;
    int hpAfter;
};

class CharacterDown : public ::testing::TestWithParam<DownCase> {};

TEST_P(CharacterDown, DownMeansNoHpAndZeroesNegativeHp) {
    Character member;
    member.stats->hp = GetParam().hp;
    // isDown writes as well as reads: it lifts a negative hp to 0. The call therefore has to come
    // before the hp check, which for -5 expects 0.
    EXPECT_EQ(member.isDown(), GetParam().down);
    EXPECT_EQ(member.stats->hp, GetParam().hpAfter);
}

void PrintTo(const DownCase& c, std::ostream* out) { *out << casenames::of("hp", c.hp); }

INSTANTIATE_TEST_SUITE_P(Hp, CharacterDown,
                         ::testing::Values(DownCase{5, false, 5}, DownCase{1, false, 1},
                                           DownCase{0, true, 0}, DownCase{-5, true, 0}));

TEST_F(CharacterTest, EachEquipmentKindGoesIntoItsOwnSlot) {
    auto sword = makeItem(20, Weapon, "Sword");
    auto mail = makeItem(21, Armour, "Mail");
    auto cap = makeItem(22, Helmet, "Cap");
    auto buckler = makeItem(23, Shield, "Buckler");
    auto ring = makeItem(24, Accessory, "Ring");
    // equipIntoSlot picks the slot from the item's kind alone, so the order of the five calls does
    // not matter.
    for (Item* item : {sword.get(), mail.get(), cap.get(), buckler.get(), ring.get()})
        member.equipIntoSlot(item);
    EXPECT_EQ(member.weapon, sword.get());
    EXPECT_EQ(member.armour, mail.get());
    EXPECT_EQ(member.helmet, cap.get());
    EXPECT_EQ(member.shield, buckler.get());
    EXPECT_EQ(member.accessory, ring.get());
    EXPECT_TRUE(member.isWearing(buckler.get()));
}

TEST_F(CharacterTest, PotionsGoldAndNullAreNeverWorn) {
    auto potion = makeItem(1, Consumable, "Herb");
    auto coins = makeItem(10, Gold, "Coins");
    // Kind 9 belongs to no slot, so equipping it must leave the member as it was, just like a
    // potion or coins.
    auto strange = makeItem(99, 9, "Strange");
    member.equipIntoSlot(potion.get());
    member.equipIntoSlot(coins.get());
    member.equipIntoSlot(strange.get());
    member.equipIntoSlot(nullptr);
    for (Item* slot : {member.weapon, member.armour, member.helmet, member.shield, member.accessory})
        EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(member.isWearing(potion.get()));
    // The empty slots are null too, so a bare pointer comparison would report null as worn.
    EXPECT_FALSE(member.isWearing(nullptr));
}

TEST_F(CharacterTest, EquipByIdFindsTheFirstCatalogueItem) {
    auto first = makeItem(40, Weapon, "Staff");
    auto second = makeItem(40, Weapon, "Other staff");
    // Both items share id 40; the lookup takes the earlier one in catalogue order. An unknown id
    // leaves the slot alone instead of emptying it.
    game.items = {first.get(), second.get()};
    member.equipById(40);
    EXPECT_EQ(member.weapon, first.get());
    member.equipById(41);  // no such item
    EXPECT_EQ(member.weapon, first.get());
}

// There are three shortcuts, 0 to 2. Setting one outside that range is ignored and reading one
// there gives null, so callers can pass an index without checking it first.
TEST_F(CharacterTest, QuickItemsIgnoreBadIndexes) {
    auto herb = makeItem(1, Consumable, "Herb");
    member.setQuickItem(2, herb.get());
    member.setQuickItem(3, herb.get());
    member.setQuickItem(-1, herb.get());
    EXPECT_EQ(member.quickItem(2), herb.get());
    EXPECT_EQ(member.quickItem(3), nullptr);
    EXPECT_EQ(member.quickItem(-1), nullptr);
    EXPECT_EQ(member.quickItem(0), nullptr);
}

// One item may sit in several shortcuts at once, so clearing goes by item and must not stop at the
// first match.
TEST_F(CharacterTest, ClearQuickItemEmptiesEveryShortcutHoldingIt) {
    auto herb = makeItem(1, Consumable, "Herb");
    auto tonic = makeItem(2, Consumable, "Tonic");
    member.setQuickItem(0, herb.get());
    member.setQuickItem(1, tonic.get());
    member.setQuickItem(2, herb.get());
    member.clearQuickItem(herb.get());
    EXPECT_EQ(member.quickItem(0), nullptr);
    EXPECT_EQ(member.quickItem(1), tonic.get());
    EXPECT_EQ(member.quickItem(2), nullptr);
}

// Adds a member wearing a sword (+4 str) and a helmet (+2 def) over a base of 10 str and 5 def.
// The better sword stays unworn so that previews have something to swap in.
class CharacterStats : public CharacterTest {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base one has to be called by hand
        // or the input and game state are not reset.
        CharacterTest::SetUp();
        member.stats->str = 10;
        member.stats->def = 5;
        member.stats->level = 4;
        sword->bonuses->str = 4;
        sword->bonuses->clutch = 5;
        helmet->bonuses->def = 2;
        betterSword->bonuses->str = 9;
        member.equipIntoSlot(sword.get());
        member.equipIntoSlot(helmet.get());
    }
    std::unique_ptr<Item> sword = makeItem(20, Weapon, "Sword");
    std::unique_ptr<Item> helmet = makeItem(22, Helmet, "Helmet");
    std::unique_ptr<Item> betterSword = makeItem(25, Weapon, "Better sword");
};

TEST_F(CharacterStats, WornItemsRaiseEffectiveStatsButNotTheBase) {
    // The sum is 10 + 4 = 14 str and 5 + 2 = 7 def. Writing it back to the base would make the
    // bonus count again at the next call.
    const StatBlock shown = member.effectiveStats();
    EXPECT_EQ(shown.str, 14);
    EXPECT_EQ(shown.def, 7);
    EXPECT_EQ(member.stats->str, 10);
    EXPECT_EQ(member.stats->def, 5);
}

// The worn sword carries a clutch bonus of 5, yet the effective value stays at the base 20.
TEST_F(CharacterStats, ClutchOnEquipmentChangesNothing) {
    EXPECT_EQ(member.effectiveStats().clutch, 20);
    EXPECT_EQ(member.stats->clutch, 20);
}

TEST_F(CharacterStats, PreviewOfASecondSwordReplacesTheWornOne) {
    // For gear, the preview leaves out the item now in that slot before it adds the new one, and
    // does so without changing what is worn.
    const StatBlock preview = member.previewStats(betterSword.get());
    EXPECT_EQ(preview.str, 19);  // 10 + 9, not 10 + 4 + 9
    EXPECT_EQ(preview.def, 7);   // the helmet stays
    EXPECT_EQ(member.weapon, sword.get());
    EXPECT_EQ(member.stats->str, 10);
}

TEST_F(CharacterStats, PreviewOfTheWornSwordMatchesTheEffectiveStats) {
    EXPECT_EQ(member.previewStats(sword.get()).str, member.effectiveStats().str);
    // With no item to try, the preview falls back to what is worn now: 10 + 4.
    EXPECT_EQ(member.previewStats(nullptr).str, 14);
}

TEST_F(CharacterTest, ClearBattleStatesEndsRushWeakAndTheirBonus) {
    member.stats->hasteFlag = 1;
    member.stats->slowFlag = 1;
    member.stats->barBonus = 0.5f;
    member.stats->hitFlag = 1;
    // The haste and slow flags and the bar bonus are cleared together; hitFlag is not part of that
    // set and must survive the call.
    member.clearBattleStates();
    EXPECT_EQ(member.stats->hasteFlag, 0);
    EXPECT_EQ(member.stats->slowFlag, 0);
    EXPECT_EQ(member.stats->barBonus, 0.0f);
    EXPECT_EQ(member.stats->hitFlag, 1);
}

TEST_F(CharacterTest, PopUpSlotsStandOneSpriteHeightAndAGapApart) {
    const std::string sheet = writeSheet();
    // The sheet has to be loaded first, because the distance between pop-up slots uses the
    // sprite's frame height.
    member.initialise(sheet.c_str(), "Melchior", 10, 10, 0, 0, 1, 1, 0, 1, 20, 100, 1, 0, 10);
    member.sprite.x = 200;
    member.sprite.y = 380;
    member.showPopUp(0, "Attack", colour::white, 50);
    member.showPopUp(1, "12", colour::red, 50);
    ASSERT_NE(member.effects.text[0], nullptr);
    ASSERT_NE(member.effects.text[1], nullptr);
    EXPECT_EQ(member.effects.text[0]->letters[0]->x, 200);
    EXPECT_EQ(member.effects.text[0]->letters[0]->y, 380);
    EXPECT_EQ(member.effects.text[1]->letters[0]->x, 200);
    // Slot 1 starts one 32-pixel frame and a 10-pixel gap below slot 0, here at y = 422.
    EXPECT_EQ(member.effects.text[1]->letters[0]->y, 380 + 32 + 10);
    EXPECT_EQ(member.effects.text[1]->textColour, colour::red);
}

// The pop-ups show only in battle; the sprite shows everywhere.
TEST_F(CharacterTest, DrawShowsPopUpsOnlyInBattle) {
    const std::string sheet = writeSheet();
    member.initialise(sheet.c_str(), "Melchior", 10, 10, 0, 0, 1, 1, 0, 1, 20, 100, 1, 0, 10);
    member.sprite.x = 100;
    member.sprite.y = 100;
    member.showPopUp(0, "WWWW", colour::white, 500);
    // The effects are advanced by hand so that the letters have begun to light up; drawn at once
    // they might still be black and look absent.
    for (int tick = 1; tick <= 40; ++tick) {
        tickCounter = tick;
        member.effects.update();
    }
    // Letters still brightening are grey, so any lit pixel counts.
    auto litPixelsAbove = [](BITMAP* canvas) {
        // The box covers x 100 to 107 and y 90 to 99. The sprite starts at y = 100, so its own
        // pixels cannot be counted as text.
        int count = 0;
        for (int y = 90; y < 100; ++y)
            for (int x = 100; x < 108; ++x)
                if (getpixel(canvas, x, y) != colour::black) ++count;
        return count;
    };
    BITMAP* canvas = create_bitmap(640, 480);
    // The same member and the same pop-up are drawn in both states on a freshly cleared canvas, so
    // game.state alone accounts for the difference.
    for (int state : {Walking, InBattle}) {
        clear_to_color(canvas, colour::black);
        game.state = state;
        member.draw(canvas);
        // This point lies inside the 24 x 32 frame placed at 100, 100, so it shows the sheet's
        // colour wherever the sprite is drawn.
        EXPECT_EQ(getpixel(canvas, 110, 110), pack(10, 120, 200)) << "state " << state;
        if (state == InBattle)
            EXPECT_GT(litPixelsAbove(canvas), 0);
        else
            EXPECT_EQ(litPixelsAbove(canvas), 0);
    }
    destroy_bitmap(canvas);
}

}  // namespace

namespace {

// Gear raises the maxima; the member keeps one pool of points. Previews and
// use never go past the maxima.
class PointsAndMaxima : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        member.stats->hp = 40;
        member.stats->maxHp = 70;
        member.stats->mp = 30;
        member.stats->maxMp = 30;
        // setBonus takes a column number: 0 is hp, 1 maxHp, 2 mp and 3 maxMp. Cloak and robe fill
        // both the points and the maximum column, which lets the tests tell the two apart on gear.
        cloak->setBonus(0, 10);
        cloak->setBonus(1, 10);
        robe->setBonus(2, 10);
        robe->setBonus(3, 10);
        herb->setBonus(0, 60);
        drink->setBonus(2, 20);
        tonic->setBonus(1, 10);
        tonic->setBonus(0, 10);
    }
    std::unique_ptr<Item> cloak = makeItem(83, Accessory, "Cloak");
    std::unique_ptr<Item> robe = makeItem(41, Armour, "Robe");
    std::unique_ptr<Item> herb = makeItem(1, Consumable, "Herb");
    std::unique_ptr<Item> drink = makeItem(4, Consumable, "Drink");
    std::unique_ptr<Item> tonic = makeItem(6, Consumable, "Tonic");
};

// The cloak's hp column and the robe's mp column are ignored while worn. The maxima rise to 70 +
// 10 and 30 + 10, but the points stay at 40 and 30.
TEST_F(PointsAndMaxima, GearRaisesTheMaximaButNotTheCurrentPoints) {
    member.equipIntoSlot(cloak.get());
    member.equipIntoSlot(robe.get());
    const StatBlock shown = member.effectiveStats();
    EXPECT_EQ(40, shown.hp);
    EXPECT_EQ(80, shown.maxHp);
    EXPECT_EQ(30, shown.mp);
    EXPECT_EQ(40, shown.maxMp);
    EXPECT_EQ(80, member.maxHp());
    EXPECT_EQ(70, member.stats->maxHp);  // the base block is what a save keeps
}

struct PreviewCase {
    const char* what;
    int hp, mp;  // before
    int itemIndex;  // 0 herb, 1 drink, 2 tonic
    int previewHp, previewMaxHp, previewMp;
};

class Preview : public PointsAndMaxima, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(Preview, ShowsWhatUsingWouldLeave) {
    const PreviewCase& c = GetParam();
    member.stats->hp = c.hp;
    member.stats->mp = c.mp;
    // The order here must match the itemIndex numbering of PreviewCase.
    Item* items[] = {herb.get(), drink.get(), tonic.get()};
    const StatBlock preview = member.previewStats(items[c.itemIndex]);
    EXPECT_EQ(c.previewHp, preview.hp) << c.what;
    EXPECT_EQ(c.previewMaxHp, preview.maxHp) << c.what;
    EXPECT_EQ(c.previewMp, preview.mp) << c.what;
    EXPECT_EQ(member.stats->level, preview.level) << c.what;
}

void PrintTo(const PreviewCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

// Points are added and then held at the maximum: 40 + 60 stops at 70, 5 + 60 gives 65, and 30 + 20
// MP stays 30. The tonic raises maxHp to 80 before the limit applies, so its own 10 hp fit on top
// of 70.
INSTANTIATE_TEST_SUITE_P(Items, Preview,
                         ::testing::Values(PreviewCase{"herb at 40/70 stops at 70", 40, 30, 0, 70, 70, 30},
                                           PreviewCase{"herb at 5/70", 5, 30, 0, 65, 70, 30},
                                           PreviewCase{"drink at full MP", 40, 30, 1, 40, 70, 30},
                                           PreviewCase{"drink at 5/30", 40, 5, 1, 40, 70, 25},
                                           PreviewCase{"tonic raises the maximum", 70, 30, 2, 80, 80, 30}));

TEST_F(PointsAndMaxima, UsingAnItemStopsAtTheMaxima) {
    Party party;
    Character* user = fixtures::makeMember("Caspar", 40, 70);
    user->stats->mp = 25;
    user->stats->maxMp = 30;
    party.addMember(user);
    // Both items go into the bag first, since Party::use does nothing for an item that is not
    // carried.
    party.add(herb.get());
    party.add(drink.get());
    party.use(user, herb.get());
    party.use(user, drink.get());
    EXPECT_EQ(70, user->stats->hp);
    EXPECT_EQ(30, user->stats->mp);
}

TEST_F(PointsAndMaxima, ChangingGearBringsPointsDownToTheNewMaximum) {
    Party party;
    // Starting at 80 of 70 is deliberate: the cloak put on next lifts the maximum to 80, so the
    // member is exactly full.
    Character* user = fixtures::makeMember("Caspar", 80, 70);
    user->equipIntoSlot(cloak.get());
    party.addMember(user);
    auto ring = makeItem(82, Accessory, "Ring");
    party.add(ring.get());
    // The ring takes the cloak's accessory slot and has no bonus, so the maximum falls back to 70
    // and the 10 points above it are lost.
    party.equip(user, ring.get());
    EXPECT_EQ(70, user->stats->hp);
}

struct GainCase {
    const char* what;
    int hp, mp, itemIndex;
    bool gains;
};

class WouldGain : public PointsAndMaxima, public ::testing::WithParamInterface<GainCase> {};

TEST_P(WouldGain, OnlyWhenSomethingWouldChange) {
    const GainCase& c = GetParam();
    member.stats->hp = c.hp;
    member.stats->mp = c.mp;
    // The cloak stands fourth so that a case can ask about gear.
    Item* items[] = {herb.get(), drink.get(), tonic.get(), cloak.get()};
    EXPECT_EQ(c.gains, member.wouldGainFrom(items[c.itemIndex])) << c.what;
}

void PrintTo(const GainCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

// Only the columns an item fills matter: a drink is no gain at full MP even when hp is low. A
// tonic still gains at full health because it raises the maximum, and hp 0 does not rule a herb
// out. Gear gives false even with points missing.
INSTANTIATE_TEST_SUITE_P(Items, WouldGain,
                         ::testing::Values(GainCase{"herb at full health", 70, 30, 0, false},
                                           GainCase{"herb when hurt", 69, 30, 0, true},
                                           GainCase{"herb on a fallen member", 0, 30, 0, true},
                                           GainCase{"drink at full MP but hurt", 10, 30, 1, false},
                                           GainCase{"drink with MP spent", 70, 29, 1, true},
                                           GainCase{"tonic at full health", 70, 30, 2, true},
                                           GainCase{"gear is never used", 10, 10, 3, false}));

}  // namespace

// Worn gear counts in battle as the status screen shows it: damage, block,
// the bar's speed, luck and the hit point maximum.
#include <cstdlib>
#include <functional>
#include <memory>

#include "BattleFixture.h"
#include "game/battle/TimeBar.h"
#include "game/data/Item.h"
#include "game/data/ItemKind.h"
#include "game/shell/Ticks.h"

namespace {

// Makes an item with a single bonus, so that a measured difference has one cause. The caller keeps
// ownership; the member's slots receive plain pointers. Column 4 gives id 904, for example.
std::unique_ptr<Item> gear(int kind, int column, int value) {
    auto item = std::make_unique<Item>();
    item->id = 900 + column;
    item->kind = kind;
    item->bonuses->setName("Gear");
    item->setBonus(column, value);
    return item;
}

// One member faces one monster whose 100000 hit points outlast the attacks. Gear is put on by
// writing the member's slots directly, after the battle has started, so the tests also show that
// worn bonuses are looked up during the battle.
class BattleGear : public BattleFixture {
protected:
    Character* member = nullptr;
    void SetUp() override {
        BattleFixture::SetUp();
        member = addMember("Caspar", 60, 60);
        member->stats->str = 10;
        member->stats->def = 3;
        addType(1, 100000);
        startBattle({1});
    }
    Monster* monster() { return battle->monsters[0]; }
};

// The same seeded draws with and without the gear: the difference is the gear.
TEST_F(BattleGear, AWornWeaponAddsItsStrengthToEveryAttack) {
    auto sword = gear(Weapon, 4, 7);
    // Puts back what an earlier strike may have changed (flags, counter, hit points) before
    // seeding, so that two calls with the same seed differ in the weapon alone.
    auto strike = [&](int seed, Item* weapon) {
        member->weapon = weapon;
        member->stats->slowFlag = member->stats->hasteFlag = 0;
        member->stats->battleCounter = 0;
        monster()->stats->hp = 100000;
        srand(seed);
        member->attack(monster());
        return 100000 - monster()->stats->hp;
    };
    for (int seed = 1; seed <= 50; ++seed) {
        int bare = strike(seed, nullptr);
        int armed = strike(seed, sword.get());
        // A bare strike without damage gives no base to add the 7 to, so such seeds are passed
        // over.
        if (bare > 0) {
            EXPECT_EQ(bare + 7, armed) << "seed " << seed;
        }
    }
}

TEST_F(BattleGear, WornArmourAddsItsDefenceToEveryBlock) {
    auto mail = gear(Armour, 5, 6);
    for (int seed = 1; seed <= 50; ++seed) {
        member->armour = nullptr;
        member->stats->hp = 60;
        srand(seed);
        member->takeBlow(40);
        int bare = 60 - member->stats->hp;
        member->armour = mail.get();
        member->stats->hp = 60;
        srand(seed);
        member->takeBlow(40);
        // The armour takes its 6 straight off the loss: a blow that costs 30 bare must cost 24 in
        // mail.
        EXPECT_EQ(bare - 6, 60 - member->stats->hp) << "seed " << seed;
    }
}

TEST_F(BattleGear, WornSpeedFillsTheBarFaster) {
    auto boots = gear(Accessory, 11, 50);  // SPEED +50: half a bar point a tick
    // Bare, ten ticks give 10 * 0.5 = 5. The boots add 50 / 100 = 0.5 a tick, so the same ten
    // ticks give 10.
    member->stats->speed = 0.5f;
    tick(10);
    float bare = member->stats->timeBar;
    member->stats->timeBar = 0.0f;
    member->accessory = boots.get();
    tick(10);
    EXPECT_FLOAT_EQ(5.0f, bare);
    EXPECT_FLOAT_EQ(10.0f, member->stats->timeBar);
}

TEST_F(BattleGear, WornMaximumHoldsHitPointsAboveTheBaseMaximum) {
    auto cloak = gear(Accessory, 1, 10);
    member->accessory = cloak.get();
    member->stats->hp = 70;
    tick();
    EXPECT_EQ(70, member->stats->hp);  // 60 + 10 worn
    member->stats->hp = 90;
    tick();
    EXPECT_EQ(70, member->stats->hp);
    // Taking the cloak off lowers the limit from 70 to 60, and the next tick cuts the hit points
    // down to it.
    member->accessory = nullptr;
    tick();
    EXPECT_EQ(60, member->stats->hp);
}

TEST_F(BattleGear, DefendHealsUpToTheWornMaximum) {
    auto cloak = gear(Accessory, 1, 140);  // max 200: heals up to 200 / 7
    member->accessory = cloak.get();
    member->stats->hp = 150;
    bool beyondBase = false;
    for (int seed = 1; seed <= 40; ++seed) {
        // Only 10 points are missing here while a heal can reach 200 / 7 = 28, so larger heals run
        // into the cap of 200.
        member->stats->hp = 190;
        srand(seed);
        member->defend();
        EXPECT_LE(member->stats->hp, 200);
        if (member->stats->hp > 60) beyondBase = true;
    }
    EXPECT_TRUE(beyondBase);
}

TEST_F(BattleGear, WornLuckDecidesTaunt) {
    auto charm = gear(Accessory, 8, 10);  // LUCK 10 always pushes the bars back
    member->accessory = charm.get();
    for (int seed = 1; seed <= 30; ++seed) {
        srand(seed);
        // The bar is set to 50 before each taunt, so a value of 0 or less must come from the taunt
        // itself.
        monster()->stats->timeBar = 50.0f;
        battle->tauntAll(member);
        EXPECT_LE(monster()->stats->timeBar, 0.0f) << "seed " << seed;
    }
}

TEST_F(BattleGear, LevelUpRefillsToTheWornMaxima) {
    auto amulet = gear(Accessory, 3, 20);
    member->accessory = amulet.get();
    member->stats->maxMp = 30;
    member->levelUp();
    // maxMp is read after levelUp(), so the sum holds whether or not the level raised the base
    // maximum.
    EXPECT_EQ(member->stats->maxMp + 20, member->stats->mp);
}

}  // namespace

namespace {

// The panel's lines with the worn maxima: drawing the expected text over the
// picture once more changes no pixel only if it is already there.
TEST_F(BattleGear, PanelShowsTheWornMaxima) {
    // The robe lifts the base maximum of 30 to 40, while the current 30 stays as it is.
    auto robe = gear(Armour, 3, 10);
    member->armour = robe.get();
    member->stats->mp = 30;
    member->stats->maxMp = 30;
    BITMAP* drawn = create_bitmap(640, 480);
    BITMAP* again = create_bitmap(640, 480);
    battle->draw(drawn);
    blit(drawn, again, 0, 0, 0, 0, 640, 480);
    const int textX = 320 - 90 + 5;  // one member: the panel is centred
    // The black shadow, one pixel right and down, goes first so that the white text covers it
    // where they overlap. The other order would change pixels even if the panel were right.
    textprintf_ex(again, font, textX + 1, 451, makecol(0, 0, 0), -1, "MP  30 / 40");
    textprintf_ex(again, font, textX, 450, makecol(255, 255, 255), -1, "MP  30 / 40");
    int differing = 0;
    // The compared area holds the whole line: 11 characters of 8 pixels are 88 wide, inside the
    // 120 columns checked.
    for (int y = 445; y < 462; ++y)
        for (int x = textX; x < textX + 120; ++x)
            if (getpixel(drawn, x, y) != getpixel(again, x, y)) ++differing;
    EXPECT_EQ(0, differing);
    destroy_bitmap(drawn);
    destroy_bitmap(again);
}

}  // namespace

/*
 * Trades in an open shop through simulated keys and checks gold, bags, lists and the shopkeeper's
 * words after each step. SetUp puts two goods on sale and ticks once, so a test starts at the
 * shop's buttons: B opens the buying list, S the selling list, and R or Q leaves a list for the
 * buttons again. The menu holds the mode, list, cursor and info box that these steps share, while
 * gold and copies belong to the party.
 */
#include "MenuFixture.h"
#include "game/world/MessageBox.h"

namespace {

using namespace menutest;

class Shop : public MenuFixture {
protected:
    Item* herb = nullptr;
    Item* sword = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        // Buying costs the full price, 100 and 25; selling pays half, rounded down, so 50 for the
        // herb and 12 for the sword.
        herb = item(1, Consumable, "Herb", 100);
        sword = item(20, Weapon, "Sword", 25, 1);
        // The position must be set before rememberLeader, because leaving the shop puts the leader
        // back where he was remembered.
        caspar->sprite.x = 64;
        caspar->sprite.y = 48;
        menu->shop.open({herb, sword}, "Welcome, travellers!");
        menu->rememberLeader();
        tick();
    }
};

TEST_F(Shop, OpensOnItsButtonsWithTheGreeting) {
    EXPECT_EQ(ShopMenu, menu->mode);
    EXPECT_TRUE(menu->shop.isOpen());
    EXPECT_TRUE(menu->showInfoBox);
    EXPECT_EQ("Welcome, travellers!", menu->infoBox->text);
    EXPECT_EQ(nullptr, menu->selectedItem);
}

TEST_F(Shop, BuyingWithExactlyEnoughGoldLeavesNothingAndASecondEnterDoesNothing) {
    party.gold = 100;
    press(KEY_B);
    ASSERT_EQ(BuyList, menu->mode);
    EXPECT_EQ((std::vector<Item*>{herb, sword}), menu->listItems);
    tick();
    EXPECT_EQ(herb, menu->selectedItem);
    press(KEY_ENTER);
    EXPECT_EQ(0, party.gold);
    EXPECT_EQ(1, party.count(herb));
    press(KEY_ENTER);
    EXPECT_EQ(0, party.gold);
    EXPECT_EQ(1, party.count(herb));
    EXPECT_EQ(2u, menu->listItems.size()) << "the stock never runs out";
}

// A tap lasts several ticks; it buys once. Every new press buys again.
TEST_F(Shop, EveryPressOfEnterBuysOnce) {
    party.gold = 1000;
    press(KEY_B);
    tick();
    // Each hold is one purchase however long it lasts, so the two take 1000 gold down to 800.
    for (int held : {9, 60}) {
        key[KEY_ENTER] = 1;
        ticks(held);
        key[KEY_ENTER] = 0;
        ticks(20);
    }
    EXPECT_EQ(2, party.count(herb));
    EXPECT_EQ(800, party.gold);
}

TEST_F(Shop, SellingKeepsTheLineUntilTheLastCopyGoes) {
    carry(herb, 3);
    carry(sword);
    press(KEY_S);
    ASSERT_EQ(SellList, menu->mode);
    EXPECT_EQ((std::vector<Item*>{herb, sword}), menu->listItems);
    tick();
    press(KEY_ENTER);
    EXPECT_EQ(50, party.gold);
    EXPECT_EQ(2, party.count(herb));
    EXPECT_EQ(2u, menu->listItems.size());
    press(KEY_DOWN);
    EXPECT_EQ(sword, menu->selectedItem);
    press(KEY_ENTER);
    EXPECT_EQ(62, party.gold);
    EXPECT_EQ(std::vector<Item*>{herb}, menu->listItems) << "the last sword's line goes at once";
    // The cursor stood on the second line, which is gone, so the selection moves to the one left.
    EXPECT_EQ(herb, menu->selectedItem);
}

TEST_F(Shop, LeavingTheListsThanksThePlayerAndLeavingTheShopReturnsToTheMap) {
    press(KEY_B);
    press(KEY_R);
    EXPECT_EQ(ShopMenu, menu->mode);
    EXPECT_EQ("Thank you for your time!", menu->infoBox->text);
    EXPECT_TRUE(menu->listItems.empty());
    EXPECT_EQ(InMenu, game.state) << "leaving the list does not leave the shop in the same tick";
    carry(herb);
    press(KEY_S);
    press(KEY_Q);
    EXPECT_EQ(ShopMenu, menu->mode);
    EXPECT_EQ("An excellent trade!", menu->infoBox->text);
    // Moves the leader off x = 64, so the check below can tell a restored position from one never
    // touched.
    caspar->sprite.x = 380;
    press(KEY_Q);
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_FALSE(menu->shop.isOpen());
    EXPECT_TRUE(menu->shop.stock().empty());
    EXPECT_EQ(nullptr, menu->selectedItem) << "the next visit to the menu previews nothing";
    EXPECT_FALSE(menu->showInfoBox);
    EXPECT_EQ("", menu->infoBox->text);
    EXPECT_EQ(64, caspar->sprite.x);
    EXPECT_EQ(48, caspar->sprite.y);
}

// The shopkeeper answers each Enter: what was bought (and, for gear, where
// to put it on), or that the gold does not reach.
TEST_F(Shop, EveryPurchaseIsAnswered) {
    // Gold is set anew for each case: 150 covers the herb at 100 or the sword at 25, while 20 is
    // short of the sword's 25. The last case buys nothing, so the final counts stay at one each.
    struct Case {
        int gold;
        bool secondEntry;
        const char* said;
    } cases[] = {{150, false, "Bought Herb."},
                 {150, true, "Bought Sword. Wear it from the menu's Equip."},
                 {20, true, "Not enough gold."}};
    for (const Case& c : cases) {
        party.gold = c.gold;
        press(KEY_B);
        tick();
        if (c.secondEntry) press(KEY_DOWN);
        press(KEY_ENTER);
        tick();
        EXPECT_EQ(c.said, menu->infoBox->text) << c.said;
        press(KEY_R);
        ASSERT_EQ(ShopMenu, menu->mode);
        ticks(20);
    }
    EXPECT_EQ(1, party.count(herb));
    EXPECT_EQ(1, party.count(sword));
}

TEST_F(Shop, AShopWithNoGoodsSellsNothing) {
    // Opening again replaces the goods from SetUp with none, so the buying list has no line for
    // Enter to act on.
    menu->shop.open({}, "Nothing today.");
    party.gold = 500;
    press(KEY_B);
    press(KEY_ENTER);
    EXPECT_EQ(500, party.gold);
    EXPECT_EQ(0, menu->cursor);
    EXPECT_EQ("", menu->infoBox->text);
}


// Gear that beats what a member wears is offered to him at once: Y puts it
// on (his old piece goes to the bag), N or R keeps it in the bag. Until the
// question is answered, Enter buys nothing more and the cursor stays.
TEST_F(Shop, BoughtGearIsOfferedToTheMemberItServesBest) {
    Item* spear = item(22, Weapon, "Spear", 10, 2);  // Melchior's alone
    spear->bonuses->str = 5;
    menu->shop.open({herb, spear}, "Spears!");
    tick();
    const struct {
        int answerKey;
        bool worn;
        const char* said;
    } cases[] = {{KEY_Y, true, "Melchior wears the Spear now."},
                 {KEY_N, false, "The Spear goes in the bag."},
                 {KEY_R, false, "The Spear goes in the bag."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Without this the spear worn after the Y round would leave nothing to improve, and the
        // next round would get no offer.
        melchior->weapon = nullptr;
        party.gold = 100;
        press(KEY_B);
        tick();
        press(KEY_DOWN);
        press(KEY_ENTER);
        tick();
        EXPECT_EQ("Bought Spear. Give it to Melchior now? Y/N", menu->infoBox->text);
        // Enter, Up and a long wait all try to get past the question; 100 gold less one spear at
        // 10 must stay at 90.
        press(KEY_ENTER);
        press(KEY_UP);
        ticks(200);
        EXPECT_EQ(90, party.gold) << "one spear bought, no more";
        EXPECT_EQ("Bought Spear. Give it to Melchior now? Y/N", menu->infoBox->text) << "the question waits";
        press(c.answerKey);
        tick();
        EXPECT_EQ(c.said, menu->infoBox->text);
        EXPECT_EQ(c.worn ? spear : nullptr, melchior->weapon);
        EXPECT_EQ(BuyList, menu->mode) << "the answer does not leave the list";
        press(KEY_R);
        ASSERT_EQ(ShopMenu, menu->mode);
        ticks(20);
    }
}

}  // namespace

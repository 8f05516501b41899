/*
 * Tests the bag and purse of a Party of three: adding, counting, using, buying, selling and
 * equipping items. The bag keeps three lists, for consumables, weapons and armour pieces, and a
 * stack is simply the same Item pointer entered several times. The fixture owns the items, while
 * the lists, slots and shortcuts hold plain pointers to them. Equipping through the Party moves
 * items between bag and member, whereas equipIntoSlot on a member leaves the bag untouched, and
 * several tests use that to set up worn gear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PartyFixtures.h"
#include "game/shell/Game.h"
#include "support/CaseNames.h"

namespace {

using fixtures::addThreeMembers;
using fixtures::makeItem;

class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        // The members have to exist before the three shorthand pointers below can be taken from
        // the list.
        addThreeMembers(party);
        potion->bonuses->hp = 25;
        caspar = party.members[0];
        melchior = party.members[1];
        balthasar = party.members[2];
    }
    void TearDown() override { game.items.clear(); }

    // Adds the same pointer repeatedly, which makes one stack of the given size.
    void carry(Item* item, int times) {
        for (int i = 0; i < times; ++i) party.add(item);
    }
    // Puts the same four objects on every member directly. Nothing passes through the bag, so the
    // worn items count towards capacity without appearing in any list.
    void wearEverywhere(Item* a, Item* b, Item* c, Item* d) {
        for (Character* member : party.members)
            for (Item* item : {a, b, c, d}) member->equipIntoSlot(item);
    }

    Party party;
    Character* caspar = nullptr;
    Character* melchior = nullptr;
    Character* balthasar = nullptr;
    std::unique_ptr<Item> potion = makeItem(1, Consumable, "Herb", 10);
    std::unique_ptr<Item> ether = makeItem(4, Consumable, "Ether", 30);
    std::unique_ptr<Item> sword = makeItem(20, Weapon, "Sword", 101);
    std::unique_ptr<Item> mail = makeItem(21, Armour, "Mail", 60);
    std::unique_ptr<Item> cap = makeItem(22, Helmet, "Cap", 5);
    std::unique_ptr<Item> cap2 = makeItem(23, Helmet, "Iron cap", 40);
    std::unique_ptr<Item> buckler = makeItem(24, Shield, "Buckler", 30);
    std::unique_ptr<Item> ring = makeItem(25, Accessory, "Ring", 80);
};

struct CapacityCase {
    int carried;
    bool full;
};

class ItemCapacity : public Inventory, public ::testing::WithParamInterface<CapacityCase> {};

// Three members give room for 3 * 6 = 18 consumables. The case with 25 shows that add does not
// refuse beyond that limit and that the check still reports full.
TEST_P(ItemCapacity, ConsumablesHoldSixPerMember) {
    carry(potion.get(), GetParam().carried);
    EXPECT_EQ(party.itemsFull(), GetParam().full);
}

void PrintTo(const CapacityCase& c, std::ostream* out) { *out << casenames::of("carrying", c.carried); }

INSTANTIATE_TEST_SUITE_P(Counts, ItemCapacity,
                         ::testing::Values(CapacityCase{0, false}, CapacityCase{17, false},
                                           CapacityCase{18, true}, CapacityCase{25, true}));

class EquipmentCapacity : public Inventory, public ::testing::WithParamInterface<CapacityCase> {};

// Every member wears four items (12 in all); the carried weapons fill the rest.
TEST_P(EquipmentCapacity, WornItemsCountAgainstFivePerMember) {
    wearEverywhere(mail.get(), cap.get(), buckler.get(), ring.get());
    carry(sword.get(), GetParam().carried);
    EXPECT_EQ(party.equipmentFull(), GetParam().full);
}

// The limit is 3 * 5 = 15 and twelve places are worn, so two swords make 14 with room left and the
// third fills the bag.
INSTANTIATE_TEST_SUITE_P(Counts, EquipmentCapacity,
                         ::testing::Values(CapacityCase{0, false}, CapacityCase{2, false},
                                           CapacityCase{3, true}, CapacityCase{4, true}));

TEST_F(Inventory, AddSortsItemsIntoTheirLists) {
    for (Item* item : {potion.get(), sword.get(), mail.get(), cap.get(), buckler.get(), ring.get()})
        party.add(item);
    EXPECT_EQ(party.consumables, std::vector<Item*>({potion.get()}));
    EXPECT_EQ(party.weapons, std::vector<Item*>({sword.get()}));
    EXPECT_EQ(party.armourPieces,
              std::vector<Item*>({mail.get(), cap.get(), buckler.get(), ring.get()}));
    // An item of a kind with no list, like a null pointer, is dropped silently, so the total stays
    // at the six added before.
    auto odd = makeItem(99, 7, "Odd");
    party.add(odd.get());
    party.add(nullptr);
    EXPECT_EQ(party.consumables.size() + party.weapons.size() + party.armourPieces.size(), 6u);
}

TEST_F(Inventory, GoldPickupsPayOnlyWithTheGoldFlag) {
    auto pouch = makeItem(10, Gold, "Pouch");
    // Index 100 marks the item as gold and carries the amount, 30. The unmarked item pays nothing
    // although its price is 500, so the price is never what a pickup is worth.
    pouch->setBonus(100, 30);
    auto unmarked = makeItem(11, Gold, "Unmarked", 500);
    party.add(pouch.get());
    party.add(unmarked.get());
    EXPECT_EQ(party.gold, 30);
    EXPECT_TRUE(party.consumables.empty());
    EXPECT_TRUE(party.weapons.empty());
    EXPECT_TRUE(party.armourPieces.empty());
}

TEST_F(Inventory, AddByIdUsesTheCatalogue) {
    game.items = {potion.get(), sword.get()};
    party.addById(20);
    // Id 77 is not in the catalogue, so nothing is added.
    party.addById(77);
    EXPECT_EQ(party.weapons, std::vector<Item*>({sword.get()}));
    EXPECT_EQ(party.count(potion.get()), 0);
}

TEST_F(Inventory, CountCoversEveryListButNotWornCopies) {
    carry(potion.get(), 4);
    carry(sword.get(), 2);
    caspar->equipIntoSlot(sword.get());
    EXPECT_EQ(party.count(potion.get()), 4);
    // The worn sword is not counted: the result is 2, not 3.
    EXPECT_EQ(party.count(sword.get()), 2);
    EXPECT_EQ(party.count(ether.get()), 0);
    EXPECT_EQ(party.count(nullptr), 0);
}

TEST_F(Inventory, UsingAPotionHealsWithoutRaisingTheLevel) {
    carry(potion.get(), 4);
    caspar->stats->hp = 30;
    caspar->stats->level = 3;
    party.use(caspar, potion.get());
    EXPECT_EQ(party.count(potion.get()), 3);
    EXPECT_EQ(caspar->stats->hp, 55);
    EXPECT_EQ(caspar->level(), 3);
    // This spends the remaining copies, so the level is also checked after the stack has run out.
    for (int i = 0; i < 3; ++i) party.use(caspar, potion.get());
    EXPECT_EQ(caspar->level(), 3);
}

TEST_F(Inventory, UseStopsAtTheMaximaAndKeepsEveryOtherColumn) {
    potion->bonuses->maxHp = 5;
    potion->bonuses->mp = 7;
    potion->bonuses->clutch = 3;
    carry(potion.get(), 1);
    caspar->stats->hp = 90;
    caspar->stats->maxHp = 100;
    caspar->stats->maxMp = 10;
    party.use(caspar, potion.get());
    // The maximum is raised first, 100 + 5 = 105, and the healing is held to that new value. In
    // the other order hp would stop at 100.
    EXPECT_EQ(caspar->stats->hp, 105);  // 90 + 25 stops at the raised maximum
    EXPECT_EQ(caspar->stats->maxHp, 105);
    EXPECT_EQ(caspar->stats->mp, 7);
    // The clutch bonus of 3 on the potion has no effect when it is used.
    EXPECT_EQ(caspar->stats->clutch, 20);
}

// A shortcut stays while a copy is left and goes when the count reaches zero. The sweep covers the
// whole party, not just the user: Melchior drinks, yet the shortcuts of Caspar and Balthasar are
// emptied. Those for other items stay.
TEST_F(Inventory, UsingTheLastCopyEmptiesEveryMembersShortcut) {
    carry(potion.get(), 2);
    caspar->setQuickItem(0, potion.get());
    balthasar->setQuickItem(2, potion.get());
    melchior->setQuickItem(1, ether.get());
    party.use(melchior, potion.get());
    EXPECT_EQ(caspar->quickItem(0), potion.get());  // one copy is left
    party.use(melchior, potion.get());
    EXPECT_EQ(caspar->quickItem(0), nullptr);
    EXPECT_EQ(balthasar->quickItem(2), nullptr);
    EXPECT_EQ(melchior->quickItem(1), ether.get());
}

TEST_F(Inventory, UsingAnItemNotCarriedDoesNothing) {
    caspar->stats->hp = 30;
    caspar->setQuickItem(0, potion.get());
    party.use(caspar, potion.get());
    party.use(caspar, nullptr);
    EXPECT_EQ(caspar->stats->hp, 30);
    // The call ends before the shortcut sweep, so a shortcut survives even though the count is
    // zero.
    EXPECT_EQ(caspar->quickItem(0), potion.get());
}

struct SellCase {
    int price;
    int goldGained;
};

class Selling : public Inventory, public ::testing::WithParamInterface<SellCase> {};

TEST_P(Selling, SellingPaysHalfThePriceTruncated) {
    auto blade = makeItem(30, Weapon, "Blade", GetParam().price);
    carry(blade.get(), 2);
    party.gold = 100;
    party.sell(blade.get());
    EXPECT_EQ(party.gold, 100 + GetParam().goldGained);
    EXPECT_EQ(party.count(blade.get()), 1);
}

void PrintTo(const SellCase& c, std::ostream* out) { *out << casenames::of("price", c.price); }

// Integer division drops the odd coin: 101 pays 50, 5 pays 2, and an item priced 1 is sold for
// nothing but still leaves the bag.
INSTANTIATE_TEST_SUITE_P(Prices, Selling,
                         ::testing::Values(SellCase{101, 50}, SellCase{5, 2}, SellCase{1, 0},
                                           SellCase{0, 0}, SellCase{200, 100}));

TEST_F(Inventory, SellingSomethingNotCarriedChangesNothing) {
    carry(potion.get(), 1);
    party.gold = 7;
    party.sell(sword.get());
    party.sell(nullptr);
    EXPECT_EQ(party.gold, 7);
    EXPECT_EQ(party.count(potion.get()), 1);
}

TEST_F(Inventory, SellingTakesTheLastEntryAndKeepsTheOrder) {
    for (Item* item : {cap.get(), mail.get(), cap.get(), ring.get()}) party.add(item);
    party.sell(cap.get());
    // Of the two caps at positions 0 and 2 the later one goes, and the rest keep their order.
    EXPECT_EQ(party.armourPieces, std::vector<Item*>({cap.get(), mail.get(), ring.get()}));
}

// Using, selling or equipping one copy of a stack leaves every stack where
// the menus list it, so the same keys pick the same item next time.
TEST_F(Inventory, StacksKeepTheirPlaceWhenOneCopyGoes) {
    // Lambdas without captures convert to plain function pointers, which lets three different
    // Party calls share one table and one set of checks.
    struct Case {
        const char* what;
        void (*act)(Party&, Character*, Item*);
    } cases[] = {
        {"use", [](Party& p, Character* c, Item* i) { p.use(c, i); }},
        {"sell", [](Party& p, Character*, Item* i) { p.sell(i); }},
        {"equip", [](Party& p, Character* c, Item* i) { p.equip(c, i); }},
    };
    for (const Case& c : cases) {
        // A new Party for each action keeps one case's leftovers out of the next.
        Party bag;
        addThreeMembers(bag);
        const bool gear = std::string(c.what) == "equip";
        Item* first = gear ? cap.get() : potion.get();
        Item* second = gear ? mail.get() : ether.get();
        // The bag holds first, second, first. Removing the last copy leaves first, second and the
        // menu order holds; removing the earlier one would leave second, first and swap the two
        // rows.
        for (Item* item : {first, second, first}) bag.add(item);
        const std::vector<Item*> before = gear ? bag.distinctEquipment() : bag.distinctConsumables();
        c.act(bag, bag.members[0], first);
        EXPECT_EQ(1, bag.count(first)) << c.what;
        EXPECT_EQ(before, gear ? bag.distinctEquipment() : bag.distinctConsumables()) << c.what;
    }
}

struct BuyCase {
    int gold;
    bool bought;
};

class Buying : public Inventory, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Buying, BuyingNeedsThePriceInGold) {
    party.gold = GetParam().gold;
    party.buy(sword.get());  // price 101
    EXPECT_EQ(party.count(sword.get()), GetParam().bought ? 1 : 0);
    EXPECT_EQ(party.gold, GetParam().bought ? GetParam().gold - 101 : GetParam().gold);
}

void PrintTo(const BuyCase& c, std::ostream* out) { *out << casenames::of("gold", c.gold); }

// A price met exactly is enough, so 101 gold buys the sword and leaves 0. Negative gold buys
// nothing and is left as it is.
INSTANTIATE_TEST_SUITE_P(Gold, Buying,
                         ::testing::Values(BuyCase{100, false}, BuyCase{101, true},
                                           BuyCase{500, true}, BuyCase{-5, false}));

// 18 potions already fill the bag, yet buy adds a nineteenth and takes 10 gold. The caller has to
// ask itemsFull first if the limit is to hold.
TEST_F(Inventory, BuyingIgnoresCapacity) {
    carry(potion.get(), 18);
    party.gold = 50;
    party.buy(potion.get());
    EXPECT_EQ(party.count(potion.get()), 19);
    EXPECT_EQ(party.gold, 40);
}

TEST_F(Inventory, EquippingIntoAnEmptySlotTakesTheItemOutOfTheBag) {
    carry(cap.get(), 1);
    // Null here means that no item was displaced.
    EXPECT_EQ(party.equip(caspar, cap.get()), nullptr);
    EXPECT_EQ(caspar->helmet, cap.get());
    EXPECT_TRUE(party.armourPieces.empty());
}

TEST_F(Inventory, EquippingASecondHelmetPutsTheFirstBack) {
    carry(cap.get(), 1);
    carry(cap2.get(), 1);
    party.equip(caspar, cap.get());
    // The return value is the displaced item, which equip has already put back in the bag; a
    // caller that adds it again would duplicate it.
    EXPECT_EQ(party.equip(caspar, cap2.get()), cap.get());
    EXPECT_EQ(caspar->helmet, cap2.get());
    EXPECT_EQ(party.armourPieces, std::vector<Item*>({cap.get()}));
}

TEST_F(Inventory, SwappingWeaponsReturnsTheOldOneToTheWeapons) {
    auto club = makeItem(26, Weapon, "Club");
    carry(sword.get(), 1);
    carry(club.get(), 1);
    party.equip(melchior, sword.get());
    EXPECT_EQ(party.equip(melchior, club.get()), sword.get());
    // The returned item is filed by its kind, so an old weapon lands among the weapons and not
    // with the armour.
    EXPECT_EQ(party.weapons, std::vector<Item*>({sword.get()}));
    EXPECT_TRUE(party.armourPieces.empty());
}

TEST_F(Inventory, EquippingAnItemNotCarriedReturnsItAndChangesNothing) {
    carry(cap.get(), 1);
    caspar->equipIntoSlot(cap.get());
    // Getting the same item back is how the caller learns that nothing was equipped. With null the
    // refusal looks like a successful equip into an empty slot.
    EXPECT_EQ(party.equip(caspar, cap2.get()), cap2.get());
    EXPECT_EQ(caspar->helmet, cap.get());
    EXPECT_EQ(party.armourPieces, std::vector<Item*>({cap.get()}));
    EXPECT_EQ(party.equip(caspar, nullptr), nullptr);
}

TEST_F(Inventory, DistinctConsumablesListEachItemOnceInFirstOrder) {
    for (Item* item : {ether.get(), potion.get(), ether.get(), potion.get()}) party.add(item);
    // The order is that of first appearance, so ether leads although a potion comes before its
    // second copy.
    EXPECT_EQ(party.distinctConsumables(), std::vector<Item*>({ether.get(), potion.get()}));
}

TEST_F(Inventory, DistinctEquipmentListsWeaponsThenArmour) {
    // The lists are walked one after the other, so the sword comes before the cap even though the
    // cap was added first.
    for (Item* item : {cap.get(), sword.get(), cap.get(), mail.get(), sword.get()}) party.add(item);
    EXPECT_EQ(party.distinctEquipment(),
              std::vector<Item*>({sword.get(), cap.get(), mail.get()}));
}

// A carried item disappears from the list once all three members wear it, since no one is left to
// put it on. With two wearers it still shows, and the copy in the bag itself is not removed.
TEST_F(Inventory, DistinctEquipmentHidesASwordEveryMemberWears) {
    carry(sword.get(), 1);
    carry(mail.get(), 1);
    caspar->equipIntoSlot(sword.get());
    melchior->equipIntoSlot(sword.get());
    EXPECT_EQ(party.distinctEquipment(), std::vector<Item*>({sword.get(), mail.get()}));
    balthasar->equipIntoSlot(sword.get());
    EXPECT_EQ(party.distinctEquipment(), std::vector<Item*>({mail.get()}));
}

// With nobody to equip, the list is empty even though a sword is carried.
TEST(InventoryWithoutMembers, DistinctEquipmentIsEmpty) {
    Party party;
    auto sword = makeItem(20, Weapon, "Sword");
    party.add(sword.get());
    EXPECT_TRUE(party.distinctEquipment().empty());
}

}  // namespace

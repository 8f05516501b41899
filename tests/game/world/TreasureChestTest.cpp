/*
 * Opens treasure chests for a test party and checks what the player is told, what the party
 * receives and whether the chest counts as opened. The tests build chests on the story folder's
 * map and mostly read the outcome from the shared message box, the chest's sprite column (0
 * closed, 1 open) and the list of opened ids. Box, item list and opened ids live in the global
 * game object, so the fixture sets them up before a test and empties them after it. An opened id
 * stays listed until the test ends, so a chest that should still give something needs an id of its
 * own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Item.h"
#include "game/world/MessageBox.h"
#include "game/data/ItemKind.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/party/Sprite.h"
#include "game/world/TreasureChest.h"
#include "game/party/PartyFixtures.h"
#include "support/HeadlessAllegro.h"
#include "support/StoryFolder.h"
#include "support/CaseNames.h"

namespace {

class TreasureChestTest : public ::testing::Test {
protected:
    StoryFolder folder;
    // The shared message box, the game's as in play.
    MessageBox& box = *(game.messageBox = std::make_unique<MessageBox>());
    std::vector<std::unique_ptr<Item>> catalogue;
    Item* herb = nullptr;
    Item* sword = nullptr;
    Item* purse = nullptr;
    Party party;

    void SetUp() override {
        fixtures::addThreeMembers(party);
        headless::resetInput();
        game.openedChests.clear();
        herb = addItem(1, Consumable, "Herb");
        sword = addItem(20, Weapon, "Sword");
        // For gold the price is the amount one piece gives: 30 for one, 60 for two.
        purse = addItem(10, Gold, "Gold", 30);
        purse->goldFlag = true;
    }
    // Runs before the fixture's members are destroyed, so game.items drops its raw pointers while
    // catalogue still owns the items. After the reset, box refers to a destroyed object and must
    // not be used.
    void TearDown() override {
        game.items.clear();
        game.openedChests.clear();
        game.messageBox.reset();
    }

    // The returned pointer stays valid as catalogue grows, since the vector moves its unique_ptrs
    // and not the items.
    Item* addItem(int id, int kind, const char* name, int price = 0) {
        catalogue.push_back(fixtures::makeItem(id, kind, name, price));
        game.items.push_back(catalogue.back().get());
        return catalogue.back().get();
    }

    bool remembered(int chestId) const {
        for (int id : game.openedChests)
            if (id == chestId) return true;
        return false;
    }
};

TEST_F(TreasureChestTest, StandsOnItsTileAndShowsWhetherItWasOpenedBefore) {
    TreasureChest closed(folder.map(), 7, 3, 5, 1, 1);
    // Tile 3, 5 at 16 pixels a tile gives 48, 80.
    EXPECT_EQ(48, closed.x);
    EXPECT_EQ(80, closed.y);
    EXPECT_EQ(0, closed.sprite->column);

    // The id has to be listed before the second chest is built, as its picture is checked without
    // opening it.
    game.openedChests.push_back(7);
    TreasureChest again(folder.map(), 7, 3, 5, 1, 1);
    EXPECT_EQ(1, again.sprite->column);
}

// herbsAfter includes the herbs carried beforehand, so the gold case with 18 carried still expects
// 18. A quantity of 0 gives one piece.
struct GiftCase {
    int itemId, quantity, consumablesCarried;
    const char* text;
    int herbsAfter, goldAfter;
};

class ChestGift : public TreasureChestTest, public ::testing::WithParamInterface<GiftCase> {};

// A chest gives the pieces it names, as far as there is room, and says so.
TEST_P(ChestGift, GivesTheNamedQuantityAndSaysItInEnglish) {
    const GiftCase& c = GetParam();
    addItem(6, Consumable, "Amber Tonic");
    addItem(3, Consumable, "Star Elixir");
    for (int i = 0; i < c.consumablesCarried; ++i) party.add(herb);
    TreasureChest chest(folder.map(), 1, 2, 2, c.itemId, c.quantity);
    ASSERT_NE(nullptr, chest.open(&party, 300, 200));
    EXPECT_EQ("Treasure!", box.title);
    EXPECT_EQ(c.text, box.text);
    EXPECT_EQ(c.herbsAfter, party.count(herb));
    EXPECT_EQ(c.goldAfter, party.gold);
    EXPECT_EQ(colour::darkGreen, box.frameColour);
    EXPECT_NE(0, box.centred);
    EXPECT_EQ(1, chest.sprite->column);
    // Holds for a partial gift too: when only two of five herbs fit, the chest is still marked as
    // opened.
    EXPECT_TRUE(remembered(1));
}

void PrintTo(const GiftCase& c, std::ostream* out) {
    *out << casenames::of("item", c.itemId, "times", c.quantity, "with", c.consumablesCarried, "carried");
}

INSTANTIATE_TEST_SUITE_P(
    Quantities, ChestGift,
    ::testing::Values(GiftCase{1, 0, 0, "You got a Herb!", 1, 0}, GiftCase{1, 1, 0, "You got a Herb!", 1, 0},
                      GiftCase{1, 2, 0, "You got 2 Herbs!", 2, 0}, GiftCase{1, 5, 0, "You got 5 Herbs!", 5, 0},
                      GiftCase{6, 1, 0, "You got an Amber Tonic!", 0, 0},
                      GiftCase{3, 3, 0, "You got 3 Star Elixirs!", 0, 0},
                      GiftCase{10, 1, 0, "You got 30 gold!", 0, 30}, GiftCase{10, 2, 18, "You got 60 gold!", 18, 60},
                      // 16 of 18 places taken: two fit, the rest stays behind
                      GiftCase{1, 5, 16, "You got 2 Herbs!\\nNo room for 3 more.", 18, 0}));

TEST_F(TreasureChestTest, BoxOpensCentredOnTheGivenPoint) {
    TreasureChest chest(folder.map(), 1, 2, 2, 1, 1);
    chest.open(&party, 300, 150);
    // The box is 200 wide, so centring on x 300 puts its left edge at 300 - 100 = 200. Around x 10
    // the edge would be at -90, which is clamped to 0.
    EXPECT_EQ(200, box.targetLeft);
    EXPECT_EQ(100, box.targetTop);
    EXPECT_EQ(200, box.targetWidth);

    // Near the screen's corner the box is clamped onto the screen.
    box = MessageBox();
    // Id 1 is already listed as opened, so this chest needs another.
    TreasureChest corner(folder.map(), 2, 0, 0, 1, 1);
    corner.open(&party, 10, 0);
    EXPECT_EQ(0, box.targetLeft);
    EXPECT_EQ(0, box.targetTop);
}

TEST_F(TreasureChestTest, SecondOpeningSaysItIsEmptyAndGivesNothing) {
    TreasureChest chest(folder.map(), 4, 2, 2, 1, 1);
    ASSERT_EQ(herb, chest.open(&party, 300, 200));
    // Assigning resets the box in place, so box and game.messageBox still mean the same object and
    // no old text can satisfy the checks below.
    box = MessageBox();
    EXPECT_EQ(nullptr, chest.open(&party, 300, 200));
    EXPECT_FALSE(box.isClosed());
    EXPECT_EQ("The chest is empty.", box.text);
    EXPECT_EQ(1, party.count(herb));
    EXPECT_EQ(1u, game.openedChests.size());
}

TEST_F(TreasureChestTest, FullListRefusesItsKindAndTheChestStaysClosed) {
    struct Case {
        int itemId;
        bool itemsFull, equipmentFull;
        const char* refusal;  // null: the chest opens
    };
    const Case cases[] = {
        {1, true, false, "Your ITEM inventory is full!"},
        {20, false, true, "Your EQUIPMENT inventory is full!"},
        {20, true, false, nullptr},  // a weapon does not care about full item lists
        {1, false, true, nullptr},
        {10, true, true, nullptr},   // gold is never refused
    };
    // Each row gets its own chest id, because every row ends with its chest remembered and a
    // repeated id would be found empty.
    int chestId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(chestId);
        box = MessageBox();
        Party packed;
        fixtures::addThreeMembers(packed);
        // 18 herbs fill the item list and 15 swords the equipment list; the two limits are
        // separate.
        if (c.itemsFull)
            for (int i = 0; i < 18; ++i) packed.add(herb);
        if (c.equipmentFull)
            for (int i = 0; i < 15; ++i) packed.add(sword);
        TreasureChest chest(folder.map(), chestId, 2, 2, c.itemId, 1);
        Item* given = chest.open(&packed, 300, 200);
        if (c.refusal) {
            EXPECT_EQ(nullptr, given);
            EXPECT_EQ("Sorry!", box.title);
            EXPECT_EQ(c.refusal, box.text);
            EXPECT_EQ(colour::darkBlue, box.frameColour);
            EXPECT_EQ(0, chest.sprite->column);
            EXPECT_FALSE(remembered(chestId));
            // Once there is room the same chest gives its item.
            EXPECT_NE(nullptr, chest.open(&party, 300, 200));
            EXPECT_TRUE(remembered(chestId));
        } else {
            EXPECT_NE(nullptr, given);
            EXPECT_EQ(c.itemId, given->id);
            EXPECT_EQ("Treasure!", box.title);
        }
        ++chestId;
    }
}

TEST_F(TreasureChestTest, TwoChestsWithOneIdAreOpenedTogether) {
    TreasureChest first(folder.map(), 30, 2, 2, 1, 1);
    TreasureChest second(folder.map(), 30, 8, 9, 20, 1);
    ASSERT_EQ(herb, first.open(&party, 300, 200));
    box = MessageBox();
    EXPECT_EQ(nullptr, second.open(&party, 300, 200));
    EXPECT_EQ("The chest is empty.", box.text);
    // The second chest was built while id 30 was unlisted, so it is the failed opening that turns
    // its picture.
    EXPECT_EQ(1, second.sprite->column) << "it is shown open as it says";
    EXPECT_EQ(0, party.count(sword));
    TreasureChest rebuilt(folder.map(), 30, 8, 9, 20, 1);  // as when the area is entered again
    EXPECT_EQ(1, rebuilt.sprite->column);
}

TEST_F(TreasureChestTest, ItemMissingFromTheCatalogueClosesTheBox) {
    TreasureChest chest(folder.map(), 40, 2, 2, 999, 1);
    EXPECT_EQ(nullptr, chest.open(&party, 300, 200));
    EXPECT_TRUE(box.isClosed());
    EXPECT_EQ(0, chest.sprite->column);
    EXPECT_FALSE(remembered(40));
}

TEST_F(TreasureChestTest, ChestNotRememberedGivesEveryTimeAndLeavesTheListAlone) {
    TreasureChest gift(folder.map(), -1, 20, 15, 1, 2);
    gift.remembered = false;
    game.openedChests.push_back(-1);  // even an id on the list does not stop a gift
    for (int i = 0; i < 3; ++i) {
        box = MessageBox();
        // Three openings give six herbs in all, well under the 18 places, so the text stays the
        // same each time.
        EXPECT_EQ(herb, gift.open(&party, 320, 190));
        EXPECT_EQ("You got 2 Herbs!", box.text);
    }
    EXPECT_EQ(1u, game.openedChests.size());
}

}  // namespace

/*
 * Checks how bestWearerOf picks the member who gains most from a piece of gear, and how gearScore
 * turns bonuses into one number. A gain is the new piece's score less that of the piece worn in
 * the same slot.
 */
#include <gtest/gtest.h>

#include "PartyFixtures.h"
#include "game/party/BestWearer.h"

namespace {

using fixtures::addThreeMembers;
using fixtures::makeItem;

std::unique_ptr<Item> gear(int id, int kind, int str, int def = 0, int maxHp = 0) {
    auto item = makeItem(id, kind, "Gear", 10);
    // The mask has one bit per member: 1 for Caspar, 2 for Melchior, 4 for Balthasar, so 7 lets
    // all three wear it.
    item->usableBy = 7;
    item->bonuses->str = str;
    item->bonuses->def = def;
    item->bonuses->maxHp = maxHp;
    return item;
}

TEST(BestWearer, TheMemberWhomTheGearBeatsTheOldByMost) {
    Party party;
    addThreeMembers(party);
    auto oldSword = gear(20, Weapon, 10);
    auto bow = gear(21, Weapon, 4);
    auto axe = gear(22, Weapon, 12);
    party.members[0]->weapon = oldSword.get();  // gains 2 from the axe
    party.members[1]->weapon = bow.get();       // gains 8
    // Balthasar bare-handed gains 12.
    EXPECT_EQ(party.members[2], bestWearerOf(party, *axe));
    auto helmet = gear(30, Helmet, 0, 3, 10);  // 3 + 10/4 = 5 for everyone: the first
    EXPECT_EQ(party.members[0], bestWearerOf(party, *helmet));
    helmet->usableBy = 2 | 4;  // not for Caspar
    EXPECT_EQ(party.members[1], bestWearerOf(party, *helmet));
    axe->usableBy = 1 | 2;  // not for Balthasar: Melchior gains most of the others
    EXPECT_EQ(party.members[1], bestWearerOf(party, *axe));
}

TEST(BestWearer, NobodyWhenItBeatsNothingOrIsNoGear) {
    Party party;
    addThreeMembers(party);
    auto sword = gear(20, Weapon, 10);
    for (Character* member : party.members) member->weapon = sword.get();
    auto weaker = gear(21, Weapon, 6);
    EXPECT_EQ(nullptr, bestWearerOf(party, *weaker));
    // A gain of 0 is not enough; the gear must score above the worn piece.
    EXPECT_EQ(nullptr, bestWearerOf(party, *sword)) << "the same sword gains nothing";
    auto herb = makeItem(1, Consumable, "Herb", 10);
    // A large bonus shows that the item's kind rules it out, not a low score.
    herb->bonuses->maxHp = 50;
    EXPECT_EQ(nullptr, bestWearerOf(party, *herb));
}

TEST(BestWearer, TheScoreCountsFightingStatisticsPointsAndSpeed) {
    auto ring = makeItem(40, Accessory, "Ring", 10);
    ring->bonuses->luck = 2;
    ring->bonuses->mdef = 1;
    ring->bonuses->maxMp = 10;
    ring->bonuses->speed = 0.03f;
    // Integer division applies: 4 + 0 + 1 + 6 = 11, so a single point of mdef adds nothing.
    EXPECT_EQ(2 * 2 + 1 / 2 + 10 / 10 + 6, gearScore(ring.get()));
    EXPECT_EQ(0, gearScore(nullptr));
}

}  // namespace

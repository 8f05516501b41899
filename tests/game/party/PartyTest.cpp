/*
 * Checks the rules of a party: which member an index gives, how gold and experience add up, and
 * who leads when the leader is down. The tables of cases run one test body over rows of numbers,
 * on a party of three made by the fixtures. The leader tests also read the global game state and
 * fade direction, because finding nobody on their feet changes both. Those globals outlive a test,
 * so the leader fixture sets them before each test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PartyFixtures.h"
#include "game/shell/Game.h"
#include "support/CaseNames.h"

namespace {

using fixtures::addThreeMembers;
using fixtures::makeMember;

// With no members there is no first one to fall back on, so even index 0 gives null.
TEST(Party, StartsEmpty) {
    Party party;
    EXPECT_EQ(party.memberCount(), 0);
    EXPECT_EQ(party.leader, nullptr);
    EXPECT_EQ(party.memberAt(0), nullptr);
    EXPECT_EQ(party.gold, 0);
    EXPECT_EQ(party.lastWalkTick, 0);
}

// An index asked for, and the member it gives.
struct IndexCase {
    int index;
    int member;
};

void PrintTo(const IndexCase& c, std::ostream* out) { *out << casenames::of("index", c.index); }

class PartyMemberAt : public ::testing::TestWithParam<IndexCase> {};

// Lookup and leader choice share one rule: in a party of three, index 3 or -1 gives member 0
// rather than null or the old leader.
TEST_P(PartyMemberAt, ABadIndexGivesTheFirstMember) {
    Party party;
    addThreeMembers(party);
    const auto [index, expected] = GetParam();
    EXPECT_EQ(party.memberAt(index), party.members[expected]);
    party.setLeaderByIndex(index);
    EXPECT_EQ(party.leader, party.members[expected]);
    EXPECT_EQ(party.leaderIndex(), expected);
}

INSTANTIATE_TEST_SUITE_P(Indexes, PartyMemberAt,
                         ::testing::Values(IndexCase{0, 0}, IndexCase{2, 2},
                                           IndexCase{1, 1}, IndexCase{3, 0},
                                           IndexCase{-1, 0}, IndexCase{1000, 0}));

TEST(Party, GoldMayGoNegative) {
    Party party;
    party.addGold(20);
    party.addGold(-50);
    EXPECT_EQ(party.gold, -30);
}

struct ShareCase {
    std::vector<int> hp;
    int amount;
    std::vector<int> xpAfter;
    std::vector<int> hpAfter;
};

class PartyShareXp : public ::testing::TestWithParam<ShareCase> {};

// Of 100 among three, each gets 33 and the odd 1 goes to nobody. Sharing also lifts a negative hp
// to 0, so -5 reads 0 afterwards.
TEST_P(PartyShareXp, OnlyMembersStandingShareAndTheRemainderIsLost) {
    const ShareCase& c = GetParam();
    Party party;
    addThreeMembers(party, c.hp[0], c.hp[1], c.hp[2]);
    party.shareXp(c.amount);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(party.members[i]->xp(), c.xpAfter[i]) << "member " << i;
        EXPECT_EQ(party.members[i]->stats->hp, c.hpAfter[i]) << "member " << i;
    }
}

void PrintTo(const ShareCase& c, std::ostream* out) {
    std::string hp;
    for (int each : c.hp) hp += (hp.empty() ? "" : " and ") + std::to_string(each);
    *out << casenames::of("hp", hp, "share", c.amount);
}

// The last two rows are the edges: a lone survivor takes all 7, and with nobody standing the
// amount is dropped.
INSTANTIATE_TEST_SUITE_P(
    Amounts, PartyShareXp,
    ::testing::Values(ShareCase{{10, 10, 10}, 100, {33, 33, 33}, {10, 10, 10}},
                      ShareCase{{10, 0, 10}, 100, {50, 0, 50}, {10, 0, 10}},
                      ShareCase{{10, -5, 10}, 100, {50, 0, 50}, {10, 0, 10}},
                      ShareCase{{-3, -5, 7}, 7, {0, 0, 7}, {0, 0, 7}},
                      ShareCase{{0, -5, 0}, 100, {0, 0, 0}, {0, 0, 0}}));

class PartyLeader : public ::testing::Test {
protected:
    void SetUp() override {
        game.state = InBattle;
        game.fadeDirection = Hold;
    }
    void TearDown() override {
        game.state = Title;
        game.fadeDirection = Hold;
    }
    Party party;
};

TEST_F(PartyLeader, AStandingLeaderStays) {
    addThreeMembers(party, 5, 5, 5);
    party.setLeaderByIndex(1);
    EXPECT_TRUE(party.replaceDownLeader());
    EXPECT_EQ(party.leader, party.members[1]);
    EXPECT_EQ(game.state, InBattle);
}

// Hp of 0 counts as down just as -4 does, so the search passes member 1 and stops at member 2.
TEST_F(PartyLeader, ADownLeaderIsReplacedByTheFirstMemberStanding) {
    addThreeMembers(party, -4, 0, 5);
    party.setLeaderByIndex(0);
    EXPECT_TRUE(party.replaceDownLeader());
    EXPECT_EQ(party.leader, party.members[2]);
    EXPECT_EQ(party.members[0]->stats->hp, 0);
    EXPECT_EQ(game.state, InBattle);
    EXPECT_EQ(game.fadeDirection, Hold);
}

TEST_F(PartyLeader, NobodyStandingFadesIntoPartyDead) {
    addThreeMembers(party, 0, -2, 0);
    EXPECT_FALSE(party.replaceDownLeader());
    EXPECT_EQ(game.state, PartyDead);
    EXPECT_EQ(game.fadeDirection, FadeOut);
}

// False is still the answer, but a game over already fading in must keep its state and its fade.
TEST_F(PartyLeader, GameOverIsNotRestarted) {
    addThreeMembers(party, 0, 0, 0);
    game.state = GameOver;
    game.fadeDirection = FadeIn;
    EXPECT_FALSE(party.replaceDownLeader());
    EXPECT_EQ(game.state, GameOver);
    EXPECT_EQ(game.fadeDirection, FadeIn);
}

// An empty party also answers false, yet it is not a defeat: the battle state stays.
TEST_F(PartyLeader, AnEmptyPartyChangesNoState) {
    EXPECT_FALSE(party.replaceDownLeader());
    EXPECT_EQ(game.state, InBattle);
}

}  // namespace

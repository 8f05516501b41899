/*
 * Follows a battle from its making to its end: which monsters a group yields, how the beaten ones
 * leave, who shares the reward, what a fallen member changes, and what is put back when the battle
 * is destroyed. Tests mostly set hit points, alpha or bars directly and then count ticks, since
 * startBattle has stilled everything else. The positions in battle->group run parallel to
 * battle->monsters and must lose the same entry whenever a monster is skipped or removed, while
 * group.monsterIds keeps the ids as they were given.
 */
#include <cstdlib>
#include <cstring>

#include "BattleFixture.h"
#include "game/battle/BattleStart.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"

namespace {

// Ids of the monsters actually made, in battle order; group.monsterIds can hold more or fewer.
std::vector<int> idsOf(const Battle& battle) {
    std::vector<int> ids;
    for (const Monster* monster : battle.monsters) ids.push_back(monster->id);
    return ids;
}

// Two types share id 3, so each 3 in the group makes two monsters: {3, 3, 7} becomes 3, 3, 3, 3,
// 7. The hit points 10, 30, 10, 30, 20 tell which type each one came from.
TEST_F(BattleFixture, EveryMatchingTypeMakesAMonsterInGroupOrder) {
    addMember("Caspar", 50, 50);
    MonsterType* a = addType(3, 10);
    MonsterType* b = addType(7, 20);
    MonsterType* c = addType(3, 30);
    a->stats->xp = 1;
    a->stats->price = 10;
    b->stats->xp = 2;
    b->stats->price = 20;
    c->stats->xp = 4;
    c->stats->price = 40;
    startBattle({3, 3, 7}, {100, 200, 300});
    EXPECT_EQ((std::vector<int>{3, 3, 3, 3, 7}), idsOf(*battle));
    EXPECT_EQ((std::vector<int>{10, 30, 10, 30, 20}),
              (std::vector<int>{battle->monsters[0]->stats->maxHp, battle->monsters[1]->stats->maxHp,
                                battle->monsters[2]->stats->maxHp, battle->monsters[3]->stats->maxHp,
                                battle->monsters[4]->stats->maxHp}));
    // Rewards add up over the monsters made, not over the ids in the group: 12 experience and 120
    // gold here.
    EXPECT_EQ(1 + 4 + 1 + 4 + 2, battle->xpReward);
    EXPECT_EQ(10 + 40 + 10 + 40 + 20, battle->gpReward);
    // Both monsters made from one entry take its x, so 100 and 200 appear twice and the lists stay
    // equally long.
    EXPECT_EQ((std::vector<int>{100, 100, 200, 200, 300}), battle->group.monsterX);
    EXPECT_EQ(battle->monsters.size(), battle->group.monsterY.size());
    EXPECT_EQ((std::vector<int>{3, 3, 7}), battle->group.monsterIds);
}

TEST_F(BattleFixture, MonstersAreFreshCopiesWithRandomBarsAndAnger) {
    addMember("Caspar", 50, 50);
    MonsterType* type = addType(1, 10);
    MonsterGroup group = makeGroup(std::vector<int>(40, 1));
    // Built without startBattle, which would overwrite the random bars this test looks at. Forty
    // monsters make it practically impossible for all bars or all angers to come out the same by
    // chance.
    game.battle = std::make_unique<Battle>(group);
    battle = game.battle.get();
    bool barsDiffer = false, angerDiffers = false;
    for (Monster* monster : battle->monsters) {
        EXPECT_NE(type->stats, monster->stats);
        EXPECT_NE(type->image, monster->image);
        EXPECT_EQ(type->image->w, monster->image->w);
        EXPECT_EQ(255, monster->alpha);
        EXPECT_GE(monster->stats->timeBar, 0.0f);
        EXPECT_LT(monster->stats->timeBar, 80.0f);
        EXPECT_GE(monster->stats->battleCounter, 0);
        EXPECT_LT(monster->stats->battleCounter, 40);
        if (monster->stats->timeBar != battle->monsters[0]->stats->timeBar) barsDiffer = true;
        if (monster->stats->battleCounter != battle->monsters[0]->stats->battleCounter) angerDiffers = true;
    }
    EXPECT_TRUE(barsDiffer);
    EXPECT_TRUE(angerDiffers);
    // Wounding a monster must not reach its type, or the next battle would begin with a hurt one.
    battle->monsters[0]->stats->hp = 1;
    EXPECT_EQ(10, type->stats->hp);
}

TEST_F(BattleFixture, MissingIdShowsTheMessageAndIsSkipped) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    testing::internal::CaptureStdout();
    // The unknown 99 takes its x of 200 with it; if only the monster were dropped, the third entry
    // would stand at 200 instead of 300.
    startBattle({1, 99, 1}, {100, 200, 300});
    // The message may still sit in the stdio buffer, so it is pushed out before the captured text
    // is read.
    fflush(stdout);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, output.find("A monster did not have an ID in the global listing..."));
    EXPECT_EQ(2u, battle->monsters.size());
    EXPECT_EQ((std::vector<int>{100, 300}), battle->group.monsterX);
}

TEST_F(BattleFixture, GroupWithoutAnyKnownMonsterGoesStraightToAnEmptyRewardBox) {
    addMember("Caspar", 50, 50);
    testing::internal::CaptureStdout();
    startBattle({99});
    fflush(stdout);
    std::string output = testing::internal::GetCapturedStdout();
    size_t first = output.find("A monster did not have an ID");
    ASSERT_NE(std::string::npos, first);
    // The search starts one character after the first match, so only a second message can be
    // found.
    EXPECT_EQ(std::string::npos, output.find("A monster did not have an ID", first + 1)) << "shown once";
    // With no monster to wait for, a single tick reaches the victory.
    tick();
    EXPECT_EQ(Victory, battle->phase);
    EXPECT_EQ(0, battle->xpReward);
    EXPECT_EQ(0, battle->gpReward);
    holdKey(KEY_ENTER);
    tick();
    EXPECT_TRUE(battle->isFinished());
}

TEST_F(BattleFixture, BeatenMonsterFadesAndIsRemovedWithItsPosition) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    addType(2, 10);
    addType(3, 10);
    startBattle({1, 2, 3}, {100, 250, 400});
    Monster* first = battle->monsters[0];
    Monster* third = battle->monsters[2];
    // The middle one falls, so a removal from the wrong place would show in a neighbour or in the
    // positions.
    battle->monsters[1]->stats->hp = 0;
    int ticks = 0;
    while (battle->monsters.size() == 3 && ticks < 200) {
        tick();
        ++ticks;
    }
    // From alpha 255 the fade takes about 85 ticks, roughly 3 a tick (255 / 3 = 85), with a little
    // room for the ticks at either end.
    EXPECT_GE(ticks, 85);
    EXPECT_LE(ticks, 88);
    ASSERT_EQ(2u, battle->monsters.size());
    EXPECT_EQ(first, battle->monsters[0]);
    EXPECT_EQ(third, battle->monsters[1]);
    EXPECT_EQ((std::vector<int>{100, 400}), battle->group.monsterX);
    EXPECT_EQ(2u, battle->group.monsterY.size());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), battle->group.monsterIds);
    EXPECT_EQ(Command, battle->phase);
}

// All three are beaten and fully faded at once, yet the count goes 3, 2, 1. The tick that takes
// the last one also brings the victory, so a group of n needs n ticks.
TEST_F(BattleFixture, AtMostOneMonsterLeavesPerTick) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1, 1, 1});
    for (Monster* monster : battle->monsters) {
        monster->stats->hp = 0;
        monster->alpha = 0;
    }
    tick();
    EXPECT_EQ(2u, battle->monsters.size());
    tick();
    EXPECT_EQ(1u, battle->monsters.size());
    EXPECT_EQ(Command, battle->phase);
    tick();
    EXPECT_EQ(Victory, battle->phase);
}

// One party and its outcome; both lists go by member index, and xpGained must have an entry for
// each one in hps.
struct ShareCase {
    std::vector<int> hps;
    std::vector<int> xpGained;
};

class VictoryShare : public BattleFixture, public ::testing::WithParamInterface<ShareCase> {};

// The monsters give 60 + 40 = 100 experience and 15 + 7 = 22 gold. Three standing members get 100
// / 3 = 33 each and the remainder is dropped; with one of three down, the other two get 50 and the
// fallen one 0. The gold is not divided: 100 + 22 = 122.
TEST_P(VictoryShare, StandingMembersShareTheExperienceAndThePartyGetsTheGold) {
    for (int hp : GetParam().hps) addMember("Member", hp, 100);
    MonsterType* a = addType(1, 10);
    MonsterType* b = addType(2, 10);
    a->stats->xp = 60;
    a->stats->price = 15;
    b->stats->xp = 40;
    b->stats->price = 7;
    party->gold = 100;
    startBattle({1, 2});
    for (Monster* monster : battle->monsters) {
        monster->stats->hp = 0;
        monster->alpha = 0;
    }
    tick(3);
    ASSERT_EQ(Victory, battle->phase);
    for (size_t i = 0; i < GetParam().hps.size(); ++i) {
        EXPECT_EQ(GetParam().xpGained[i], party->members[i]->stats->xp) << "member " << i;
    }
    EXPECT_EQ(122, party->gold);
    EXPECT_EQ(100, battle->xpReward);
    EXPECT_EQ(22, battle->gpReward);
    std::vector<Character*> standing;
    for (size_t i = 0; i < GetParam().hps.size(); ++i)
        if (GetParam().hps[i] > 0) standing.push_back(party->members[i]);
    EXPECT_EQ(standing, battle->rewardedMembers) << "the reward box lists who got a share";
    // The share is compared with the first member's gain, so every case needs its first member
    // standing.
    EXPECT_EQ(GetParam().xpGained[0], battle->xpShare);
    EXPECT_EQ(nullptr, battle->activeMember);
}

// GoogleTest picks this up to print the parameter; the hit points are joined, as in "50 and 0 and
// 50".
void PrintTo(const ShareCase& c, std::ostream* out) {
    std::string hp;
    for (int each : c.hps) hp += (hp.empty() ? "" : " and ") + std::to_string(each);
    *out << casenames::of("hp", hp);
}

INSTANTIATE_TEST_SUITE_P(Members, VictoryShare,
                         ::testing::Values(ShareCase{{50, 50, 50}, {33, 33, 33}}, ShareCase{{50, 0, 50}, {50, 0, 50}},
                                           ShareCase{{50}, {100}}));

TEST_F(BattleFixture, VictoryClearsWeakAndRushAndNobodyGetsTheMenuAfterwards) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1});
    member->stats->hasteFlag = 1;
    member->stats->barBonus = 0.5f;
    battle->monsters[0]->stats->hp = 0;
    battle->monsters[0]->alpha = 0;
    tick(2);
    ASSERT_EQ(Victory, battle->phase);
    EXPECT_EQ(0, member->stats->hasteFlag);
    // A full bar would normally open the menu; after the victory it must not, and without Enter
    // the reward box stays open.
    member->stats->timeBar = 100.0f;
    tick(5);
    EXPECT_EQ(nullptr, battle->activeMember);
    EXPECT_FALSE(battle->isFinished());
}

TEST_F(BattleFixture, DestructionPutsEveryMemberWhereTheLeaderStood) {
    Character* first = addMember("Caspar", 50, 50);
    Character* second = addMember("Melchior", 50, 50);
    // The leader is the second member, so code that simply took the first one's place would give 5
    // instead of 212.
    party->setLeaderByIndex(1);
    second->sprite.x = 212;
    second->sprite.y = 148;
    first->sprite.x = 5;
    addType(1, 10);
    startBattle({1});
    BITMAP* screen = create_bitmap(640, 480);
    // Drawing comes before the destruction on purpose: the leader's place has to be remembered
    // from before the sprites were moved.
    battle->draw(screen);
    EXPECT_NE(212, first->sprite.x) << "the battle screen moves the sprites to the panels";
    destroy_bitmap(screen);
    game.battle.reset();
    battle = nullptr;
    EXPECT_EQ(212, first->sprite.x);
    EXPECT_EQ(148, first->sprite.y);
    EXPECT_EQ(212, second->sprite.x);
    EXPECT_EQ(148, second->sprite.y);
}

TEST_F(BattleFixture, BeginBattleFadesOutAndRemembersTheState) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    MonsterGroup group = makeGroup({1});
    // A state other than Walking shows that the current one is recorded and not a fixed value.
    game.state = RunningSequence;
    game.fadeDirection = Hold;
    beginBattle(&group, "./data/music/boss.mid");
    ASSERT_NE(nullptr, game.battle);
    battle = game.battle.get();
    EXPECT_EQ(FadeOut, game.fadeDirection);
    EXPECT_EQ(RunningSequence, battle->returnState);
    EXPECT_EQ(BattleIntro, game.state);
    EXPECT_EQ(1u, battle->monsters.size());
}

// Areas 0 to 3 have their own entries; numbers outside that range, such as 4 and -1, get the
// desert picture.
TEST(BattleBackground, ChosenByArea) {
    EXPECT_STREQ("./data/images/valley.pcx", backgroundPathFor(0));
    EXPECT_STREQ("./data/images/cave.pcx", backgroundPathFor(1));
    EXPECT_STREQ("./data/images/desert.pcx", backgroundPathFor(2));
    EXPECT_STREQ("./data/images/saba.pcx", backgroundPathFor(3));
    EXPECT_STREQ("./data/images/desert.pcx", backgroundPathFor(4));
    EXPECT_STREQ("./data/images/desert.pcx", backgroundPathFor(-1));
}

TEST_F(BattleFixture, BackgroundIsLoadedFromTheAreasPicture) {
    addMember("Caspar", 50, 50);
    // Replaces the fixture's black cave with a colour of its own, so the pixel check can tell
    // which file was read. It has to be saved before startBattle, as the battle loads its
    // background while being built.
    BITMAP* cave = create_bitmap(64, 48);
    clear_to_color(cave, makecol(10, 200, 30));
    ASSERT_EQ(0, save_bitmap("data/images/cave.pcx", cave, nullptr));
    destroy_bitmap(cave);
    game.areaIndex = 1;
    // An empty group is enough, since the background does not depend on any monster.
    startBattle({});
    ASSERT_NE(nullptr, battle->background);
    EXPECT_EQ(64, battle->background->w);
    EXPECT_EQ(makecol(10, 200, 30), getpixel(battle->background, 5, 5));
}

// Both 0 and negative hit points count as down. While someone stands, the lead passes to a
// standing member; once nobody does, the next update ends the battle.
TEST_F(BattleFixture, DownLeaderIsReplacedAndAWipedPartyEndsInPartyDead) {
    Character* first = addMember("Caspar", 50, 50);
    Character* second = addMember("Melchior", 50, 50);
    addType(1, 1000);
    startBattle({1});
    game.state = InBattle;
    first->stats->hp = 0;
    tick();
    EXPECT_EQ(second, party->leader);
    second->stats->hp = -4;
    tick();
    EXPECT_EQ(PartyDead, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
}

TEST_F(BattleFixture, ActiveMemberStruckDownLeavesTheMenu) {
    Character* member = addMember("Caspar", 50, 50);
    // A second member keeps the party alive; otherwise the blow would wipe it and the menu would
    // not be what is tested.
    addMember("Melchior", 50, 50);
    addType(1, 1000);
    startBattle({1});
    ASSERT_NO_FATAL_FAILURE(openTargetChoice(member));
    member->stats->hp = 0;
    tick();
    EXPECT_EQ(nullptr, battle->activeMember);
    EXPECT_EQ(Command, battle->phase);
    // The target cursor goes back to 0 as well, so the next member does not begin with an old
    // choice.
    EXPECT_EQ(0, battle->menuTarget);
}

}  // namespace

/*
 * Runs battles tick by tick and checks how time bars fill, who gets the menu, what a held or fresh
 * key press does, and what a monster may do meanwhile. The bar and swoon tests set the shared
 * tickCounter themselves and call tickUpdate directly; the others start a battle and let tick()
 * drive it. There a member whose bar is set to 100 needs one tick to become activeMember before a
 * key can act for it. A held key stays down until releaseKeys, so a fresh press takes a release, a
 * tick and another holdKey.
 */
#include <cmath>

#include "BattleFixture.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"

namespace {

// ticksToFull counts the tick that reaches or passes 100. At speed 1.5, 66 ticks give 99 and the
// 67th would give 100.5, so this case also shows that the bar is cut back to 100.
struct BarCase {
    float speed;
    int ticksToFull;
};

class BarArithmetic : public BattleFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarArithmetic, FillsInTheExpectedNumberOfTicksAndStopsAtExactlyFull) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->speed = GetParam().speed;
    int ticks = 0;
    // The limit of 1000 ends the loop if the bar stops growing; the tick count then fails the
    // check instead of hanging the run.
    while (member->stats->timeBar < 100.0f && ticks < 1000) {
        // The counter must move before each update, because a second update at the same count adds
        // nothing to the bar.
        tickCounter += 1;
        member->tickUpdate();
        ++ticks;
    }
    EXPECT_EQ(GetParam().ticksToFull, ticks);
    EXPECT_EQ(100.0f, member->stats->timeBar);
    EXPECT_TRUE(member->isReady());
}

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as BarCase.
void PrintTo(const BarCase& c, std::ostream* out) { *out << casenames::of("speed", c.speed); }

INSTANTIATE_TEST_SUITE_P(Speeds, BarArithmetic, ::testing::Values(BarCase{1.0f, 100}, BarCase{1.5f, 67}));

TEST_F(BattleFixture, BarStepsOnlyOncePerTickAndNeverForADownMember) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->speed = 1.0f;
    tickCounter = 5;
    member->tickUpdate();
    // tickCounter is still 5, so this call must leave the bar at 1 rather than take it to 2.
    member->tickUpdate();
    EXPECT_EQ(1.0f, member->stats->timeBar);
    member->stats->hp = 0;
    // A new tick count rules out the once-per-tick rule as the reason the bar stands still; only
    // the lost hit points are left.
    tickCounter = 6;
    member->tickUpdate();
    EXPECT_EQ(1.0f, member->stats->timeBar);
    EXPECT_FALSE(member->isReady());
}

TEST_F(BattleFixture, NegativeBonusIsFlooredForMembersAndMonstersGetAtLeastATenth) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->speed = 1.0f;
    // Taken at face value, the bonus would halve the step to 0.5. The full step of 1 expected
    // below shows that a member's negative bonus counts as zero.
    member->stats->barBonus = -0.5f;
    tickCounter = 1;
    member->tickUpdate();
    EXPECT_EQ(1.0f, member->stats->timeBar);

    addType(1, 10);
    startBattle({1});
    Monster* monster = battle->monsters[0];
    // Starting from zero makes the final value exactly one step. Speed 0 with a bonus of -0.5
    // would give no progress at all, so the 0.1 comes from the monsters' lower limit.
    monster->stats->timeBar = 0.0f;
    monster->stats->speed = 0.0f;
    monster->stats->barBonus = -0.5f;
    tickCounter = 2;
    monster->tickUpdate();
    EXPECT_NEAR(0.1, monster->stats->timeBar, 1e-6);
}

TEST_F(BattleFixture, SwoonShowsOnlyWhenStruckDownWithinTenTicks) {
    Character* struck = addMember("Caspar", 5, 50);
    Character* quiet = addMember("Melchior", 5, 50);
    tickCounter = 100;
    // The blow lands at tick 100 and the update comes at 101, inside the ten ticks. The other
    // member loses its hit points by assignment, with no blow to remember, and so shows nothing.
    struck->takeBlow(1000);
    quiet->stats->hp = 0;
    tickCounter = 101;
    struck->tickUpdate();
    quiet->tickUpdate();
    EXPECT_EQ("Swoon!", popUpText(struck->effects, 1));
    EXPECT_EQ("", popUpText(quiet->effects, 1));
    EXPECT_EQ(0, struck->stats->hp);
}

TEST_F(BattleFixture, FirstReadyMemberGetsTheMenuAndArrowsHandItOnWithWrapping) {
    Character* first = addMember("Caspar", 50, 50);
    Character* middle = addMember("Melchior", 50, 50);
    Character* last = addMember("Balthasar", 50, 50);
    addType(1, 10);
    startBattle({1});
    first->stats->timeBar = 100.0f;
    // Only the first and last bars are filled here, so the arrows have to pass over the middle
    // member.
    last->stats->timeBar = 100.0f;
    tick();
    ASSERT_EQ(first, battle->activeMember);
    EXPECT_EQ(100, battle->menuTarget);

    holdKey(KEY_RIGHT);
    tick();
    EXPECT_EQ(last, battle->activeMember);
    releaseKeys();
    // The ticks with no key down separate the presses, so the next arrow counts as a new one and
    // not as the old one still held.
    tick(6);

    holdKey(KEY_RIGHT);
    tick();
    EXPECT_EQ(first, battle->activeMember) << "Right from the last member wraps to the first ready one";
    releaseKeys();
    tick(6);

    holdKey(KEY_LEFT);
    tick();
    EXPECT_EQ(last, battle->activeMember) << "Left from the first member wraps to the last ready one";
    EXPECT_NE(middle, battle->activeMember);
}

// A held a moment too long chooses Attack only; a new press of A (or Enter)
// strikes, even one made while the target list still waits out its delay.
TEST_F(BattleFixture, HeldAChoosesAttackAndANewPressStrikes) {
    Character* member = addMember("Caspar", 50, 50);
    member->stats->str = 10;
    addType(1, 1000);
    startBattle({1});
    member->stats->timeBar = 100.0f;
    tick();
    ASSERT_EQ(member, battle->activeMember);
    holdKey(KEY_A);
    tick();
    EXPECT_EQ(Target, battle->phase);
    EXPECT_EQ(AttackCommand, battle->pendingCommand);
    // With 9 ticks to about 150 ms, 30 ticks are half a second, far longer than an ordinary press.
    for (int i = 0; i < 30; ++i) {
        tick();
        ASSERT_EQ(Target, battle->phase) << "held A struck after " << i + 1 << " ticks";
    }
    releaseKeys();
    // The battle has to see one tick with the key up; without it the next holdKey would look like
    // the same long press.
    tick();
    holdKey(KEY_A);
    tick();
    EXPECT_EQ(Command, battle->phase);
    EXPECT_EQ(nullptr, battle->activeMember);
    EXPECT_EQ(0.0f, member->stats->timeBar);
    EXPECT_NE("", popUpText(battle->monsters[0]->effects, 1)) << "the monster was struck";
}

// A second press of A strikes the target chosen, at once: no delay swallows it.
TEST_F(BattleFixture, ASecondPressOfAStrikesTheChosenTarget) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    startBattle({1});
    // A failed ASSERT inside a helper returns only from that helper. This wrapper ends the test as
    // well, so nothing below runs without an open target choice.
    ASSERT_NO_FATAL_FAILURE(openTargetChoice(member));
    tick();
    holdKey(KEY_A);
    tick();
    releaseKeys();
    EXPECT_EQ(Command, battle->phase);
    EXPECT_EQ(nullptr, battle->activeMember);
    EXPECT_EQ(0.0f, member->stats->timeBar);
}

TEST_F(BattleFixture, EscapeInTargetSelectionCancelsWithoutSpendingTheTurn) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    startBattle({1});
    ASSERT_NO_FATAL_FAILURE(openTargetChoice(member, KEY_S));
    tick(10);
    holdKey(KEY_ESC);
    tick();
    EXPECT_EQ(Command, battle->phase);
    // Cancelling drops the chosen command but leaves the bar at 100 and the member active, so it
    // can pick another command straight away.
    EXPECT_EQ(NoCommand, battle->pendingCommand);
    EXPECT_EQ(member, battle->activeMember);
    EXPECT_EQ(100.0f, member->stats->timeBar);
    EXPECT_EQ(1000, battle->monsters[0]->stats->hp);
}

// Opening the item list spends nothing: the member keeps its full bar.
TEST_F(BattleFixture, ItemKeyOpensTheItemListAndKeepsTheTurn) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    startBattle({1});
    member->stats->timeBar = 100.0f;
    tick();
    holdKey(KEY_I);
    tick(20);
    EXPECT_EQ(member, battle->activeMember);
    EXPECT_EQ(ItemChoice, battle->phase);
    EXPECT_EQ(100.0f, member->stats->timeBar);
}

TEST_F(BattleFixture, MonsterStillAttacksWhileThePlayerChoosesATarget) {
    Character* member = addMember("Caspar", 500, 500);
    MonsterType* type = addType(1, 1000);
    type->stats->str = 100;
    startBattle({1});
    ASSERT_NO_FATAL_FAILURE(openTargetChoice(member));
    // A full bar lets the monster act on the next tick. Its blow must cost hit points without
    // closing the target choice.
    battle->monsters[0]->stats->timeBar = 100.0f;
    tick();
    EXPECT_LT(member->stats->hp, 500);
    EXPECT_EQ(Target, battle->phase);
}

struct TargetCase {
    std::vector<int> xs;  // screen x of each monster in list order
    int start;            // index of the target
    int key;
    int expected;         // index after the key
};

class TargetSelection : public BattleFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetSelection, MovesToTheNearestMonsterOnThatSideByScreenX) {
    const TargetCase& c = GetParam();
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    std::vector<int> ids(c.xs.size(), 1);
    startBattle(ids, c.xs);
    ASSERT_NO_FATAL_FAILURE(openTargetChoice(member));
    // The target is set directly, so the case starts from its own index whichever monster the
    // battle picked first.
    battle->target = battle->monsters[c.start];
    tick(10);
    holdKey(c.key);
    tick();
    EXPECT_EQ(battle->monsters[c.expected], battle->target);
    // A person's press lasts about 150 ms (9 ticks): still one step.
    tick(9);
    EXPECT_EQ(battle->monsters[c.expected], battle->target);
}

void PrintTo(const TargetCase& c, std::ostream* out) {
    std::string xs;
    for (int x : c.xs) xs += (xs.empty() ? "" : " and ") + std::to_string(x);
    *out << casenames::of("at", xs, "from", c.start, c.key == KEY_LEFT ? "left" : "right");
}

// Screen position decides, not list order. With xs 300, 100, 200, left from index 0 goes to x 200,
// which is index 2; left from index 1, already leftmost, stays put. With 200, 100, 200, right from
// index 1 meets two monsters at the same x and takes the earlier one, index 0.
INSTANTIATE_TEST_SUITE_P(
    Positions, TargetSelection,
    ::testing::Values(TargetCase{{100, 200, 300}, 2, KEY_LEFT, 1}, TargetCase{{300, 100, 200}, 0, KEY_LEFT, 2},
                      TargetCase{{300, 100, 200}, 1, KEY_LEFT, 1}, TargetCase{{300, 100, 200}, 1, KEY_RIGHT, 2},
                      TargetCase{{300, 100, 200}, 2, KEY_RIGHT, 0}, TargetCase{{200, 100, 200}, 1, KEY_RIGHT, 0}));

TEST_F(BattleFixture, TutorialHoldsEverythingUntilEnter) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    // This must be set before startBattle, since the battle is already in the Tutorial phase when
    // that call returns.
    game.tutorialPending = true;
    startBattle({1});
    EXPECT_EQ(Tutorial, battle->phase);
    EXPECT_EQ(128, battle->tutorialAlpha);
    member->stats->speed = 1.0f;
    battle->monsters[0]->stats->timeBar = 100.0f;
    // The monster's bar is full and the member has speed, so 30 ticks without a change show that
    // the tutorial holds both sides.
    tick(30);
    EXPECT_EQ(0.0f, member->stats->timeBar);
    EXPECT_EQ(1000, battle->monsters[0]->stats->hp);
    EXPECT_EQ(50, member->stats->hp);
    holdKey(KEY_ENTER);
    tick();
    EXPECT_FALSE(game.tutorialPending);
    EXPECT_EQ(Command, battle->phase);
    EXPECT_GT(member->stats->timeBar, 0.0f);
    releaseKeys();
    // Counting the tick that closed the tutorial, 63 ticks have passed here and the next is the
    // 64th. Fading from 128 at 2 a tick leaves 2 now and 0 after that one.
    tick(62);
    EXPECT_GT(battle->tutorialAlpha, 0);
    tick();
    EXPECT_EQ(0, battle->tutorialAlpha);
}

// The Enter that closes the tutorial is still held when the last monster
// has gone: the reward box stays until Enter is let go and pressed again.
TEST_F(BattleFixture, TheTutorialsEnterDoesNotAlsoCloseTheRewardBox) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    game.tutorialPending = true;
    startBattle({1});
    ASSERT_EQ(Tutorial, battle->phase);
    // With no hit points and no alpha left the monster counts as gone, so Victory can follow soon
    // after the tutorial closes.
    battle->monsters[0]->stats->hp = 0;
    battle->monsters[0]->alpha = 0;
    holdKey(KEY_ENTER);
    tick();
    ASSERT_NE(Tutorial, battle->phase);
    tick(3);
    ASSERT_EQ(Victory, battle->phase);
    // Enter has been down since before the tutorial closed, and holding it for 20 more ticks must
    // still not count as a press.
    tick(20);
    EXPECT_FALSE(battle->isFinished()) << "held since the tutorial";
    releaseKeys();
    tick();
    EXPECT_FALSE(battle->isFinished());
    holdKey(KEY_ENTER);
    tick();
    EXPECT_TRUE(battle->isFinished());
    releaseKeys();
}

TEST_F(BattleFixture, CommandBoxOpensToNinetyEightAndClosesToTwo) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    startBattle({1});
    member->stats->timeBar = 100.0f;
    tick(100);
    // The height comes to rest just short of the menuTarget of 100 that an open box has, and on
    // closing it likewise stops at 2 instead of 0.
    EXPECT_EQ(98, battle->menuHeight);
    // Defending spends the turn, which leaves no active member and lets the box close.
    holdKey(KEY_D);
    tick();
    releaseKeys();
    tick(100);
    EXPECT_EQ(2, battle->menuHeight);
}

}  // namespace

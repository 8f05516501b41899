// How the battle takes presses: one step of a cursor per press as a person
// makes it, repeats only when held, and no press lost while a box opens.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"

namespace {

class BattlePresses : public BattleFixture {
protected:
    Character* caspar = nullptr;
    Character* melchior = nullptr;
    Character* balthasar = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        caspar = addMember("Caspar", 50, 50);
        melchior = addMember("Melchior", 50, 50);
        balthasar = addMember("Balthasar", 50, 50);
        addType(1, 1000);
    }
    // A tap shorter than a tick, received before the next tick.
    static void tap(int code) {
        receiveKeyEvent(code);
        receiveKeyEvent(code | 0x80);
    }
    // The key held over that many ticks, then let go.
    void holdFor(int code, int ticks) {
        holdKey(code);
        tick(ticks);
        releaseKeys();
        tick();
    }
};

// Three members ready: a person's 150 ms press (9 ticks) hands the box on
// by one; held for 40 ticks it repeats three times after the first step.
TEST_F(BattlePresses, APersonsPressHandsTheBoxOnByOneMember) {
    startBattle({1});
    for (Character* member : party->members) member->stats->timeBar = 100.0f;
    tick();
    ASSERT_EQ(caspar, battle->activeMember);
    holdFor(KEY_RIGHT, 9);
    EXPECT_EQ(melchior, battle->activeMember);
    holdFor(KEY_LEFT, 9);
    EXPECT_EQ(caspar, battle->activeMember);
    holdFor(KEY_RIGHT, 40);  // Melchior, then Balthasar, Caspar, Melchior at ticks 25, 31 and 37
    EXPECT_EQ(melchior, battle->activeMember);
}

// A press made in the tick a member's box opens acts on that box.
TEST_F(BattlePresses, APressAsTheBoxOpensIsKept) {
    startBattle({1});
    caspar->stats->timeBar = 100.0f;
    tap(KEY_A);
    tick();
    ASSERT_EQ(caspar, battle->activeMember) << "the box opened in the tick of the press";
    tick();
    EXPECT_EQ(Target, battle->phase);
}

// Commands belong to an open box: one pressed while every bar still fills
// does not act for the member whose box opens later.
TEST_F(BattlePresses, APressWithNoBoxOpenIsNotKeptForTheNextMember) {
    startBattle({1});
    tap(KEY_D);
    tick();
    ASSERT_EQ(nullptr, battle->activeMember);
    caspar->stats->timeBar = 100.0f;
    tick(3);
    EXPECT_EQ(caspar, battle->activeMember);
    EXPECT_EQ(Command, battle->phase);
}

// Two presses of Right while the game stood still move the target two
// monsters, one a tick; each is a press of its own.
TEST_F(BattlePresses, TwoTapsInOneTickMoveTheTargetTwice) {
    startBattle({1, 1, 1}, {100, 200, 300});
    caspar->stats->timeBar = 100.0f;
    tick();
    tap(KEY_A);
    tick();
    ASSERT_EQ(Target, battle->phase);
    battle->target = battle->monsters[0];
    tap(KEY_RIGHT);
    tap(KEY_RIGHT);
    tick(3);
    EXPECT_EQ(battle->monsters[2], battle->target);
}

}  // namespace

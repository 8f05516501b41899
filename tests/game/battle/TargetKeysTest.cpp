// The command box stays open while Attack or Special waits for its target,
// and every key it shows still answers there.
#include <string>

#include "BattleFixture.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"

namespace {

class TargetKeys : public BattleFixture {
protected:
    Character* caspar = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        caspar = addMember("Caspar", 50, 50);
        addMember("Melchior", 50, 50);
        addType(1, 1000);
        startBattle({1, 1});
        battle->escapable = false;  // E answers the same way every time
        caspar->stats->timeBar = 100.0f;
        tick();
        ASSERT_EQ(caspar, battle->activeMember);
        press(KEY_A);
        ASSERT_EQ(Target, battle->phase);
        ASSERT_EQ(AttackCommand, battle->pendingCommand);
    }
    // Held for two ticks once the battle reads keys again, then let go.
    void press(int code) {
        tick(20);
        holdKey(code);
        tick(2);
        key[code] = 0;
        tick();
    }
};

struct KeyCase {
    const char* what;
    int code;
    int phase;
    bool turnSpent;
    const char* popUp;  // slot 0 of Caspar, or slot 1 for Taunt
    int slot;
};

class TargetStepKeys : public TargetKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TargetStepKeys, AnswerWhileATargetIsChosen) {
    const KeyCase& c = GetParam();
    press(c.code);
    EXPECT_EQ(c.phase, battle->phase) << c.what;
    EXPECT_EQ(NoCommand, battle->pendingCommand) << c.what;
    EXPECT_EQ(c.turnSpent ? nullptr : caspar, battle->activeMember) << c.what;
    if (c.popUp) {
        EXPECT_EQ(c.popUp, popUpText(caspar->effects, c.slot)) << c.what;
    }
    EXPECT_EQ(1000, battle->monsters[0]->stats->hp) << "the target is not struck";
}

void PrintTo(const KeyCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

INSTANTIATE_TEST_SUITE_P(Keys, TargetStepKeys,
                         ::testing::Values(KeyCase{"Taunt", KEY_T, Command, true, "Taunt!", 1},
                                           KeyCase{"Item", KEY_I, ItemChoice, false, nullptr, 0},
                                           KeyCase{"Defend", KEY_D, Command, true, nullptr, 0},
                                           KeyCase{"Escape", KEY_E, Command, false, "No escape!", 0}));

TEST_F(TargetKeys, EscapeFromATargetEndsABattleThatCanBeEscaped) {
    battle->escapable = true;
    for (int monster = 0; monster < 2; ++monster) battle->monsters[monster]->stats->timeBar = -100000.0f;
    srand(3);
    int tries = 0;
    while (!battle->finished && tries < 40) {
        caspar->stats->timeBar = 100.0f;
        tick(20);
        if (battle->phase != Target) press(KEY_A);
        ASSERT_EQ(Target, battle->phase);
        press(KEY_E);
        EXPECT_NE(Target, battle->phase);
        ++tries;
    }
    EXPECT_TRUE(battle->finished) << "E is an escape attempt there too";
}

// The other of Attack and Special switches the command and keeps the target;
// a second press of the chosen one strikes.
TEST_F(TargetKeys, SpecialSwitchesFromAttackAndStrikesOnItsNextPress) {
    Monster* target = battle->target;
    press(KEY_S);
    EXPECT_EQ(Target, battle->phase);
    EXPECT_EQ(SpecialCommand, battle->pendingCommand);
    EXPECT_EQ(target, battle->target);
    press(KEY_S);
    EXPECT_EQ("Special!", popUpText(caspar->effects, 0));
    EXPECT_EQ(nullptr, battle->activeMember);
}

}  // namespace

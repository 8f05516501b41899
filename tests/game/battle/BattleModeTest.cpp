// Wait mode and battle speed: in Wait mode no bar moves and no one acts while
// a member's command box, target list or item list is open; in Active time
// runs on as before. The battle speed sets how fast every bar fills.
#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "game/battle/TimeBar.h"
#include "game/data/Item.h"
#include "game/data/ItemKind.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"
#include "support/ScopedGameConfig.h"

namespace {

std::unique_ptr<Item> herb() {
    auto item = std::make_unique<Item>();
    item->id = 1;
    item->kind = Consumable;
    item->bonuses->setName("Snow Herb");
    item->setBonus(0, 30);
    return item;
}

// A battle of three members and two monsters whose bars all run, Caspar's
// command box open; the settings are put back after each test.
class WaitAndSpeed : public BattleFixture {
protected:
    Character* caspar = nullptr;
    Character* melchior = nullptr;
    Character* balthasar = nullptr;
    std::unique_ptr<Item> herbs = herb();
    BattleMode savedMode = BattleMode::Active;
    BattleSpeed savedSpeed = BattleSpeed::Normal;

    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(nullptr, game.config);
        savedMode = game.config->battleMode;
        savedSpeed = game.config->battleSpeed;
        caspar = addMember("Caspar", 50, 50);
        melchior = addMember("Melchior", 20, 50);
        balthasar = addMember("Balthasar", 50, 50);
        party->add(herbs.get());
        addType(1, 1000);
        startBattle({1, 1});
        const float speeds[] = {0.0f, 0.4f, 0.3f};
        for (int i = 0; i < 3; ++i) party->members[i]->stats->speed = speeds[i];
        melchior->stats->timeBar = 10.0f;
        balthasar->stats->timeBar = 20.0f;
        for (Monster* monster : battle->monsters) {
            monster->stats->speed = 0.2f;
            monster->stats->timeBar = 30.0f;
        }
        caspar->stats->timeBar = 100.0f;
    }
    void TearDown() override {
        game.config->battleMode = savedMode;
        game.config->battleSpeed = savedSpeed;
        BattleFixture::TearDown();
    }
    void press(int code) {
        holdKey(code);
        tick(9);
        key[code] = 0;
        tick(12);
    }
    std::vector<float> bars() const {
        std::vector<float> all;
        for (Character* member : party->members) all.push_back(member->stats->timeBar);
        for (Monster* monster : battle->monsters) all.push_back(monster->stats->timeBar);
        return all;
    }
    std::vector<int> hitPoints() const {
        std::vector<int> all;
        for (Character* member : party->members) all.push_back(member->stats->hp);
        return all;
    }
};

// Which of Caspar's boxes is open, and the keys that lead there from the
// command box.
struct OpenBox {
    const char* name;
    int phase;
    std::vector<int> keys;
};

class WaitWhileChoosing : public WaitAndSpeed, public ::testing::WithParamInterface<OpenBox> {};

TEST_P(WaitWhileChoosing, NoBarMovesAndNoOneActsUntilTheBoxCloses) {
    game.config->battleMode = BattleMode::Wait;
    tick();
    ASSERT_EQ(caspar, battle->activeMember);
    for (int code : GetParam().keys) press(code);
    ASSERT_EQ(GetParam().phase, battle->phase) << GetParam().name;
    // A monster whose bar is already full waits as well.
    battle->monsters[1]->stats->timeBar = 100.0f;
    const std::vector<float> before = bars();
    const std::vector<int> hpBefore = hitPoints();
    tick(600);
    EXPECT_EQ(before, bars()) << GetParam().name << ": a bar moved while the box was open";
    EXPECT_EQ(hpBefore, hitPoints()) << GetParam().name;
    ASSERT_EQ(caspar, battle->activeMember) << GetParam().name;

    // Q goes back to the command box (twice from the item user), D spends the turn.
    while (battle->phase != Command) press(KEY_Q);
    EXPECT_EQ(before, bars()) << GetParam().name << ": the command box is still open";
    holdKey(KEY_D);
    tick();
    releaseKeys();
    ASSERT_EQ(nullptr, battle->activeMember);
    EXPECT_EQ(0.0f, battle->monsters[1]->stats->timeBar) << "the waiting monster acts once the box closes";
    tick(5);
    const std::vector<float> after = bars();
    EXPECT_GT(after[1], before[1]) << GetParam().name << ": Melchior's bar runs again";
    EXPECT_GT(after[2], before[2]) << GetParam().name << ": Balthasar's bar runs again";
    EXPECT_GT(after[3], before[3]) << GetParam().name << ": the first monster's bar runs again";
}

void PrintTo(const OpenBox& c, std::ostream* out) { *out << casenames::fromText(c.name); }

INSTANTIATE_TEST_SUITE_P(Boxes, WaitWhileChoosing,
                         ::testing::Values(OpenBox{"command box", Command, {}},
                                           OpenBox{"target list", Target, {KEY_A}},
                                           OpenBox{"item list", ItemChoice, {KEY_I}},
                                           OpenBox{"who takes the item", UserChoice, {KEY_I, KEY_ENTER}}));

TEST_F(WaitAndSpeed, ActiveTimeRunsWhileTheBoxIsOpen) {
    game.config->battleMode = BattleMode::Active;
    tick();
    ASSERT_EQ(caspar, battle->activeMember);
    battle->monsters[1]->stats->timeBar = 100.0f;
    const std::vector<float> before = bars();
    tick(10);
    ASSERT_EQ(caspar, battle->activeMember);
    const std::vector<float> after = bars();
    EXPECT_FLOAT_EQ(before[1] + 4.0f, after[1]);
    EXPECT_FLOAT_EQ(before[2] + 3.0f, after[2]);
    EXPECT_GT(after[3], before[3]);
    EXPECT_LT(after[4], 100.0f) << "the monster with a full bar acted while Caspar chose";
}

// The options may change the mode in the middle of a battle: the next tick
// follows it.
TEST_F(WaitAndSpeed, AChangeOfModeTakesEffectAtTheNextTick) {
    game.config->battleMode = BattleMode::Active;
    tick();
    ASSERT_EQ(caspar, battle->activeMember);
    game.config->battleMode = BattleMode::Wait;
    const std::vector<float> held = bars();
    tick(30);
    EXPECT_EQ(held, bars());
    game.config->battleMode = BattleMode::Active;
    tick();
    EXPECT_GT(melchior->stats->timeBar, held[1]);
}

// The box that opens in a tick stills the bars of the members after the one
// who got it, and every monster's, in that same tick.
TEST_F(WaitAndSpeed, WaitHoldsFromTheTickTheBoxOpens) {
    game.config->battleMode = BattleMode::Wait;
    caspar->stats->timeBar = 99.0f;
    caspar->stats->speed = 1.0f;
    const std::vector<float> before = bars();
    tick();
    ASSERT_EQ(caspar, battle->activeMember);
    std::vector<float> after = bars();
    EXPECT_EQ(100.0f, after[0]);
    after[0] = before[0];
    EXPECT_EQ(before, after);
}

TEST_F(WaitAndSpeed, WithoutAConfigurationTimeRunsAtNormalSpeed) {
    ScopedGameConfig noConfig(nullptr);
    EXPECT_EQ(BattleMode::Active, currentBattleMode());
    EXPECT_EQ(BattleSpeed::Normal, currentBattleSpeed());
    tick();
    ASSERT_EQ(caspar, battle->activeMember);
    const float before = melchior->stats->timeBar;
    tick(10);
    EXPECT_FLOAT_EQ(before + 4.0f, melchior->stats->timeBar);
}

struct SpeedCase {
    BattleSpeed speed;
    int stepsPer400Ticks;
    int fewestPerTick, mostPerTick;
};

class SpeedSteps : public ::testing::TestWithParam<SpeedCase> {};

// Over any run of ticks, before 0 or far on, the steps are the rate's share
// to within one, and exactly it over whole multiples of four ticks.
TEST_P(SpeedSteps, StepsAtTheRateOverAnyRunOfTicks) {
    for (int start : {1, -7, 5, 1000003, 2000000000 - 800}) {
        int total = 0;
        for (int tick = start; tick < start + 400; ++tick) {
            const int steps = barStepsAt(GetParam().speed, tick);
            ASSERT_GE(steps, GetParam().fewestPerTick) << "tick " << tick;
            ASSERT_LE(steps, GetParam().mostPerTick) << "tick " << tick;
            total += steps;
        }
        EXPECT_EQ(GetParam().stepsPer400Ticks, total) << "from tick " << start;
        int partial = 0;
        for (int tick = start; tick < start + 7; ++tick) partial += barStepsAt(GetParam().speed, tick);
        EXPECT_NEAR(7.0 * GetParam().stepsPer400Ticks / 400, partial, 1.0) << "from tick " << start;
    }
}

const char* speedName(BattleSpeed speed) {
    return speed == BattleSpeed::Slow ? "slow" : speed == BattleSpeed::Normal ? "normal" : "fast";
}

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << casenames::fromText(speedName(c.speed)); }

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedSteps,
                         ::testing::Values(SpeedCase{BattleSpeed::Slow, 300, 0, 1},
                                           SpeedCase{BattleSpeed::Normal, 400, 1, 1},
                                           SpeedCase{BattleSpeed::Fast, 600, 1, 2}));

struct FillCase {
    BattleSpeed speed;
    int ticks;
    int normalTicks;  // the ticks at normal speed that fill a bar as far
};

class FillRate : public WaitAndSpeed, public ::testing::WithParamInterface<FillCase> {};

// Every bar, the members' and the monsters', fills at the speed's rate: as far
// in the battle's ticks as a normal battle's bar in three quarters of them
// (slow) or half as many again (fast), to the last bit.
TEST_P(FillRate, EveryBarFillsAtTheSpeedsRate) {
    game.config->battleSpeed = GetParam().speed;
    caspar->stats->timeBar = 0.0f;
    caspar->stats->speed = 0.13f;
    melchior->stats->timeBar = 0.0f;
    balthasar->stats->timeBar = 0.0f;
    for (Monster* monster : battle->monsters) monster->stats->timeBar = 0.0f;
    tickCounter = 0;
    tick(GetParam().ticks);
    ASSERT_EQ(nullptr, battle->activeMember) << "no bar may fill in this test";

    std::vector<StatBlock> normal;
    for (Character* member : party->members) normal.push_back(*member->stats);
    for (Monster* monster : battle->monsters) normal.push_back(*monster->stats);
    for (StatBlock& stats : normal) {
        // The battle's own floors of the bonus (a monster's tenth) stay in it.
        stats.timeBar = 0.0f;
        stats.barTick = 0;
        for (int t = 1; t <= GetParam().normalTicks; ++t) {
            tickCounter = t;
            stepTimeBar(stats);
        }
    }
    const std::vector<float> got = bars();
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(normal[i].timeBar, got[i]) << "bar " << i;
}

void PrintTo(const FillCase& c, std::ostream* out) { *out << casenames::fromText(speedName(c.speed)); }

INSTANTIATE_TEST_SUITE_P(Speeds, FillRate,
                         ::testing::Values(FillCase{BattleSpeed::Slow, 160, 120}, FillCase{BattleSpeed::Normal, 160, 160},
                                           FillCase{BattleSpeed::Fast, 160, 240}));

}  // namespace

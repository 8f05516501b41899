// A battle a scene starts cannot be escaped: E shows "No escape!", the member
// keeps the turn and every bar goes on. Other battles keep their escape.
#include "BattleFixture.h"
#include "game/shell/Ticks.h"

namespace {

class SceneBattle : public BattleFixture {
protected:
    Character* chooser = nullptr;
    Character* waiting = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        chooser = addMember("Caspar", 50, 50);
        waiting = addMember("Melchior", 50, 50);
        addType(1, 1000);
        startBattle({1});
    }
    // E pressed by the chooser with the given seed; true when the battle ended.
    bool escapeWithSeed(unsigned seed) {
        battle->finished = false;
        chooser->stats->timeBar = 100.0f;
        waiting->stats->timeBar = 60.0f;
        battle->activeMember = nullptr;
        tick();
        EXPECT_EQ(chooser, battle->activeMember);
        tick(20);
        srand(seed);
        holdKey(KEY_E);
        tick();
        releaseKeys();
        return battle->finished;
    }
};

TEST_F(SceneBattle, EscapeKeyNeverEndsABattleASceneStarted) {
    battle->escapable = false;
    for (unsigned seed = 0; seed < 40; ++seed) {
        EXPECT_FALSE(escapeWithSeed(seed)) << "seed " << seed;
        EXPECT_EQ(chooser, battle->activeMember) << "the member keeps the turn";
        EXPECT_EQ(100.0f, chooser->stats->timeBar);
        EXPECT_EQ(60.0f, waiting->stats->timeBar) << "no bar falls back";
        EXPECT_EQ("No escape!", popUpText(chooser->effects, 0));
    }
}

TEST_F(SceneBattle, OtherBattlesCanStillBeEscaped) {
    int escaped = 0;
    for (unsigned seed = 0; seed < 40; ++seed) escaped += escapeWithSeed(seed) ? 1 : 0;
    EXPECT_GT(escaped, 0);
    EXPECT_LT(escaped, 40);
}

TEST_F(SceneBattle, BarsGoOnAfterTheRefusal) {
    battle->escapable = false;
    waiting->stats->speed = 1.0f;
    escapeWithSeed(0);
    const float before = waiting->stats->timeBar;
    EXPECT_GT(before, 60.0f);
    tick(5);
    EXPECT_EQ(before + 5.0f, waiting->stats->timeBar);
}

}  // namespace

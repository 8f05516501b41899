/*
 * Runs battles through update and drawFrame, and checks the states, the fades between map and
 * battle, and pixels of the finished picture. A frame is a tick, an update and a drawing, in that
 * order; ticksWhile leaves the drawing out, which shows that the change of state hangs on the
 * updates alone. A white pixel at (230, 400) serves as the sign that the battle screen was drawn.
 * Tests in which the outro destroys game.battle clear their own battle pointer afterwards, as it
 * would dangle.
 */
#include "support/HeadlessAllegro.h"
#include "BattleFixture.h"
#include "game/battle/BattleStart.h"
#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {

// The battle states as the frame loop runs them.
class BattleFrameLoop : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        buffer = create_bitmap(640, 480);
        game.fadeBuffer = create_bitmap(640, 480);
        // The picture starts fully visible with no fade running, so a fade found later was begun
        // during the test.
        game.fadeAlpha = 255;
        game.fadeDirection = Hold;
        game.lastFadeTick = 0;
    }
    void TearDown() override {
        destroy_bitmap(buffer);
        destroy_bitmap(game.fadeBuffer);
        buffer = nullptr;
        game.fadeBuffer = nullptr;
        BattleFixture::TearDown();
    }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            headless::nextTick();
            update();
            drawFrame();
        }
    }
    // Ticks without frames while the state stays `state`; a fade between two
    // pictures must turn in the tick that finds the picture dark.
    void ticksWhile(int state) {
        // The limit of 300 ticks ends the loop if a fade gets stuck; the caller then sees the
        // wrong state and fails instead of hanging.
        for (int i = 0; i < 300 && game.state == state; ++i) {
            headless::nextTick();
            update();
            if (game.state == state) {
                ASSERT_GT(game.fadeAlpha, 0) << "a dark picture waits for nothing";
            }
        }
    }
};

TEST_F(BattleFrameLoop, EncounterCrossFadesIntoTheBattleAndAVictoryBackToTheMap) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    MonsterGroup group = makeGroup({1});
    game.state = Walking;
    beginBattle(&group, "./data/music/battle.mid");
    battle = game.battle.get();
    ASSERT_EQ(BattleIntro, game.state);
    int ticks = 0;
    while (game.state == BattleIntro && ticks < 300) {
        frame();
        ++ticks;
    }
    EXPECT_EQ(InBattle, game.state);
    // The crossing has to take time: a jump straight to InBattle would pass the state check but
    // not this one.
    EXPECT_GE(ticks, 100);
    EXPECT_EQ(255, game.fadeAlpha);
    EXPECT_EQ(colour::white, getpixel(buffer, 230, 400)) << "the battle screen is in the buffer";

    // No hit points and no alpha means beaten and already faded, which skips the long fade. Three
    // frames are more than one such monster needs to leave and bring the victory.
    battle->monsters[0]->stats->hp = 0;
    battle->monsters[0]->alpha = 0;
    frame(3);
    ASSERT_EQ(Victory, battle->phase);
    holdKey(KEY_ENTER);
    frame();
    releaseKeys();
    EXPECT_EQ(BattleOutro, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
    ticks = 0;
    while (game.state == BattleOutro && ticks < 300) {
        frame();
        ++ticks;
    }
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(nullptr, game.battle);
    EXPECT_EQ(255, game.fadeAlpha);
    battle = nullptr;
}

// The battle comes and goes in the ticks that find the picture dark, whether
// frames are drawn or not; the frame after its coming is the turn, without it.
TEST_F(BattleFrameLoop, TheBattleComesAndGoesInTheTicksThatFindThePictureDark) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    MonsterGroup group = makeGroup({1});
    game.state = Walking;
    beginBattle(&group, "./data/music/battle.mid");
    battle = game.battle.get();
    ticksWhile(BattleIntro);
    ASSERT_EQ(InBattle, game.state);
    EXPECT_EQ(255, game.fadeAlpha);
    // With the buffer emptied, a white pixel can only come from the drawings below: the first must
    // leave it at 0, the second must set it.
    clear_bitmap(buffer);
    drawFrame();
    EXPECT_EQ(0, getpixel(buffer, 230, 400)) << "the turn's frame";
    drawFrame();
    EXPECT_EQ(colour::white, getpixel(buffer, 230, 400));

    // Setting the flag directly skips the fight and the reward box; the next update must begin the
    // outro.
    battle->finished = true;
    headless::nextTick();
    update();
    ASSERT_EQ(BattleOutro, game.state);
    ticksWhile(BattleOutro);
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(nullptr, game.battle);
    EXPECT_EQ(255, game.fadeAlpha);
    battle = nullptr;
}

// The monster still stands when the battle ends, so no victory is involved. The return state is
// set by hand because startBattle, unlike beginBattle, is not given a state to come back to, and
// it differs from Walking so that a fixed return to the map would fail.
TEST_F(BattleFrameLoop, EscapedBattleReturnsToTheStateItCameFrom) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1});
    battle->returnState = RunningSequence;
    game.state = InBattle;
    battle->finished = true;
    frame();
    ASSERT_EQ(BattleOutro, game.state);
    for (int i = 0; i < 300 && game.state == BattleOutro; ++i) frame();
    EXPECT_EQ(RunningSequence, game.state);
    EXPECT_EQ(nullptr, game.battle);
    battle = nullptr;
}

TEST_F(BattleFrameLoop, WipedPartyShowsTheBattleWhileFadingAndGameOverLeavesOnEnter) {
    // The only member is down from the start, so the first update already finds the party wiped.
    addMember("Caspar", 0, 50);
    addType(1, 10);
    startBattle({1});
    game.state = InBattle;
    frame();
    EXPECT_EQ(PartyDead, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
    frame();
    EXPECT_EQ(colour::white, getpixel(buffer, 230, 400)) << "the lost battle is still drawn";
    // The state is set by hand instead of waiting for the fade. The frame without a key then shows
    // that the screen stays until Enter is pressed.
    game.state = GameOver;
    game.fadeDirection = Hold;
    frame();
    EXPECT_EQ(GameOver, game.state);
    holdKey(KEY_ENTER);
    frame();
    EXPECT_EQ(GameOverFade, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
}

}  // namespace

namespace {

// The encounter's "Fight it out!" floats over the battle, but never over the
// tutorial's box; once the tutorial has faded it is drawn again.
TEST_F(BattleFrameLoop, FightBannerIsNotDrawnOverTheTutorial) {
    addMember("Caspar", 50, 50);
    addType(1, 1000);
    startBattle({1});
    game.state = InBattle;
    // Half faded is enough to hold the banner back; it may appear only at 0.
    battle->tutorialAlpha = 128;
    game.areaTitle = std::make_unique<FloatingText>();
    // Below the tutorial's box here, so that only the banner can be bright there.
    game.areaTitle->init(250, 300, "  Fight it out!  ", colour::white, colour::yellow, 0);
    game.areaTitleTick = tickCounter;
    // Only the title is updated here, giving the text time to appear while the battle stands
    // still. Otherwise a count of 0 could just mean that the banner was not visible yet.
    for (int i = 0; i < 60; ++i) {
        headless::nextTick();
        game.areaTitle->update();
    }
    // Counts bright pixels with x from 240 to 419 and y from 285 to 329. Red and green above 150
    // fit both white and yellow, the banner's two colours, so blue is not tested.
    auto bannerPixels = [&]() {
        int n = 0;
        for (int y = 285; y < 330; ++y)
            for (int x = 240; x < 420; ++x) {
                const int c = getpixel(buffer, x, y);
                if (redOf(c) > 150 && greenOf(c) > 150) ++n;
            }
        return n;
    };
    drawFrame();
    EXPECT_EQ(0, bannerPixels());
    // Nothing but the tutorial's alpha changes between the two drawings, so the second count
    // proves that the first was 0 because of the tutorial.
    battle->tutorialAlpha = 0;
    drawFrame();
    EXPECT_GT(bannerPixels(), 0);
    game.areaTitle.reset();
}

}  // namespace

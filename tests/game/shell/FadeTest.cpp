/*
 * Checks the screen fade in two parts that share the global game state. stepFade moves fadeAlpha
 * over time in the direction set by fadeDirection, and fadeOutFinished tells when a fade-out has
 * reached black. presentFrame then copies the drawn buffer to a target at that strength and clears
 * the buffer for the next frame.
 */
#include <gtest/gtest.h>

#include "game/shell/Colours.h"
#include "game/shell/Fade.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

struct FadeCase {
    const char* name;
    int direction, alpha, ticks;
    int expectedAlpha, expectedDirection;
};

class FadeStepTest : public ::testing::TestWithParam<FadeCase> {
protected:
    void SetUp() override {
        headless::resetInput();
        // Steps are timed from this tick, so a value left by an earlier case would shift the first
        // step.
        game.lastFadeTick = 0;
    }
};

// One call per tick, as in a running game: 102 ticks make 51 steps, and 51 * 5 = 255.
TEST_P(FadeStepTest, StepsFiveEverySecondTick) {
    const FadeCase& c = GetParam();
    game.fadeDirection = c.direction;
    game.fadeAlpha = c.alpha;
    for (int i = 0; i < c.ticks; ++i) {
        headless::nextTick();
        stepFade();
    }
    EXPECT_EQ(c.expectedAlpha, game.fadeAlpha);
    EXPECT_EQ(c.expectedDirection, game.fadeDirection);
}

// A full fade is 51 steps, 102 ticks; the direction turns to Hold one step later.
void PrintTo(const FadeCase& c, std::ostream* out) { *out << casenames::fromText(c.name); }

// The direction turns to Hold only when a step would pass the end. 250 + 5 lands on 255 and stays
// FadeIn until the next step, while 253 + 5 = 258 is clamped to 255 and holds at once.
INSTANTIATE_TEST_SUITE_P(
    Fades, FadeStepTest,
    ::testing::Values(FadeCase{"NoStepAfterOneTick", FadeIn, 0, 1, 0, FadeIn},
                      FadeCase{"FirstStepAfterTwoTicks", FadeIn, 0, 2, 5, FadeIn},
                      FadeCase{"InReachesFullAfter102Ticks", FadeIn, 0, 102, 255, FadeIn},
                      FadeCase{"InHoldsOneStepLater", FadeIn, 0, 104, 255, Hold},
                      FadeCase{"OutReachesBlackAfter102Ticks", FadeOut, 255, 102, 0, FadeOut},
                      FadeCase{"OutHoldsOneStepLater", FadeOut, 255, 104, 0, Hold},
                      FadeCase{"HoldFadedKeepsAlpha", HoldFaded, 100, 50, 100, HoldFaded},
                      FadeCase{"HoldKeepsAlpha", Hold, 0, 50, 0, Hold},
                      FadeCase{"InClampsAt255", FadeIn, 253, 2, 255, Hold},
                      FadeCase{"OutClampsAtZero", FadeOut, 3, 2, 0, Hold}));

// Black alone is not enough: alpha 0 under Hold or FadeIn does not count as finished. The fixture
// takes parameters, but a TEST_F has none, so GetParam must not be called here.
TEST_F(FadeStepTest, FadeOutIsFinishedOnlyAtBlackWhileStillFadingOut) {
    game.fadeDirection = FadeOut;
    game.fadeAlpha = 5;
    EXPECT_FALSE(fadeOutFinished());
    game.fadeAlpha = 0;
    EXPECT_TRUE(fadeOutFinished());
    game.fadeDirection = Hold;
    EXPECT_FALSE(fadeOutFinished());
    game.fadeDirection = FadeIn;
    EXPECT_FALSE(fadeOutFinished());
}

class PresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        buffer = create_bitmap(640, 480);
        game.fadeBuffer = create_bitmap(640, 480);
        clear_bitmap(game.fadeBuffer);
        target = create_bitmap(640, 480);
        // The target's dark grey differs from both black and the picture, so a pixel that was left
        // alone can be told from one that was painted.
        clear_to_color(target, pack(7, 7, 7));
        clear_to_color(buffer, pack(200, 100, 40));
        putpixel(buffer, 10, 10, colour::magenta);
        // A state outside the battle cross-fades, which presentFrame does not darken.
        game.state = Title;
    }
    void TearDown() override {
        destroy_bitmap(buffer);
        destroy_bitmap(game.fadeBuffer);
        destroy_bitmap(target);
        buffer = nullptr;
        game.fadeBuffer = nullptr;
        game.fadeDirection = Hold;
    }
    BITMAP* target = nullptr;
};

TEST_F(PresentTest, HeldPictureIsCopiedAtFullStrengthAndTheBufferCleared) {
    game.fadeDirection = Hold;
    game.fadeAlpha = 0;  // a finished fade-out that nothing acted on
    presentFrame(target);
    EXPECT_EQ(pack(200, 100, 40), getpixel(target, 300, 200));
    EXPECT_EQ(pack(7, 7, 7), getpixel(target, 10, 10)) << "magenta leaves the old pixel";
    EXPECT_EQ(0, getpixel(buffer, 300, 200));
}

TEST_F(PresentTest, FadingPictureIsLaidOverBlackAtTheFadeStrength) {
    game.fadeDirection = FadeOut;
    game.fadeAlpha = 128;
    presentFrame(target);
    int pixel = getpixel(target, 300, 200);
    // 200 * 128 / 255 is about 100; the tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(100, getr(pixel), 2);
    EXPECT_NEAR(50, getg(pixel), 2);
    EXPECT_NEAR(20, getb(pixel), 2);
    EXPECT_EQ(0, getpixel(target, 10, 10)) << "black where the picture is masked";
    EXPECT_EQ(0, getpixel(game.fadeBuffer, 300, 200)) << "fadeBuffer black for the next fade";
    EXPECT_EQ(0, getpixel(buffer, 300, 200));
}

TEST_F(PresentTest, FadedOutPictureIsBlack) {
    game.fadeDirection = FadeIn;
    game.fadeAlpha = 0;
    presentFrame(target);
    EXPECT_EQ(0, getpixel(target, 300, 200));
}

TEST_F(PresentTest, BattleCrossFadesAreNotDarkened) {
    for (int state : {BattleIntro, BattleOutro}) {
        // Each presentFrame clears the buffer, so the picture is painted again for the second
        // state. Darkened at alpha 60, its red of 200 would come out near 47.
        clear_to_color(buffer, pack(200, 100, 40));
        game.state = state;
        game.fadeDirection = FadeOut;
        game.fadeAlpha = 60;
        presentFrame(target);
        EXPECT_EQ(pack(200, 100, 40), getpixel(target, 300, 200)) << state;
    }
}

}  // namespace

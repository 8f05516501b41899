/*
 * Checks a field of falling flakes by driving it one tick at a time: how it fills up, which values
 * new flakes get, how they move, when they respawn and how they are drawn. headless::nextTick
 * moves the clock and field.update reacts to it, so a test decides whether time passes between two
 * updates. Tests that steer one flake fill the field first and then overwrite that flake's
 * members.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/shell/Colours.h"
#include "game/shell/ParticleField.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

class ParticleFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        // A fixed seed makes rand() give the same sequence in each test, so checks on random
        // drifts and flips repeat from run to run.
        srand(7);
    }
    void run(ParticleField& field, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            headless::nextTick();
            field.update();
        }
    }
};

TEST_F(ParticleFieldTest, FillsOneFlakePerTickUpToFourHundred) {
    ParticleField field;
    EXPECT_TRUE(field.particles.empty());
    run(field, 1);
    EXPECT_EQ(1u, field.particles.size());
    // 1 + 398 ticks give 399 flakes; the next 101 make 500 ticks in total, of which only one more
    // may add a flake.
    run(field, 398);
    EXPECT_EQ(399u, field.particles.size());
    run(field, 101);
    EXPECT_EQ(400u, field.particles.size());
    field.clear();
    EXPECT_TRUE(field.particles.empty());
    run(field, 1);
    EXPECT_EQ(1u, field.particles.size());
}

TEST_F(ParticleFieldTest, NewFlakesStayInTheirRanges) {
    ParticleField field;
    tickCounter = 0;
    // Growth goes by calls to update, so 400 calls fill the field even though the clock stands at
    // 0.
    for (int i = 0; i < 400; ++i) field.update();  // no tick passes: nothing moves
    int drifts[3] = {0, 0, 0};
    int speeds[3] = {0, 0, 0};
    for (const Particle& p : field.particles) {
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LT(p.x, 640.0f);
        EXPECT_GE(p.y, -240.0f);
        EXPECT_LT(p.y, 240.0f);
        ASSERT_GE(p.fallSpeed, 1);
        ASSERT_LE(p.fallSpeed, 3);
        EXPECT_GE(p.alpha, 0);
        EXPECT_LE(p.alpha, 254);
        ASSERT_GE(p.drift, -1);
        ASSERT_LE(p.drift, 1);
        EXPECT_EQ(0, p.lastTick);
        // Drift -1..1 becomes index 0..2. The ASSERTs above stop the test before a value out of
        // range could index outside the arrays.
        ++drifts[p.drift + 1];
        ++speeds[p.fallSpeed - 1];
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(drifts[i], 0) << "every drift occurs";
        EXPECT_GT(speeds[i], 0) << "every speed occurs";
    }
}

// A field that has stopped growing, so that its particles stay where they are in memory.
void fill(ParticleField& field) {
    while (field.particles.size() < 400) {
        headless::nextTick();
        field.update();
    }
}

// How far a particle starts drifting sideways each tick.
struct Drift {
    int step;
};

// GoogleTest finds this by argument type and uses it to print the parameter readably.
void PrintTo(const Drift& d, std::ostream* out) { *out << casenames::of("drift", d.step); }

class ParticleDriftTest : public ParticleFieldTest, public ::testing::WithParamInterface<Drift> {};

TEST_P(ParticleDriftTest, FallsAndDriftsHalfAPixelPerTickUntilAFlip) {
    ParticleField field;
    fill(field);
    // The reference stays valid only because the full field adds no more elements to its vector.
    Particle& p = field.particles[0];
    p.x = 300.0f;
    p.y = 10.0f;
    p.fallSpeed = 2;
    p.drift = GetParam().step;
    int flips = 0;
    for (int tick = 1; tick <= 100; ++tick) {
        int driftBefore = p.drift;
        float xBefore = p.x;
        headless::nextTick();
        field.update();
        // Drift 0 counts as leftward: only a positive drift moves right.
        float expectedDx = driftBefore > 0 ? 0.5f : -0.5f;
        ASSERT_FLOAT_EQ(xBefore + expectedDx, p.x) << tick;
        // Speed 2 falls 1.6 pixels a tick, 0.8 per unit of speed. After 100 ticks y is 170, too
        // high up to be spawned again during the loop.
        ASSERT_NEAR(10.0f + 1.6f * tick, p.y, 1e-3) << tick;
        ASSERT_EQ(tickCounter, p.lastTick);
        ASSERT_TRUE(p.drift == driftBefore || p.drift == -driftBefore);
        if (p.drift != driftBefore) ++flips;
    }
    if (GetParam().step != 0) {
        EXPECT_GT(flips, 0) << "about 4 flips in 100 ticks";
    }
    EXPECT_LT(flips, 20);
}

INSTANTIATE_TEST_SUITE_P(Drifts, ParticleDriftTest, ::testing::Values(Drift{0}, Drift{1}, Drift{-1}));

TEST_F(ParticleFieldTest, DriftZeroStaysZeroAndMovesLeft) {
    ParticleField field;
    fill(field);
    Particle& p = field.particles[0];
    p.x = 300.0f;
    // At 0.8 pixels a tick the flake falls 160 in 200 ticks, from -300 to -140, so no respawn
    // disturbs x, which goes 300 - 200 * 0.5 = 200.
    p.y = -300.0f;
    p.fallSpeed = 1;
    p.drift = 0;
    for (int i = 0; i < 200; ++i) {
        headless::nextTick();
        field.update();
        ASSERT_EQ(0, p.drift);
    }
    EXPECT_FLOAT_EQ(200.0f, p.x);
}

TEST_F(ParticleFieldTest, NoMovementWithoutANewTick) {
    ParticleField field;
    fill(field);
    Particle before = field.particles[5];
    field.update();  // same tick
    EXPECT_FLOAT_EQ(before.x, field.particles[5].x);
    EXPECT_FLOAT_EQ(before.y, field.particles[5].y);
    EXPECT_EQ(400u, field.particles.size());
}

TEST_F(ParticleFieldTest, FlakeBelowTheScreenIsSpawnedAgain) {
    ParticleField field;
    fill(field);
    Particle& p = field.particles[0];
    p.y = 479.0f;
    // 3 * 0.8 = 2.4 takes the flake from 479 to 481.4, past the bottom edge, within one tick.
    p.fallSpeed = 3;
    headless::nextTick();
    field.update();
    EXPECT_LT(p.y, 240.0f);
    EXPECT_GE(p.y, -240.0f);
    // A respawned flake starts with lastTick 0 like a new one, not with the current tick.
    EXPECT_EQ(0, p.lastTick);
    EXPECT_EQ(400u, field.particles.size());
}

TEST_F(ParticleFieldTest, DrawsTranslucentWhiteDiscsOfItsSpeedAsRadius) {
    BITMAP* canvas = create_bitmap(200, 200);
    clear_to_color(canvas, colour::black);
    ParticleField field;
    Particle bright;
    // The fractions are cut off, not rounded: 50.7 and 60.9 put the centre on pixel (50, 60), so
    // radius 3 reaches x = 53 and not 54.
    bright.x = 50.7f;
    bright.y = 60.9f;
    bright.fallSpeed = 3;
    bright.alpha = 254;
    Particle faint = bright;
    faint.x = 150.0f;
    faint.alpha = 128;
    field.particles = {bright, faint};
    field.draw(canvas);
    int centre = getpixel(canvas, 50, 60);
    EXPECT_GE(getr(centre), 250);
    EXPECT_EQ(getr(centre), getb(centre));
    EXPECT_NE(colour::black, getpixel(canvas, 53, 60)) << "radius 3";
    EXPECT_EQ(colour::black, getpixel(canvas, 54, 60));
    EXPECT_EQ(colour::black, getpixel(canvas, 50, 64));
    int half = getpixel(canvas, 150, 60);
    // White at alpha 128 over black comes out near 128; the wide bounds leave room for rounding in
    // the blender and the pixel format.
    EXPECT_GT(getr(half), 100);
    EXPECT_LT(getr(half), 160);
    // Drawing leaves the solid mode behind for everyone else.
    putpixel(canvas, 10, 10, pack(10, 20, 30));
    EXPECT_EQ(pack(10, 20, 30), getpixel(canvas, 10, 10));
    destroy_bitmap(canvas);
}

}  // namespace

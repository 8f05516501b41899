/*
 * Registers a googletest environment that starts headless Allegro before the first test runs, and
 * gives fixtures the reset and the tick they drive the game with.
 */
#include "support/HeadlessAllegro.h"

#include <gtest/gtest.h>

#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/HeadlessStart.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "support/KeyArrayInput.h"

namespace {

Config testConfig;

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(0, startHeadless(testConfig));
        headless::useKeyArrayInput();
    }
};

// Registered during static initialisation; googletest owns the object and deletes it.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

namespace headless {
int restartAllegro() { return startHeadless(testConfig); }

void resetInput() {
    for (int i = 0; i < KEY_MAX; ++i) key[i] = 0;
    mouse_b = 0;
    input = Input();
    // Without this, keys cleared above would reach the next tick as releases.
    headless::resetKeyArrayInput();
    tickCounter = 0;
}

void nextTick() {
    ++tickCounter;
    input.beginTick();
}
}  // namespace headless

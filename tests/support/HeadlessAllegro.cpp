#include "support/HeadlessAllegro.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {

Config testConfig;

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(0, install_allegro(SYSTEM_NONE, &errno, atexit));
        set_color_depth(32);
        _rgb_r_shift_32 = 16;
        _rgb_g_shift_32 = 8;
        _rgb_b_shift_32 = 0;
        _rgb_a_shift_32 = 24;
        testConfig.screenWidth = 640;
        testConfig.screenHeight = 480;
        testConfig.colourDepth = 32;
        testConfig.clockSpeed = 60;
        game.config = &testConfig;
    }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

namespace headless {
void resetInput() {
    for (int i = 0; i < KEY_MAX; ++i) key[i] = 0;
    tickCounter = 0;
}
}  // namespace headless

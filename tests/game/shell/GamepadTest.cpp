// The gamepad holds keys: fed joystick states, the key array shows what the
// game will read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/Gamepad.h"
#include "support/HeadlessAllegro.h"

namespace {

// A pad with a left stick, a direction pad (the second stick), an analogue
// trigger resting at one end (a third stick) and ten buttons, at rest.
void restingPad() {
    num_joysticks = 1;
    JOYSTICK_INFO& pad = joy[0];
    pad = JOYSTICK_INFO();
    pad.num_sticks = 3;
    pad.stick[0].num_axis = 2;
    pad.stick[1].num_axis = 2;
    pad.stick[2].num_axis = 1;
    pad.stick[2].axis[0].d1 = 1;  // the trigger, released
    pad.num_buttons = 10;
}

enum Axis { StickX, StickY, PadX, PadY, Trigger };

struct PadInput {
    Axis axis;
    int direction;  // -1 or +1
};

void move(const PadInput& input) {
    static const int stickOf[] = {0, 0, 1, 1, 2}, axisOf[] = {0, 1, 0, 1, 0};
    JOYSTICK_AXIS_INFO& axis = joy[0].stick[stickOf[input.axis]].axis[axisOf[input.axis]];
    axis.d1 = input.direction < 0;
    axis.d2 = input.direction > 0;
}

std::vector<int> heldKeys() {
    std::vector<int> held;
    for (int scancode = 0; scancode < KEY_MAX; ++scancode)
        if (key[scancode]) held.push_back(scancode);
    return held;
}

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        restingPad();
        noteRestingAxes();
        readGamepad();
    }
    void TearDown() override {
        restingPad();
        readGamepad();  // lets go of whatever a test left held
        num_joysticks = 0;
        headless::resetInput();
    }
};

struct MappingCase {
    const char* name;
    std::vector<PadInput> moves;
    std::vector<int> buttons;
    std::vector<int> keys;  // in scancode order
};

class GamepadMapping : public GamepadTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(GamepadMapping, HoldsTheKeysItStandsFor) {
    const MappingCase& c = GetParam();
    for (const PadInput& input : c.moves) move(input);
    for (int b : c.buttons) joy[0].button[b].b = 1;
    readGamepad();
    EXPECT_EQ(c.keys, heldKeys());
    // Let go: every key goes up again.
    restingPad();
    readGamepad();
    EXPECT_EQ(std::vector<int>(), heldKeys());
}

INSTANTIATE_TEST_SUITE_P(
    States, GamepadMapping,
    ::testing::Values(
        MappingCase{"Resting", {}, {}, {}},
        MappingCase{"StickLeft", {{StickX, -1}}, {}, {KEY_LEFT}},
        MappingCase{"StickRight", {{StickX, 1}}, {}, {KEY_RIGHT}},
        MappingCase{"StickUp", {{StickY, -1}}, {}, {KEY_UP}},
        MappingCase{"StickDown", {{StickY, 1}}, {}, {KEY_DOWN}},
        MappingCase{"PadDownRight", {{PadX, 1}, {PadY, 1}}, {}, {KEY_RIGHT, KEY_DOWN}},
        MappingCase{"TriggerPulledMovesNothing", {{Trigger, 1}}, {}, {}},
        MappingCase{"Enter", {}, {0}, {KEY_ENTER}},
        MappingCase{"BackAndNo", {}, {1}, {KEY_N, KEY_R}},
        MappingCase{"Attack", {}, {2}, {KEY_A}},
        MappingCase{"Special", {}, {3}, {KEY_S}},
        MappingCase{"Defend", {}, {4}, {KEY_D}},
        MappingCase{"Taunt", {}, {5}, {KEY_T}},
        MappingCase{"Escape", {}, {6}, {KEY_E}},
        MappingCase{"MenuAndYes", {}, {7}, {KEY_M, KEY_Y}},
        MappingCase{"ButtonsPastTheEighthHoldNothing", {}, {8, 9}, {}},
        MappingCase{"WalkingWhileConfirming", {{StickX, -1}}, {0}, {KEY_ENTER, KEY_LEFT}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.name); });

TEST_F(GamepadTest, AKeyTheKeyboardHoldsStaysHeldWhenThePadLetsGo) {
    key[KEY_ENTER] = 1;  // the keyboard's
    joy[0].button[0].b = 1;
    readGamepad();
    joy[0].button[0].b = 0;
    readGamepad();
    EXPECT_TRUE(key[KEY_ENTER]);
}

TEST_F(GamepadTest, HoldsAgainAfterTheKeyboardLetGoOfTheSameKey) {
    move({StickX, 1});
    readGamepad();
    key[KEY_RIGHT] = 0;  // the keyboard's right arrow pressed and let go meanwhile
    readGamepad();
    EXPECT_TRUE(key[KEY_RIGHT]);
}

TEST_F(GamepadTest, AnAxisAwayFromTheMiddleAtTheStartNeverMoves) {
    move({StickY, 1});  // held down while the game starts
    noteRestingAxes();
    readGamepad();
    EXPECT_FALSE(key[KEY_DOWN]);
    move({StickX, -1});
    readGamepad();
    EXPECT_TRUE(key[KEY_LEFT]) << "the other axis still moves";
}

TEST(GamepadAbsent, WithoutAJoystickTheKeysAreTheKeyboards) {
    headless::resetInput();
    num_joysticks = 0;
    joy[0].button[0].b = 1;  // stale state of no joystick
    key[KEY_UP] = 1;
    noteRestingAxes();
    readGamepad();
    EXPECT_EQ(std::vector<int>{KEY_UP}, heldKeys());
    joy[0].button[0].b = 0;
    headless::resetInput();
}

}  // namespace

// The gamepad: fed joystick states, the input shows the actions the game
// will read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/Gamepad.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

// A pad with a left stick, a direction pad (the second stick), an analogue
// trigger resting at one end (a third stick) and ten buttons, at rest.
void restingPad() {
    num_joysticks = 1;
    JOYSTICK_INFO& pad = joy[0];
    // Starting from a blank record also clears moved axes and pressed buttons, so calling this
    // again lets go of everything.
    pad = JOYSTICK_INFO();
    pad.num_sticks = 3;
    pad.stick[0].num_axis = 2;
    pad.stick[1].num_axis = 2;
    pad.stick[2].num_axis = 1;
    pad.stick[2].axis[0].d1 = 1;  // the trigger, released
    pad.num_buttons = 10;
}

// The values index the two tables in move, so the order must match them: Trigger is 4, which gives
// stick 2, axis 0.
enum Axis { StickX, StickY, PadX, PadY, Trigger };

struct PadInput {
    Axis axis;
    int direction;  // -1 or +1
};

// The game reads the pad once a tick.
void nextTick() {
    headless::nextTick();
}

void move(const PadInput& input) {
    static const int stickOf[] = {0, 0, 1, 1, 2}, axisOf[] = {0, 1, 0, 1, 0};
    JOYSTICK_AXIS_INFO& axis = joy[0].stick[stickOf[input.axis]].axis[axisOf[input.axis]];
    // Both flags are set each time, so turning an axis round also clears its old side.
    axis.d1 = input.direction < 0;
    axis.d2 = input.direction > 0;
}

std::vector<Action> heldActions() {
    std::vector<Action> held;
    // Collects in the order of declaration. The expected lists are compared as vectors and so must
    // keep that order too.
    for (int index = 0; index < actionCount; ++index)
        if (input.held(static_cast<Action>(index))) held.push_back(static_cast<Action>(index));
    return held;
}

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        restingPad();
        // Must follow restingPad: an axis found away from the middle here is ignored from then on,
        // which is how the trigger comes to move nothing.
        noteRestingAxes();
        nextTick();
    }
    // The joystick state is global, so the pad is unplugged and blanked for the tests that follow.
    void TearDown() override {
        num_joysticks = 0;
        joy[0] = JOYSTICK_INFO();
        headless::resetInput();
    }
};

struct MappingCase {
    const char* name;
    std::vector<PadInput> moves;
    std::vector<int> buttons;
    std::vector<Action> actions;  // in the order the actions are declared
};

// Joins the pad's set-up with a parameter, so that plain TEST_F cases can use GamepadTest without
// one.
class GamepadMapping : public GamepadTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(GamepadMapping, HoldsTheActionsItStandsFor) {
    const MappingCase& c = GetParam();
    // The loop variable hides the function of the same name, hence the leading colons.
    for (const PadInput& move : c.moves) ::move(move);
    for (int b : c.buttons) joy[0].button[b].b = 1;
    nextTick();
    EXPECT_EQ(c.actions, heldActions());
    // Let go: every action goes up again.
    restingPad();
    nextTick();
    EXPECT_EQ(std::vector<Action>(), heldActions());
}

void PrintTo(const MappingCase& c, std::ostream* out) { *out << casenames::fromText(c.name); }

// One button can hold several actions at once: button 1 gives Back, AvoidFights and No.
// PadDownRight moves the x axis first but expects Down before Right, as the actions are declared.
INSTANTIATE_TEST_SUITE_P(
    States, GamepadMapping,
    ::testing::Values(
        MappingCase{"Resting", {}, {}, {}},
        MappingCase{"StickLeft", {{StickX, -1}}, {}, {Action::Left}},
        MappingCase{"StickRight", {{StickX, 1}}, {}, {Action::Right}},
        MappingCase{"StickUp", {{StickY, -1}}, {}, {Action::Up}},
        MappingCase{"StickDown", {{StickY, 1}}, {}, {Action::Down}},
        MappingCase{"PadDownRight", {{PadX, 1}, {PadY, 1}}, {}, {Action::Down, Action::Right}},
        MappingCase{"TriggerPulledMovesNothing", {{Trigger, 1}}, {}, {}},
        MappingCase{"Confirm", {}, {0}, {Action::Confirm}},
        MappingCase{"BackAndNo", {}, {1}, {Action::Back, Action::AvoidFights, Action::No}},
        MappingCase{"AttackOrOptions", {}, {2}, {Action::Attack, Action::Options}},
        MappingCase{"SpecialOrSell", {}, {3}, {Action::Special, Action::Sell}},
        MappingCase{"Defend", {}, {4}, {Action::Defend}},
        MappingCase{"Taunt", {}, {5}, {Action::Taunt}},
        MappingCase{"EscapeOrEquip", {}, {6}, {Action::Flee, Action::Equip}},
        MappingCase{"MenuAndYes", {}, {7}, {Action::Menu, Action::Yes}},
        MappingCase{"ButtonsPastTheEighthHoldNothing", {}, {8, 9}, {}},
        MappingCase{"WalkingWhileConfirming", {{StickX, -1}}, {0}, {Action::Left, Action::Confirm}}));

// The pad lets go first while Enter stays down. An input that simply took the pad's last change
// would drop Confirm here.
TEST_F(GamepadTest, TheKeyboardAndThePadHoldAnActionTogether) {
    key[KEY_ENTER] = 1;
    joy[0].button[0].b = 1;
    nextTick();
    joy[0].button[0].b = 0;
    nextTick();
    EXPECT_TRUE(input.held(Action::Confirm)) << "the keyboard's Enter is still down";
    key[KEY_ENTER] = 0;
    nextTick();
    EXPECT_FALSE(input.held(Action::Confirm));
}

// setButton refuses a button that conflicts with another action's, so Taunt has to give up button
// 5 before Item can take it. Afterwards the button must hold Item alone.
TEST_F(GamepadTest, AButtonGivenAnotherActionLeavesItsOldOne) {
    ASSERT_TRUE(input.bindings.setButton(Action::Item, 5) == false) << "Taunt has button 5 in battle";
    ASSERT_TRUE(input.bindings.setButton(Action::Taunt, noButton));
    ASSERT_TRUE(input.bindings.setButton(Action::Item, 5));
    joy[0].button[5].b = 1;
    nextTick();
    EXPECT_EQ(std::vector<Action>{Action::Item}, heldActions());
}

TEST_F(GamepadTest, AnAxisAwayFromTheMiddleAtTheStartNeverMoves) {
    move({StickY, 1});  // held down while the game starts
    // Called a second time to replace what SetUp noted, now with the stick's y axis held down.
    noteRestingAxes();
    nextTick();
    EXPECT_FALSE(input.held(Action::Down));
    move({StickX, -1});
    nextTick();
    EXPECT_TRUE(input.held(Action::Left)) << "the other axis still moves";
}

// Uses no fixture, since that would plug in a pad, so it resets the input itself at both ends.
// With num_joysticks at 0 the pressed button in joy[0] must be ignored.
TEST(GamepadAbsent, WithoutAJoystickTheActionsAreTheKeyboards) {
    headless::resetInput();
    num_joysticks = 0;
    joy[0].button[0].b = 1;  // stale state of no joystick
    key[KEY_UP] = 1;
    noteRestingAxes();
    nextTick();
    EXPECT_TRUE(input.held(Action::Up));
    EXPECT_FALSE(input.held(Action::Confirm));
    // Without a TearDown the stale button would otherwise remain pressed for later tests.
    joy[0].button[0].b = 0;
    headless::resetInput();
}

}  // namespace

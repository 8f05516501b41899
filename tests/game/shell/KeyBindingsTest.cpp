// The key bindings: the defaults every screen relies on, rebinding with its
// refusals, and the [keys] / [gamepad] sections of config.ini.
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/shell/Config.h"
#include "game/shell/KeyBindings.h"
#include "game/shell/KeyNames.h"
#include "game/shell/SettingsFile.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

// The cast is not checked, so the index must be from 0 to actionCount - 1, as in the loops below.
Action actionAt(int index) { return static_cast<Action>(index); }

TEST(KeyBindings, NoTwoActionsOfAScreenShareADefaultKeyOrButton) {
    const KeyBindings bindings;
    for (int index = 0; index < actionCount; ++index) {
        const Action action = actionAt(index);
        // keyTaken and buttonTaken put the action that holds the key here, and the message names
        // it. The start value only gives the variable something valid to hold.
        Action other = action;
        for (int slot = 0; slot < keysPerAction; ++slot) {
            const int scancode = bindings.key(action, slot);
            // An empty slot holds 0, which is no key, so it is skipped and two actions with a free
            // slot do not count as sharing.
            EXPECT_FALSE(scancode && bindings.keyTaken(action, scancode, other))
                << actionInfo(action).name << " shares " << keyName(scancode) << " with " << actionInfo(other).name;
        }
        EXPECT_FALSE(bindings.buttonTaken(action, bindings.button(action), other))
            << actionInfo(action).name << " shares its button with " << actionInfo(other).name;
    }
}

TEST(KeyBindings, EveryActionHasAKeyANameAndALabel) {
    const KeyBindings bindings;
    for (int index = 0; index < actionCount; ++index) {
        const ActionInfo& info = actionInfo(actionAt(index));
        EXPECT_EQ(actionAt(index), info.action) << "the table is in the order of the actions";
        EXPECT_NE(0, bindings.key(info.action, 0)) << info.name;
        EXPECT_FALSE(std::string(info.label).empty()) << info.name;
    }
}

struct RebindCase {
    const char* what;
    Action action;
    int scancode;
    bool accepted;
};

class Rebinding : public ::testing::TestWithParam<RebindCase> {};

// The bindings are new for each case, so a key is judged against the defaults and not against what
// an earlier case has set. A refusal must also leave the old key in place, which is why it is read
// before the attempt.
TEST_P(Rebinding, TakesAFreeKeyAndRefusesOneTheScreenUses) {
    const RebindCase& c = GetParam();
    KeyBindings bindings;
    const int before = bindings.key(c.action, 0);
    EXPECT_EQ(c.accepted, bindings.setKey(c.action, c.scancode)) << c.what;
    EXPECT_EQ(c.accepted ? c.scancode : before, bindings.key(c.action, 0)) << c.what;
}

void PrintTo(const RebindCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

// The same key can be free for one action and taken for another: S is refused for Defend, because
// Special uses it in battle, but accepted for Equip. Setting a key the action already has
// succeeds, and scancode 0 is refused, so setKey cannot leave an action without a key.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rebinding,
    ::testing::Values(RebindCase{"a free key", Action::Attack, KEY_F, true},
                      RebindCase{"the battle's Special key for Attack", Action::Attack, KEY_S, false},
                      RebindCase{"the shop's Sell key is free in battle", Action::Defend, KEY_B, true},
                      RebindCase{"S for Defend: Special has it", Action::Defend, KEY_S, false},
                      RebindCase{"W for walking up", Action::Up, KEY_W, true},
                      RebindCase{"M for walking up: the map's menu key", Action::Up, KEY_M, false},
                      RebindCase{"S for Equip: Special and Sell are not the menu's", Action::Equip, KEY_S, true},
                      RebindCase{"R for No: Back means the same", Action::No, KEY_R, true},
                      RebindCase{"the key it already has", Action::Menu, KEY_M, true},
                      RebindCase{"no key", Action::Menu, 0, false}));

TEST(KeyBindings, ResetBringsBackEveryDefault) {
    KeyBindings bindings;
    ASSERT_TRUE(bindings.setKey(Action::Up, KEY_W));
    // Unlike a key, a button may be taken away altogether, so the reset has to bring back one that
    // is missing as well as one that was changed.
    ASSERT_TRUE(bindings.setButton(Action::Attack, noButton));
    bindings.resetToDefaults();
    EXPECT_EQ(KEY_UP, bindings.key(Action::Up, 0));
    EXPECT_EQ(2, bindings.button(Action::Attack));
}

class BindingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the folder's final name
        // over the X's in place.
        char pattern[] = "/tmp/fm-keys-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir = pattern;
        path = dir + "/config.ini";
    }
    void TearDown() override {
        // The files go first, since a folder can only be removed when it is empty. A file that a
        // test did not create makes remove fail, which is ignored.
        std::remove(path.c_str());
        std::remove((path + ".lock").c_str());
        std::remove(dir.c_str());
    }
    // Sends the text through a real file and readConfig, so the tests cover the way the game reads
    // its settings. The config starts from the defaults, and that is what shows through for a
    // value that was not accepted.
    KeyBindings read(const std::string& text) {
        FILE* file = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), file);
        std::fclose(file);
        Config config;
        readConfig(config, path.c_str());
        return config.keys;
    }
    std::string dir, path;
};

TEST_F(BindingsFile, ReadsKeysAndButtonsAndKeepsTheDefaultForWhatItCannotRead) {
    const KeyBindings bindings = read(
        "[keys]\nup = w\ncancel = ESC Q\nattack = NOSUCHKEY\nspecial = A B C\nmenu =\n"
        "[gamepad]\nattack = 5\ndefend = none\ntaunt = 99\nflee = two\n");
    EXPECT_EQ(KEY_W, bindings.key(Action::Up, 0)) << "names in any letter case";
    EXPECT_EQ(KEY_ESC, bindings.key(Action::Cancel, 0));
    EXPECT_EQ(KEY_Q, bindings.key(Action::Cancel, 1));
    EXPECT_EQ(KEY_A, bindings.key(Action::Attack, 0)) << "an unknown name";
    // A line with three names is dropped as a whole: were it cut down to the first two, this would
    // be A.
    EXPECT_EQ(KEY_S, bindings.key(Action::Special, 0)) << "more keys than an action takes";
    EXPECT_EQ(KEY_M, bindings.key(Action::Menu, 0)) << "an empty value";
    // Button 5 is also what Taunt keeps from its defaults, so here two actions end up on one
    // button after reading.
    EXPECT_EQ(5, bindings.button(Action::Attack));
    EXPECT_EQ(noButton, bindings.button(Action::Defend));
    EXPECT_EQ(5, bindings.button(Action::Taunt)) << "a button the pad does not have";
    EXPECT_EQ(6, bindings.button(Action::Flee)) << "not a number";
}

TEST_F(BindingsFile, WhatIsWrittenReadsBackTheSame) {
    KeyBindings changed;
    ASSERT_TRUE(changed.setKey(Action::Up, KEY_W));
    ASSERT_TRUE(changed.setKey(Action::Confirm, KEY_SPACE));
    ASSERT_TRUE(changed.setButton(Action::Menu, noButton));
    SettingsFile file(path);
    // SetUp makes only the folder, so loading a settings file that does not exist yet must succeed
    // for a first save to work.
    ASSERT_TRUE(file.load());
    changed.write(file);
    ASSERT_TRUE(file.save());
    Config config;
    readConfig(config, path.c_str());
    for (int index = 0; index < actionCount; ++index) {
        const Action action = actionAt(index);
        // The text names the action's keys together, so a lost or swapped second key would be seen
        // as well as a wrong first one.
        EXPECT_EQ(changed.keysText(action), config.keys.keysText(action)) << actionInfo(action).name;
        EXPECT_EQ(changed.button(action), config.keys.button(action)) << actionInfo(action).name;
    }
}

TEST(KeyNames, EveryNamedKeyReadsBackAsItself) {
    int named = 0;
    // Starts at 1 because 0 is the answer for no key. Scancodes without a name are passed over, so
    // the count below makes sure that the loop has really checked something.
    for (int scancode = 1; scancode < KEY_MAX; ++scancode) {
        const std::string name = keyName(scancode);
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(scancode, keyByName(name)) << name;
    }
    EXPECT_GT(named, 70) << "letters, digits, F-keys, arrows and the rest";
    EXPECT_EQ(0, keyByName("")) << "no name";
    // The whole name has to match: a key's name with something after it is not that key.
    EXPECT_EQ(0, keyByName("ENTERX"));
}

}  // namespace

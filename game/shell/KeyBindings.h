#pragma once

#include <string>

#include "game/shell/Action.h"

class SettingsFile;

// The screens an action acts on. Two actions that share a screen may not
// share a key or a button: one press would mean two things.
enum ActionScreen : unsigned {
    MapScreen = 1u << 0,
    MenuScreen = 1u << 1,
    TradeScreen = 1u << 2,   // the shop: its buttons and its buy and sell lists
    BattleScreen = 1u << 3,
    PromptScreen = 1u << 4,  // Y/N questions and the "Saved!" box
    PageScreen = 1u << 5,    // a talk's message box
};

constexpr int keysPerAction = 2;
constexpr int gamepadButtonCount = 8;
constexpr int noButton = -1;

// One action: its name in config.ini, its label for a player, its screens and
// its default keys (0 where there is no second) and gamepad button.
struct ActionInfo {
    Action action;
    const char* name;
    const char* label;
    unsigned screens;
    int keys[keysPerAction];
    int button;
};

const ActionInfo& actionInfo(Action action);

// Which keys and which gamepad button stand for each action: the one table
// that knows key codes. The four directions are also the gamepad's stick and
// pad, whatever the table says.
class KeyBindings {
public:
    KeyBindings() { resetToDefaults(); }

    void resetToDefaults();
    int key(Action action, int slot) const { return keys[actionIndex(action)][slot]; }
    int button(Action action) const { return buttons[actionIndex(action)]; }
    bool hasKey(Action action, int scancode) const;

    // The action (other than this one) sharing a screen with it that the key
    // already stands for; false when there is none.
    bool keyTaken(Action action, int scancode, Action& other) const;
    bool buttonTaken(Action action, int button, Action& other) const;
    // The key (or button) becomes the action's only one; refused (false,
    // nothing changed) when another action of the same screen has it.
    bool setKey(Action action, int scancode);
    bool setButton(Action action, int button);

    // config.ini's [keys] (names, up to two a line: "cancel = ESC") and
    // [gamepad] (button numbers, "none") from the current Allegro config;
    // a missing or unknown value keeps the default.
    void read();
    // The same lines for one action, or for every action, into the file
    // (which keeps the rest of its lines; the caller saves it).
    void write(SettingsFile& file, Action action) const;
    void write(SettingsFile& file) const;
    // "ESC", "R ESC", or "" for no key: as config.ini holds them.
    std::string keysText(Action action) const;

private:
    int keys[actionCount][keysPerAction] = {};
    int buttons[actionCount] = {};
};

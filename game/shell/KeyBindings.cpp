/*
 * Maps each action to keyboard scancodes and a gamepad button, starting from a table of defaults
 * that the settings or the player can change. Two actions may use the same key as long as no
 * screen answers both, so setKey and setButton look for a clash through keyTaken and buttonTaken
 * before they store anything. read changes only the bindings for which it finds a usable entry, so
 * defaults set beforehand by resetToDefaults survive the rest. write stores keys by name, and read
 * turns the names back into scancodes.
 */
#include "game/shell/KeyBindings.h"

#include <allegro.h>

#include <cstdlib>
#include <sstream>

#include "game/shell/KeyNames.h"
#include "game/shell/SettingsFile.h"

namespace {

// Each screen is a bit. Actions whose masks overlap compete for keys and buttons, so adding a
// screen here adds possible clashes for the directions and Confirm.
constexpr unsigned walking = MapScreen | MenuScreen | TradeScreen | BattleScreen;

// Gamepad buttons 0-7: Enter; back and "no"; the four battle commands A, S,
// D, T (the first also the menu's options); E; the menu and "yes". A button
// serves one action per screen.
const ActionInfo actionTable[actionCount] = {
    {Action::Up, "up", "Up", walking, {KEY_UP, 0}, noButton},
    {Action::Down, "down", "Down", walking | PageScreen, {KEY_DOWN, 0}, noButton},
    {Action::Left, "left", "Left", walking, {KEY_LEFT, 0}, noButton},
    {Action::Right, "right", "Right", walking, {KEY_RIGHT, 0}, noButton},
    {Action::Confirm, "confirm", "Confirm", walking | PromptScreen | PageScreen, {KEY_ENTER, 0}, 0},
    {Action::Cancel, "cancel", "Cancel", MapScreen | MenuScreen | BattleScreen | PromptScreen, {KEY_ESC, 0},
     noButton},
    {Action::Back, "back", "Back", MenuScreen | TradeScreen | PromptScreen, {KEY_R, 0}, 1},
    {Action::Quit, "quit", "Quit", MenuScreen | TradeScreen | BattleScreen, {KEY_Q, 0}, noButton},
    {Action::Menu, "menu", "Menu", MapScreen, {KEY_M, 0}, 7},
    {Action::AvoidFights, "avoid_fights", "Avoid fights", MapScreen, {KEY_R, 0}, 1},
    {Action::Attack, "attack", "Attack", BattleScreen, {KEY_A, 0}, 2},
    {Action::Special, "special", "Special", BattleScreen, {KEY_S, 0}, 3},
    {Action::Defend, "defend", "Defend", BattleScreen, {KEY_D, 0}, 4},
    {Action::Taunt, "taunt", "Taunt", BattleScreen, {KEY_T, 0}, 5},
    {Action::Item, "item", "Items", MenuScreen | BattleScreen, {KEY_I, 0}, noButton},
    {Action::Flee, "flee", "Escape", BattleScreen, {KEY_E, 0}, 6},
    {Action::Equip, "equip", "Equip", MenuScreen, {KEY_E, 0}, 6},
    {Action::Lead, "lead", "Lead", MenuScreen, {KEY_P, 0}, noButton},
    {Action::Quick1, "quick1", "Quick item 1", MenuScreen, {KEY_1, 0}, noButton},
    {Action::Quick2, "quick2", "Quick item 2", MenuScreen, {KEY_2, 0}, noButton},
    {Action::Quick3, "quick3", "Quick item 3", MenuScreen, {KEY_3, 0}, noButton},
    {Action::Yes, "yes", "Yes", MenuScreen | PromptScreen, {KEY_Y, 0}, 7},
    {Action::No, "no", "No", MenuScreen | PromptScreen, {KEY_N, 0}, 1},
    {Action::Buy, "buy", "Buy", TradeScreen, {KEY_B, 0}, noButton},
    {Action::Sell, "sell", "Sell", TradeScreen, {KEY_S, 0}, 3},
    {Action::FreeLevel, "free_level", "Free level", MenuScreen, {KEY_L, 0}, noButton},
    {Action::Options, "options", "Options", MenuScreen, {KEY_O, 0}, 2},
};

// Flee and Equip both ship with E: one mask holds only BattleScreen, the other only MenuScreen, so
// they have no bit in common and the key can serve both.
bool shareScreen(Action a, Action b) { return (actionInfo(a).screens & actionInfo(b).screens) != 0; }

// Back and No mean the same in the menu's questions (back to the menu), so
// they may share a key or a button, as the gamepad's button 1 does.
bool mayShare(Action a, Action b) {
    // Tests both orders, because either action of the pair can be the one being bound.
    auto pair = [&](Action x, Action y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(Action::Back, Action::No);
}

}  // namespace

// Indexes the table without searching, so each row has to stand at its own action's index.
const ActionInfo& actionInfo(Action action) { return actionTable[actionIndex(action)]; }

void KeyBindings::resetToDefaults() {
    for (const ActionInfo& info : actionTable) {
        for (int slot = 0; slot < keysPerAction; ++slot) keys[actionIndex(info.action)][slot] = info.keys[slot];
        buttons[actionIndex(info.action)] = info.button;
    }
}

bool KeyBindings::hasKey(Action action, int scancode) const {
    // 0 marks an empty slot; without this test it would match every action that has a slot
    // unfilled.
    if (scancode <= 0) return false;
    for (int slot = 0; slot < keysPerAction; ++slot)
        if (key(action, slot) == scancode) return true;
    return false;
}

bool KeyBindings::keyTaken(Action action, int scancode, Action& other) const {
    for (const ActionInfo& info : actionTable) {
        // The action itself is skipped, so choosing its present key again is no clash. With the
        // defaults, trying E for Lead passes over Flee, which is on the battle screen only, and
        // stops at Equip on the menu screen: other becomes Equip.
        if (info.action == action || !shareScreen(action, info.action) || mayShare(action, info.action)) continue;
        if (!hasKey(info.action, scancode)) continue;
        other = info.action;
        return true;
    }
    return false;
}

bool KeyBindings::buttonTaken(Action action, int pressed, Action& other) const {
    // Being without a button is no clash, however many actions share that state.
    if (pressed == noButton) return false;
    for (const ActionInfo& info : actionTable) {
        if (info.action == action || !shareScreen(action, info.action) || mayShare(action, info.action)) continue;
        if (button(info.action) != pressed) continue;
        other = info.action;
        return true;
    }
    return false;
}

bool KeyBindings::setKey(Action action, int scancode) {
    Action other = action;
    // All tests come before the first change, so a refused key leaves the binding as it was.
    if (scancode <= 0 || scancode >= KEY_MAX || keyTaken(action, scancode, other)) return false;
    keys[actionIndex(action)][0] = scancode;
    // The new key replaces all the action's keys, not just the first.
    for (int slot = 1; slot < keysPerAction; ++slot) keys[actionIndex(action)][slot] = 0;
    return true;
}

bool KeyBindings::setButton(Action action, int pressed) {
    Action other = action;
    // noButton passes the range test, which lets a caller take the button away from an action.
    if (pressed < noButton || pressed >= gamepadButtonCount || buttonTaken(action, pressed, other)) return false;
    buttons[actionIndex(action)] = pressed;
    return true;
}

std::string KeyBindings::keysText(Action action) const {
    std::string text;
    for (int slot = 0; slot < keysPerAction; ++slot) {
        const std::string name = keyName(key(action, slot));
        if (name.empty()) continue;
        if (!text.empty()) text += ' ';
        text += name;
    }
    return text;
}

void KeyBindings::read() {
    for (const ActionInfo& info : actionTable) {
        const int index = actionIndex(info.action);
        std::istringstream words(get_config_string("keys", info.name, ""));
        int read[keysPerAction] = {};
        int count = 0;
        bool known = true;
        for (std::string word; words >> word;) {
            const int scancode = keyByName(word);
            // One unknown name, or more names than slots, rejects the whole entry instead of
            // keeping part of it. The count test also keeps read from being written past its end.
            if (scancode == 0 || count == keysPerAction) known = false;
            else read[count++] = scancode;
        }
        // read starts as zeros, so an entry with a single key empties the remaining slots. A
        // missing or empty entry leaves count at 0 and the present keys in place.
        if (known && count > 0)
            for (int slot = 0; slot < keysPerAction; ++slot) keys[index][slot] = read[slot];
        const std::string pad = get_config_string("gamepad", info.name, "");
        if (pad == "none") buttons[index] = noButton;
        else if (!pad.empty()) {
            char* end = nullptr;
            const long number = std::strtol(pad.c_str(), &end, 10);
            // The whole text must be a number: "3" is taken, while "3x" stops at the x and leaves
            // the button unchanged. The range is tested on the long, before the cast could cut it
            // down.
            if (*end == '\0' && number >= 0 && number < gamepadButtonCount) buttons[index] = static_cast<int>(number);
        }
    }
}

void KeyBindings::write(SettingsFile& file, Action action) const {
    const ActionInfo& info = actionInfo(action);
    file.set("keys", info.name, keysText(action));
    const int pad = button(action);
    // The word none is written out because read takes an empty entry as no change, which would
    // leave a default button in place.
    file.set("gamepad", info.name, pad == noButton ? "none" : std::to_string(pad));
}

void KeyBindings::write(SettingsFile& file) const {
    for (const ActionInfo& info : actionTable) write(file, info.action);
}

#pragma once

// What a player asks of the game. Screens read actions, never keys: which key
// or gamepad button stands for an action is the key bindings' business.
enum class Action {
    Up,
    Down,
    Left,
    Right,
    Confirm,      // Enter: talk, search, choose, turn a page
    Cancel,       // Esc: leave a screen, open the menu from the map
    Back,         // R: a menu level back
    Quit,         // Q: the menu's quit question; back out of a shop or a battle list
    Menu,         // M: the in-game menu
    AvoidFights,  // R held on the map: no battle starts
    Attack,
    Special,
    Defend,
    Taunt,
    Item,         // the battle's item list; the menu's Items
    Flee,         // E in battle
    Equip,        // E in the menu
    Lead,         // P: the member shown leads on the map
    Quick1,
    Quick2,
    Quick3,
    Yes,
    No,
    Buy,
    Sell,
    FreeLevel,    // L: a testing aid, only with [debug] keys = TRUE
    Options,      // O: the options from the in-game menu
};

constexpr int actionCount = static_cast<int>(Action::Options) + 1;

constexpr int actionIndex(Action action) { return static_cast<int>(action); }

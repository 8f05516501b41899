#pragma once

#include <allegro.h>

#include <string>
#include <vector>

#include "game/shell/Action.h"

struct Config;
class KeyBindings;
class SettingsEffects;

// The rows of the options, top to bottom.
enum class OptionRow { MusicVolume, SoundVolume, Window, FullScreen, BattleMode, BattleSpeed, Keys };
constexpr int optionRowCount = 7;

// How a note on the options screen reads: what was done, what could not be.
enum class NoteKind { Done, Refused, Failed };

// The options: settings shown with their values, changed with Left/Right and
// written at once to config.ini, and the key list, where Enter on an action
// waits for its new key or gamepad button. Up/Down, Left/Right and Enter
// answer the bound keys and the shipped ones alike; Esc (or Back) steps
// back one level and out.
class OptionsScreen {
public:
    // The record and the live bindings it changes, the config.ini it writes
    // and the running game's effects; none owned. The state to return to.
    OptionsScreen(Config& config, KeyBindings& liveBindings, std::string path, SettingsEffects& effects,
                  int returnState);

    // Once a tick: reads the input and acts on it.
    void update(int tick);
    bool isFinished() const { return finished; }
    int returnState() const { return returnTo; }

    // What a player does; update() calls these from the input.
    void moveCursor(int step);
    void change(int step);
    void confirm();
    void back();
    // While waiting for a new binding: the key or the button pressed.
    void offerKey(int scancode);
    void offerButton(int button);

    // What the screen shows.
    int row() const { return cursor; }
    bool showingKeys() const { return keyList; }
    int keyRow() const { return keyCursor; }
    bool waitingForBinding() const { return waiting; }
    const std::vector<Action>& listedActions() const { return actions; }
    // The key list's rows: every listed action, then "Reset to defaults".
    int keyRowCount() const { return static_cast<int>(actions.size()) + 1; }
    const std::string& note() const { return noteText; }
    NoteKind noteKind() const { return noteTone; }
    std::string valueText(OptionRow row) const;
    static const char* label(OptionRow row);
    const Config& settings() const { return config; }
    const KeyBindings& bindings() const;

private:
    // What a player does here, whatever the bindings say: the arrows, Enter
    // and Esc always work, and so do the actions' own keys and buttons.
    enum GestureIndex { GoUp, GoDown, GoLeft, GoRight, Choose, Leave, gestureCount };

    bool gestureHeld(int index) const;
    bool gesturePressed(int index) const;
    int shippedGesturePressed() const;
    bool take(int index, bool repeating);
    void ignoreHeldGestures();
    void answerWait();
    void waitForBinding();

    void changeVolume(int& volume, int step, const char* key, bool music);
    void changeWindow(int step);
    void changeFullScreen();
    void applyScreen();
    void changeBattleMode();
    void changeBattleSpeed(int step);
    void openKeyList();
    void resetKeys();
    void saveSetting(const char* section, const char* key, const std::string& value);
    void saveBindings(const Action* only);
    void setNote(const std::string& text, NoteKind kind);

    Config& config;
    KeyBindings& live;
    std::string path;
    SettingsEffects& effects;
    int returnTo;
    bool finished = false;
    int cursor = 0;
    bool keyList = false;
    int keyCursor = 0;
    // Waiting for the key or button pressed next (the Enter that began the
    // wait was pressed before it).
    bool waiting = false;
    std::vector<Action> actions;
    std::string noteText;
    NoteKind noteTone = NoteKind::Done;
    // A gesture held when a wait ended does not repeat until let go.
    bool ignored[gestureCount] = {};
};

// What the dimmed screen behind the options shows: the given drawing (the
// title menu's), or else the map.
using OptionsBackdrop = void (*)(BITMAP* bitmap);

// The options screen of the running game, its state and drawing.
// Opens it over the title menu or the in-game menu, which it returns to.
void openOptions(int returnState, OptionsBackdrop drawnBehind = nullptr);
void updateOptions();
void drawOptions(BITMAP* bitmap);
// The picture of an options screen (its box, rows and notes) over the bitmap.
void drawOptionsScreen(BITMAP* bitmap, const OptionsScreen& options);

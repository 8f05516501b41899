/*
 * Turns a tick's input into changes to the settings or the key bindings, and leaves a note that
 * tells how each went. While a new binding is awaited, update() hands the input to answerWait();
 * otherwise take() boils it down to six gestures, and at most one of them acts. Which list a
 * gesture moves in, settings or keys, depends on keyList. A change goes into the shared Config
 * before it is written to the file, so a failed write still leaves it in force for the session.
 * Screen changes are written before they are shown, because applyScreen() reads the tone of the
 * note the write left.
 */
#include "game/menu/OptionsScreen.h"

#include <allegro.h>

#include <algorithm>
#include <string>
#include <utility>

#include "game/shell/Config.h"
#include "game/shell/Input.h"
#include "game/shell/KeyBindings.h"
#include "game/shell/KeyNames.h"
#include "game/shell/LiveSettings.h"
#include "game/shell/SettingsFile.h"
#include "game/shell/WindowScale.h"

namespace {

// The top volume is itself a step (17 * 15 = 255), so stepping down from it lands on 240.
const int volumeStep = 15;
const int maxVolume = 255;

// Indexed by the value of OptionRow, so the order here must follow that enum.
const char* const rowLabels[optionRowCount] = {"Music volume", "Sound volume", "Window",     "Full screen",
                                               "Battle mode",  "Battle speed", "Keys"};

// A volume one step further, on the steps of 15 (a value between two steps
// from an edited file goes to the next one in that direction).
int steppedVolume(int volume, int step) {
    // 100 goes up to 105: 100 / 15 is 6, and 7 * 15 is 105. From 255 the sum gives 270, which the
    // cap brings back to 255.
    if (step > 0) return std::min(maxVolume, (volume / volumeStep + 1) * volumeStep);
    // Rounds up before taking one step off, so 100 goes down to 90 (114 / 15 is 7, less 1, times
    // 15), while 90, already on a step, goes to 75. From 0 it would give -15, hence the floor.
    return std::max(0, ((volume + volumeStep - 1) / volumeStep - 1) * volumeStep);
}

// These words are shown to the player and also written to the file by changeBattleSpeed(), so
// rewording one changes the saved value too.
const char* speedName(BattleSpeed speed) {
    if (speed == BattleSpeed::Slow) return "slow";
    return speed == BattleSpeed::Fast ? "fast" : "normal";
}

// Buttons as a person counts them, from 1 (config.ini counts from 0).
std::string buttonText(int button) { return std::to_string(button + 1); }

std::string savedText(const char* what) { return std::string(what) + " saved."; }

}  // namespace

// The config, live bindings and effects are kept as references and must outlive the screen.
OptionsScreen::OptionsScreen(Config& config, KeyBindings& liveBindings, std::string path,
                             SettingsEffects& effects, int returnState)
    : config(config), live(liveBindings), path(std::move(path)), effects(effects), returnTo(returnState) {
    for (int index = 0; index < actionCount; ++index) {
        const auto action = static_cast<Action>(index);
        // A testing aid stays out of a player's sight.
        if (action == Action::FreeLevel && !config.debugKeys) continue;
        // Once an action is skipped, a row's number may differ from its Action value; the key list
        // therefore looks its action up with actions[keyCursor].
        actions.push_back(action);
    }
    // What opened the screen (the menu's O, a mouse press) acts no further.
    ignoreHeldGestures();
}

const KeyBindings& OptionsScreen::bindings() const { return config.keys; }

const char* OptionsScreen::label(OptionRow row) { return rowLabels[static_cast<int>(row)]; }

std::string OptionsScreen::valueText(OptionRow row) const {
    switch (row) {
        case OptionRow::MusicVolume: return std::to_string(config.musicVolume);
        case OptionRow::SoundVolume: return std::to_string(config.sfxVolume);
        // Scale 0 stands for "fit"; 2 reads as "2x".
        case OptionRow::Window: return config.scale == 0 ? "fit" : std::to_string(config.scale) + "x";
        case OptionRow::FullScreen: return config.card == GFX_AUTODETECT_FULLSCREEN ? "on" : "off";
        case OptionRow::BattleMode: return config.battleMode == BattleMode::Wait ? "Wait" : "Active";
        case OptionRow::BattleSpeed: return speedName(config.battleSpeed);
        case OptionRow::Keys: return "Enter";
    }
    return "";
}

// --- The input ---------------------------------------------------------------

namespace {
// The actions a gesture answers; Leave also answers Back.
Action gestureAction(int index) {
    // In the order of GestureIndex, whose values index this table.
    static const Action actions[] = {Action::Up, Action::Down, Action::Left, Action::Right, Action::Confirm,
                                     Action::Cancel};
    return actions[index];
}
}  // namespace

bool OptionsScreen::gestureHeld(int index) const {
    const Action action = gestureAction(index);
    return input.held(action) || input.heldAsShipped(action) || (index == Leave && input.held(Action::Back));
}

bool OptionsScreen::gesturePressed(int index) const {
    const Action action = gestureAction(index);
    return input.pressed(action) || input.pressedAsShipped(action) || (index == Leave && input.pressed(Action::Back));
}

// The first gesture whose shipped key was pressed in this tick, or -1.
int OptionsScreen::shippedGesturePressed() const {
    // Leave is asked first, so Esc wins over an arrow or Enter pressed in the same tick.
    for (int index : {Leave, Choose, GoUp, GoDown, GoLeft, GoRight})
        if (input.pressedAsShipped(gestureAction(index))) return index;
    return -1;
}

// A press, or (for the cursor and the values) a repeat of a held key.
bool OptionsScreen::take(int index, bool repeating) {
    // Letting go ends the ignoring, which is why this must run on every tick and not just when the
    // gesture matters.
    if (!gestureHeld(index)) ignored[index] = false;
    // A fresh press counts even for an ignored gesture, and lets its repeats through again.
    if (gesturePressed(index)) {
        ignored[index] = false;
        return true;
    }
    // Leave and Choose are asked without repeating, so a held Enter or Esc acts once per press.
    if (!repeating || ignored[index]) return false;
    const Action action = gestureAction(index);
    return input.repeating(action) || input.repeatingAsShipped(action);
}

void OptionsScreen::ignoreHeldGestures() {
    // Overwrites every flag: gestures not held now are free at once.
    for (int index = 0; index < gestureCount; ++index) ignored[index] = gestureHeld(index);
}

// The key or button pressed while the list waits becomes the action's own;
// Esc keeps the binding as it was, unless Esc is what the action gets.
void OptionsScreen::answerWait() {
    const int scancode = input.firstKeyPressed();
    const int button = input.firstButtonPressed();
    // When the action being bound is Cancel itself, Esc falls through and is offered as its key. A
    // key goes before a button if both arrive in one tick.
    if (input.pressedAsShipped(Action::Cancel) && actions[keyCursor] != Action::Cancel) {
        waiting = false;
        setNote("Kept as it was.", NoteKind::Done);
    } else if (scancode != 0) {
        offerKey(scancode);
    } else if (button != noButton) {
        offerButton(button);
    }
    // The key that answered the wait does not repeat as a gesture too.
    if (!waiting) ignoreHeldGestures();
}

void OptionsScreen::update(int) {
    if (finished) return;
    if (waiting) {
        answerWait();
        return;
    }
    // Each gesture is asked every tick, so that a key held in one is let go in all.
    const bool leave = take(Leave, false), choose = take(Choose, false);
    const bool up = take(GoUp, true), down = take(GoDown, true);
    const bool left = take(GoLeft, true), right = take(GoRight, true);
    // The arrows, Enter and Esc mean here what they mean as shipped, even
    // when config.ini gave one of them to another action (back = ENTER).
    switch (shippedGesturePressed()) {
        case Leave: back(); return;
        // With back = ENTER, one press of Enter makes both leave and choose true. Without this
        // switch the chain below would test leave first and Enter would step back.
        case Choose: confirm(); return;
        case GoUp: moveCursor(-1); return;
        case GoDown: moveCursor(1); return;
        case GoLeft: change(-1); return;
        case GoRight: change(1); return;
        // No shipped key was newly pressed: repeats of held keys and presses of the player's own
        // bindings are handled below.
        default: break;
    }
    if (leave) back();
    else if (choose) confirm();
    else if (up) moveCursor(-1);
    else if (down) moveCursor(1);
    else if (left) change(-1);
    else if (right) change(1);
}

// --- What a player does --------------------------------------------------------

void OptionsScreen::moveCursor(int step) {
    // A reference, so the assignment below moves the cursor of whichever list is showing.
    int& position = keyList ? keyCursor : cursor;
    const int count = keyList ? keyRowCount() : optionRowCount;
    const int moved = position + step;
    // The cursor does not wrap; at either end it stays, and so does the note.
    if (moved < 0 || moved >= count) return;
    position = moved;
    noteText.clear();
}

void OptionsScreen::change(int step) {
    if (keyList) return;
    switch (static_cast<OptionRow>(cursor)) {
        case OptionRow::MusicVolume: changeVolume(config.musicVolume, step, "music", true); break;
        case OptionRow::SoundVolume: changeVolume(config.sfxVolume, step, "sfx", false); break;
        case OptionRow::Window: changeWindow(step); break;
        // A setting with two values ignores the direction: Left and Right both flip it.
        case OptionRow::FullScreen: changeFullScreen(); break;
        case OptionRow::BattleMode: changeBattleMode(); break;
        case OptionRow::BattleSpeed: changeBattleSpeed(step); break;
        case OptionRow::Keys: break;
    }
}

void OptionsScreen::confirm() {
    if (!keyList) {
        if (static_cast<OptionRow>(cursor) == OptionRow::Keys) openKeyList();
        return;
    }
    // The row just past the last action is the reset row, so beyond this test keyCursor is a valid
    // index into actions.
    if (keyCursor == static_cast<int>(actions.size())) resetKeys();
    else waitForBinding();
}

void OptionsScreen::back() {
    noteText.clear();
    // The cursor of the settings is left alone, so leaving the key list returns to the row it was
    // opened from.
    if (keyList) keyList = false;
    else finished = true;
}

void OptionsScreen::openKeyList() {
    keyList = true;
    keyCursor = 0;
    noteText.clear();
}

void OptionsScreen::waitForBinding() {
    waiting = true;
    setNote("Press the new key or gamepad button (Esc: keep it).", NoteKind::Done);
}

void OptionsScreen::offerKey(int scancode) {
    // Outside a wait the key cursor may stand on the reset row, where actions[keyCursor] would
    // read past the end.
    if (!waiting) return;
    // The wait ends even if the key is refused; another try starts with Enter again.
    waiting = false;
    const Action action = actions[keyCursor];
    const std::string name = keyName(scancode);
    // Filled in by keyTaken() with the action that has the key, for the note.
    Action other = action;
    if (name.empty()) {
        setNote("That key has no name config.ini knows: choose another.", NoteKind::Refused);
    } else if (config.keys.keyTaken(action, scancode, other)) {
        setNote(name + " is taken by " + actionInfo(other).label + ".", NoteKind::Refused);
    } else {
        config.keys.setKey(action, scancode);
        // The running game reads its own copy of the bindings, so the whole record is copied over
        // for the new key to work at once.
        live = config.keys;
        saveBindings(&action);
    }
}

void OptionsScreen::offerButton(int button) {
    if (!waiting) return;
    waiting = false;
    const Action action = actions[keyCursor];
    Action other = action;
    if (config.keys.buttonTaken(action, button, other)) {
        setNote("Button " + buttonText(button) + " is taken by " + actionInfo(other).label + ".", NoteKind::Refused);
    } else if (config.keys.setButton(action, button)) {
        live = config.keys;
        saveBindings(&action);
    }
}

void OptionsScreen::resetKeys() {
    config.keys.resetToDefaults();
    live = config.keys;
    saveBindings(nullptr);
}

// --- Each setting ----------------------------------------------------------------

void OptionsScreen::changeVolume(int& volume, int step, const char* key, bool music) {
    const int changed = steppedVolume(volume, step);
    // At the end of the range nothing is applied or written, and the note stays.
    if (changed == volume) return;
    // The reference is to the Config's own field, handed in by change().
    volume = changed;
    if (music) effects.musicVolume(volume);
    else effects.soundVolume(volume);
    saveSetting("audio", key, std::to_string(volume));
}

void OptionsScreen::changeWindow(int step) {
    const int changed = std::max(0, std::min(maxWindowScale, config.scale + step));
    if (changed == config.scale) return;
    config.scale = changed;
    saveSetting("graphics", "scale", std::to_string(changed));
    // A full screen has no scale: the window shows it when it comes back.
    if (config.card != GFX_AUTODETECT_FULLSCREEN) applyScreen();
}

void OptionsScreen::changeFullScreen() {
    // Holds the state being switched to, not the present one.
    const bool full = config.card != GFX_AUTODETECT_FULLSCREEN;
    config.card = full ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
    // The file's key says the opposite of the row's label: full screen on is written as windowed =
    // FALSE.
    saveSetting("graphics", "windowed", full ? "FALSE" : "TRUE");
    applyScreen();
}

void OptionsScreen::applyScreen() {
    // A failed write is the graver news: the screen still changes, but no note about the display
    // replaces that one. This relies on saveSetting() having just set the tone.
    if (noteTone == NoteKind::Failed) {
        effects.showScreen(config);
        return;
    }
    if (!effects.showScreen(config)) {
        setNote("The display cannot show it now: kept for the next start.", NoteKind::Refused);
        return;
    }
    const bool window = config.card != GFX_AUTODETECT_FULLSCREEN;
    // Only a fixed scale can be missed, so "fit" (0) is left out. With 3 chosen and 2 shown the
    // note says "shown at 2x", while the config keeps 3.
    if (window && config.scale >= 1 && effects.shownScale() != config.scale)
        setNote("The desktop is too small: shown at " + std::to_string(effects.shownScale()) + "x.",
                NoteKind::Refused);
}

void OptionsScreen::changeBattleMode() {
    config.battleMode = config.battleMode == BattleMode::Wait ? BattleMode::Active : BattleMode::Wait;
    saveSetting("battle", "mode", config.battleMode == BattleMode::Wait ? "Wait" : "Active");
}

void OptionsScreen::changeBattleSpeed(int step) {
    // Held within 0 to 2, so a step past either end changes nothing and returns below.
    const int changed = std::max(0, std::min(2, static_cast<int>(config.battleSpeed) + step));
    if (changed == static_cast<int>(config.battleSpeed)) return;
    config.battleSpeed = static_cast<BattleSpeed>(changed);
    saveSetting("battle", "speed", speedName(config.battleSpeed));
}

// --- Writing ---------------------------------------------------------------------

void OptionsScreen::saveSetting(const char* section, const char* key, const std::string& value) {
    // The note names the row under the cursor, so this may be called only for the setting the
    // cursor is on.
    if (writeSetting(path, section, key, value))
        setNote(savedText(label(static_cast<OptionRow>(cursor))), NoteKind::Done);
    else
        setNote("config.ini could not be written: changed until you quit.", NoteKind::Failed);
}

// With an action given, that one binding is written; with null, all of them.
void OptionsScreen::saveBindings(const Action* only) {
    SettingsFile file(path);
    // The file is loaded first and the bindings are written into what was read; if loading fails,
    // nothing is saved over it.
    bool saved = file.load();
    if (saved) {
        if (only) config.keys.write(file, *only);
        else config.keys.write(file);
        saved = file.save();
    }
    if (!saved)
        setNote("config.ini could not be written: changed until you quit.", NoteKind::Failed);
    else if (only)
        setNote(savedText(actionInfo(*only).label), NoteKind::Done);
    else
        setNote("Every key and button is back to its default.", NoteKind::Done);
}

void OptionsScreen::setNote(const std::string& text, NoteKind kind) {
    // Text and tone are set together here, but moveCursor(), back() and openKeyList() clear the
    // text alone, so the tone can outlast its note.
    noteText = text;
    noteTone = kind;
}

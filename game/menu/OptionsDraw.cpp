/*
 * Draws the options screen from the state that OptionsScreen holds, changing nothing in it. The
 * choice between the settings page and the key list is made afresh on each call, and both pages
 * follow the same path: a box, then rows with the cursor's bar under the chosen one, then a note
 * and a help line at a fixed height. Rows are matched to options and actions by index.
 */
#include <string>

#include "game/menu/MenuText.h"
#include "game/menu/OptionsScreen.h"
#include "game/shell/Colours.h"
#include "game/shell/Config.h"
#include "game/shell/KeyBindings.h"

namespace {

const int boxStrength = 164;
const int settingsRowHeight = 14;
// A cursor bar is 11 pixels high, from y - 2 to y + 8, so key rows touch without overlapping and
// settings rows keep a gap of 3.
const int keyRowHeight = 11;

// A box as the in-game menu draws its own: translucent blue with a white
// frame and a black shadow, and a title strip above it.
void drawBox(BITMAP* bitmap, int x0, int y0, int width, int height, const char* title) {
    set_trans_blender(0, 0, 0, boxStrength);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, x0, y0 - 12, x0 + width, y0, colour::darkBlue);
    rectfill(bitmap, x0, y0, x0 + width, y0 + height, colour::darkBlue);
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
    rect(bitmap, x0 + 1, y0 - 11, x0 + width + 1, y0 + 1, colour::black);
    rect(bitmap, x0, y0 - 12, x0 + width, y0, colour::white);
    rect(bitmap, x0 + 1, y0 + 1, x0 + width + 1, y0 + height + 1, colour::black);
    rect(bitmap, x0, y0, x0 + width, y0 + height, colour::white);
    drawShadowText(bitmap, title, colour::yellow, x0 + 5, y0 - 10);
}

// The cursor's bar, as in the menu's lists.
void drawCursor(BITMAP* bitmap, int x0, int y, int width) {
    rectfill(bitmap, x0 + 1, y - 2, x0 + width - 1, y + 8, colour::darkBlue);
    rect(bitmap, x0 + 1, y - 2, x0 + width - 1, y + 8, colour::blue);
}

int noteColour(NoteKind kind) {
    if (kind == NoteKind::Failed) return colour::brightRed;
    return kind == NoteKind::Refused ? colour::yellow : colour::green;
}

// A volume's bar: 0 to 255 in 17 steps of 15.
void drawVolumeBar(BITMAP* bitmap, int x, int y, int volume) {
    rect(bitmap, x, y, x + 103, y + 7, colour::white);
    // Rounds down to 0 to 100 pixels: 15 gives 5, 255 gives 100, and 1 or 2 give 0, for which no
    // bar is drawn.
    const int filled = volume * 100 / 255;
    if (filled > 0) rectfill(bitmap, x + 2, y + 2, x + 1 + filled, y + 5, colour::green);
}

void drawNoteAndHelp(BITMAP* bitmap, const OptionsScreen& options, int x0, int y, const char* help) {
    if (!options.note().empty()) drawShadowText(bitmap, options.note().c_str(), noteColour(options.noteKind()), x0 + 8, y);
    drawShadowText(bitmap, help, colour::tan, x0 + 8, y + 14);
}

void drawSettings(BITMAP* bitmap, const OptionsScreen& options) {
    const int width = 440, height = 150;
    const int x0 = (bitmap->w - width) / 2, y0 = (bitmap->h - height) / 2;
    drawBox(bitmap, x0, y0, width, height, "Options");
    for (int index = 0; index < optionRowCount; ++index) {
        // Relies on the OptionRow values running from 0 without gaps, in the order shown.
        const auto row = static_cast<OptionRow>(index);
        const int y = y0 + 10 + settingsRowHeight * index;
        const bool chosen = index == options.row();
        if (chosen) drawCursor(bitmap, x0, y, width);
        drawShadowText(bitmap, OptionsScreen::label(row), chosen ? colour::green : colour::white, x0 + 8, y);
        const std::string value = options.valueText(row);
        const int valueX = x0 + 160;
        // The widest volume text, "< 255 >", takes 7 x 8 = 56 pixels, so the bar starts 8 pixels
        // after it.
        if (row == OptionRow::MusicVolume) drawVolumeBar(bitmap, valueX + 64, y, options.settings().musicVolume);
        if (row == OptionRow::SoundVolume) drawVolumeBar(bitmap, valueX + 64, y, options.settings().sfxVolume);
        const std::string shown = row == OptionRow::Keys ? "Enter: the key list" : "< " + value + " >";
        drawShadowText(bitmap, shown.c_str(), colour::yellow, valueX, y);
    }
    drawNoteAndHelp(bitmap, options, x0, y0 + 112, "Up/Down choose  Left/Right change  Esc back");
}

// Buttons are stored from 0 and shown from 1: button 0 reads "1", and none reads "-".
std::string buttonText(int button) { return button == noButton ? "-" : std::to_string(button + 1); }

void drawKeyList(BITMAP* bitmap, const OptionsScreen& options) {
    const int width = 500, height = 372;
    // The 6 pixels down are half of the 12-pixel title strip, so that box and strip together are
    // centred: at a height of 480 they run from 48 to 432.
    const int x0 = (bitmap->w - width) / 2, y0 = (bitmap->h - height) / 2 + 6;
    drawBox(bitmap, x0, y0, width, height, "Options: keys");
    const int keyX = x0 + 200, padX = x0 + 360;
    drawShadowText(bitmap, "Key", colour::yellow, keyX, y0 + 6);
    drawShadowText(bitmap, "Gamepad button", colour::yellow, padX, y0 + 6);
    const std::vector<Action>& actions = options.listedActions();
    for (int index = 0; index < options.keyRowCount(); ++index) {
        // With the note at y0 + 342, 29 rows fit: the last one's bar ends at y0 + 336.
        const int y = y0 + 20 + keyRowHeight * index;
        const bool chosen = index == options.keyRow();
        if (chosen) drawCursor(bitmap, x0, y, width);
        const int textColour = chosen ? colour::green : colour::white;
        // The row just past the actions is the reset, as in confirm(); continuing here keeps the
        // lookup below within the list.
        if (index == static_cast<int>(actions.size())) {
            drawShadowText(bitmap, "Reset to defaults", textColour, x0 + 8, y);
            continue;
        }
        const Action action = actions[static_cast<size_t>(index)];
        drawShadowText(bitmap, actionInfo(action).label, textColour, x0 + 8, y);
        // This prompt is 24 x 8 = 192 pixels wide and would run into the button column at x0 +
        // 360, so neither binding is drawn.
        if (chosen && options.waitingForBinding()) {
            drawShadowText(bitmap, "press a key or button...", colour::yellow, keyX, y);
            continue;
        }
        const std::string keys = options.bindings().keysText(action);
        drawShadowText(bitmap, keys.empty() ? "-" : keys.c_str(), colour::yellow, keyX, y);
        drawShadowText(bitmap, buttonText(options.bindings().button(action)).c_str(), colour::yellow, padX, y);
    }
    drawNoteAndHelp(bitmap, options, x0, y0 + height - 30, "Enter: new key or button  Esc back");
}

}  // namespace

void drawOptionsScreen(BITMAP* bitmap, const OptionsScreen& options) {
    if (options.showingKeys()) drawKeyList(bitmap, options);
    else drawSettings(bitmap, options);
}

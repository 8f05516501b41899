// The options screen in the running game: one at a time, over the title
// menu or the in-game menu.
#include <memory>

#include "game/menu/GameMenu.h"
#include "game/menu/OptionsScreen.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/LiveSettings.h"
#include "game/shell/Ticks.h"
#include "game/world/MapArea.h"

namespace {

// The config.ini the game read at its start: the working directory's, which
// the installed game's launcher makes the player's own folder.
const char* const settingsPath = "config.ini";

std::unique_ptr<OptionsScreen> running;
OptionsBackdrop backdrop = nullptr;

const int dimmerStrength = 128;

void drawBackground(BITMAP* bitmap) {
    if (backdrop) backdrop(bitmap);
    else if (game.mapArea) game.mapArea->draw(bitmap);
    else clear_bitmap(bitmap);
    set_trans_blender(0, 0, 0, dimmerStrength);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, 0, 0, bitmap->w - 1, bitmap->h - 1, makecol(0, 0, 0));
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

}  // namespace

void openOptions(int returnState, OptionsBackdrop drawnBehind) {
    if (!game.config || !game.settingsEffects) return;
    backdrop = drawnBehind;
    running = std::make_unique<OptionsScreen>(*game.config, input.bindings, settingsPath, *game.settingsEffects,
                                              returnState);
    game.state = Options;
}

void updateOptions() {
    if (!running) {
        game.state = TitleMenu;
        return;
    }
    running->update(tickCounter);
    if (!running->isFinished()) return;
    game.state = running->returnState();
    running.reset();
}

void drawOptions(BITMAP* bitmap) {
    if (!running) return;
    drawBackground(bitmap);
    drawOptionsScreen(bitmap, *running);
}

#include "game/data/SavedGame.h"
#include "game/menu/GameMenu.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"

namespace {
const char* const savePath = "./data/tally_old.dat";
const int afterSaveDelay = 10;
}  // namespace

// The save point's question. The leader stays on the crystal: it asks again
// only once the leader has stepped off and on (a fixed tile beside it could be
// a wall).
void GameMenu::readSavePromptKeys() {
    if (mode == MainMenu) {
        if (key[KEY_N]) {
            game.state = Walking;
        } else if (key[KEY_Y]) {
            // The confirmation tells the truth: a failed write says so.
            saveSucceeded = saveGame(savePath);
            mode = Saved;
        }
    } else if (mode == Saved && (key[KEY_ENTER] || key[KEY_ESC])) {
        inputDelay = afterSaveDelay;
        game.state = Walking;
        mode = MainMenu;
    }
}

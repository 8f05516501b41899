#include "game/data/SavedGame.h"
#include "game/menu/GameMenu.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"

namespace {
const char* const savePath = "./data/tally_old.dat";
const int afterSaveDelay = 10;
}  // namespace

// The save point's question. The leader is first put one tile left of and
// below the save point, so that walking on does not ask again at once.
void GameMenu::readSavePromptKeys() {
    if (mode == MainMenu) {
        MapArea* area = game.mapArea;
        if (area) area->placeLeader(area->saveCol - 1, area->saveRow + 1);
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

#include "game/data/SavedGame.h"
#include "game/menu/GameMenu.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"
#include "game/shell/Input.h"

namespace {
const char* const savePath = "./data/tally_old.dat";
const int afterSaveDelay = 10;
}  // namespace

// The save point's question. The leader stays on the crystal: it asks again
// only once the leader has stepped off and on (a fixed tile beside it could be
// a wall).
void GameMenu::readSavePromptKeys() {
    if (mode == MainMenu) {
        if (input.held(Action::No)) {
            game.state = Walking;
        } else if (input.held(Action::Yes)) {
            // The confirmation tells the truth: a failed write says so.
            saveSucceeded = saveGame(savePath);
            mode = Saved;
        }
    } else if (mode == Saved && (input.held(Action::Confirm) || input.held(Action::Cancel))) {
        inputDelay = afterSaveDelay;
        game.state = Walking;
        mode = MainMenu;
    }
}

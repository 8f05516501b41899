#include "game/shell/GameEnd.h"

#include <allegro.h>

#include "game/battle/Battle.h"
#include "game/menu/GameMenu.h"
#include "game/menu/GameOverScreen.h"
#include "game/menu/SavePromptScreen.h"
#include "game/party/Party.h"
#include "game/shell/Config.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/Music.h"
#include "game/shell/PlayTime.h"
#include "game/world/MapArea.h"

namespace {

// A scene may have lowered the music for its end; the title plays at the
// volume the player configured.
void restoreMusicVolume() {
    if (!game.config) return;
    game.midiVolume = game.config->musicVolume;
    set_volume(-1, game.midiVolume);
}

// Nothing of the finished story may reach the next New: its stage, its
// opened chests and its played scenes.
void forgetStory() {
    game.storyStage = 0;
    game.openedChests.clear();
    game.startedScenes.clear();
    game.encounterChance = 0.0f;
}

}  // namespace

void endSession() {
    // A lost battle, still shown until now, goes before the party it points
    // to; the in-game menu and the map area point to the party too.
    game.battle.reset();
    game.gameMenu.reset();
    game.shopVisit.reset();  // the wares of this game's shopkeeper
    game.savePrompt.reset();
    game.gameOverScreen.reset();
    game.mapArea.reset();
    game.party.reset();
    game.areaTitle.reset();
    forgetStory();
    game.areaIndex = -1;
    setPlayTime(0);
}

void returnToTitleMenu() {
    game.fadeDirection = FadeIn;
    game.state = TitleMenu;
    endSession();
    game.party = std::make_unique<Party>();
    restoreMusicVolume();
    replaceMusic("./data/music/intro.mid");
}

#include "game/shell/FrameLoop.h"

#include <cstdlib>
#include <memory>

#include "game/battle/Battle.h"
#include "game/menu/GameMenu.h"
#include "game/menu/GameOverScreen.h"
#include "game/world/MessageBox.h"
#include "game/menu/SavePromptScreen.h"
#include "game/menu/OptionsScreen.h"
#include "game/party/Party.h"
#include "game/shell/Colours.h"
#include "game/shell/Config.h"
#include "game/shell/Fade.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/Input.h"
#include "game/shell/Music.h"
#include "game/shell/PlayTime.h"
#include "game/shell/QuitSignals.h"
#include "game/shell/StartUp.h"
#include "game/shell/FrameTrace.h"
#include "game/shell/StateTrace.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleScreen.h"
#include "game/world/MapArea.h"

namespace {

// An area title starts fading this many ticks after it appeared.
const int areaTitleTicks = 400;

// --- Each subsystem's share of a tick and of a frame -----------------------
// The subsystems hook in here; each function is the single place where the
// frame loop calls into one of them.

void updateMapArea() {
    if (game.mapArea) game.mapArea->update();
}

void updateMessageBox() {
    if (game.messageBox) game.messageBox->update();
}

void updateGameMenu() {
    if (game.gameMenu) game.gameMenu->update();
}

void drawMapArea(BITMAP* bitmap) {
    if (game.mapArea) game.mapArea->draw(bitmap);
}

void drawMessageBox(BITMAP* bitmap) {
    if (game.messageBox) game.messageBox->draw(bitmap);
}

void drawGameMenu(BITMAP* bitmap) {
    if (game.gameMenu) game.gameMenu->draw(bitmap);
}

void drawGameOver(BITMAP* bitmap) {
    if (game.gameOverScreen) game.gameOverScreen->draw(bitmap);
}

void drawBattle(BITMAP* bitmap) {
    if (game.battle) game.battle->draw(bitmap);
}

// --- The tick, state by state ---------------------------------------------

// A press of M or Esc opens the in-game menu. A held Esc is one press: the
// menu's Esc returns to the game, and holding it must not flick between the
// two. A map tick that has just started a battle, a talk or a teleport keeps
// its state.
void openMenuOnKey() {
    if (game.state != Walking || !game.gameMenu) return;
    const bool menuKey = input.take(Action::Menu);
    if (!input.take(Action::Cancel) && !menuKey) return;
    game.state = InMenu;
    game.gameMenu->rememberLeader();
}

void updateWalking() {
    updateMapArea();
    openMenuOnKey();
}

void updateDialogue() {
    updateMapArea();
    updateMessageBox();
    if (game.messageBox && game.messageBox->isClosed()) {
        game.messageBox->setFrameColour(colour::darkBlue);
        game.messageBox->setCentred(false);
        game.state = Walking;
    }
}

void updateRunningSequence() {
    // The sequence advances inside the map update and restores the state itself.
    updateMapArea();
    updateMessageBox();
}

// Without a game-over screen (no game loaded through the saved-game loader),
// Enter still leaves the game over.
void leaveGameOverOnEnter() {
    if (!input.take(Action::Confirm)) return;
    game.state = GameOverFade;
    game.fadeDirection = FadeOut;
}

void updateGameOver() {
    if (game.gameOverScreen)
        game.gameOverScreen->update();
    else
        leaveGameOverOnEnter();
}

void updateMenus() {
    updateMapArea();
    if (game.state == GameOver)
        updateGameOver();
    else
        updateGameMenu();
}

// The save point's question and notice (game/menu/SavePrompt) over the map;
// the map and the in-game menu tick on under them as they always have. While
// the slot list is open the world waits. Without a save prompt (no game
// loaded through the saved-game loader) a save point answers "no".
void updateSavePoint() {
    if (game.state == SavePrompt) {
        updateMapArea();
        updateGameMenu();
    }
    if (game.savePrompt) {
        game.savePrompt->update();
    } else if (game.mapArea) {
        game.state = Walking;
    }
}

void drawSavePoint(BITMAP* bitmap) {
    if (game.savePrompt) game.savePrompt->draw(bitmap);
}

void updatePartyDead() {
    if (!fadeOutFinished()) return;
    game.fadeDirection = FadeIn;
    replaceMusic("./data/music/death.mid");
    game.state = GameOver;
    // The game-over screen starts without flakes.
    if (game.gameOverScreen) game.gameOverScreen->clearParticles();
}

void updateGameOverFade() {
    if (fadeOutFinished()) returnToTitleMenu();
}

void updateInBattle() {
    if (!game.battle) return;
    game.battle->update();
    if (!game.battle->isFinished()) return;
    game.state = BattleOutro;
    game.fadeDirection = FadeOut;
    stopMusic();
}

void updateAreaTitle() {
    FloatingText* title = game.areaTitle.get();
    if (!title || game.state == InMenu || game.state == SavePrompt || game.state == SaveSlots ||
        game.state == Options) return;
    title->update();
    if (std::abs(tickCounter - game.areaTitleTick) > areaTitleTicks) {
        // Cleared so that every later tick starts the fade again, which changes nothing.
        game.areaTitleTick = 0;
        title->startFade();
    }
    if (!title->isAlive()) game.areaTitle.reset();
}

// --- A fade between two pictures --------------------------------------------
// The next map, the battle, or the map again after the battle, comes in the
// tick that finds the picture dark. The frame after that tick is the turn: it
// shows neither picture's own drawing (the old one has gone dark, the new one
// comes with the next frame), only the new state's overlays.

// The state the last tick turned from; 0 when it turned nothing.
int turnedFrom = 0;

void enterPendingMap() {
    game.mapArea.reset();
    game.mapArea = std::make_unique<MapArea>(game.pendingFile);
    game.mapArea->placeLeader(game.pendingCol, game.pendingRow);
    game.fadeDirection = FadeIn;
    game.state = Walking;
    dropPendingTicks();
}

void startBattleAfterIntro() {
    game.fadeAlpha = 255;
    game.fadeDirection = FadeIn;
    game.state = InBattle;
}

void endBattleAfterOutro() {
    // The battle ends here and the map's music goes on where it stopped.
    game.state = game.battle ? game.battle->returnState : Walking;
    game.battle.reset();
    playLoopingMusic(game.music);
    seekMusic(game.savedMusicPos);
    game.fadeAlpha = 255;
    game.fadeDirection = FadeIn;
}

// The tick's last step, after the fade has stepped.
void turnDarkenedPicture() {
    turnedFrom = 0;
    if (game.fadeAlpha > 0) return;
    const int from = game.state;
    if (from == MapTransition) enterPendingMap();
    else if (from == BattleIntro) startBattleAfterIntro();
    else if (from == BattleOutro) endBattleAfterOutro();
    else return;
    turnedFrom = from;
}

// --- The frame, state by state --------------------------------------------

// The battle cross-fades: one picture is drawn into the off-screen buffer,
// the other into fadeBuffer (magenta where it shows nothing), which is then
// laid over the buffer at the fade's strength.
void crossFade(BITMAP* battleTarget, BITMAP* mapTarget) {
    clear_to_color(game.fadeBuffer, makecol(255, 0, 255));
    drawBattle(battleTarget);
    drawMapArea(mapTarget);
    set_trans_blender(0, 0, 0, game.fadeAlpha);
    draw_trans_sprite(buffer, game.fadeBuffer, 0, 0);
}

// The exclusive rows: one state's own picture or its transition.
void drawStatePicture() {
    switch (game.state) {
        case Title: drawTitle(buffer); break;
        case TitleMenu: drawTitleMenu(buffer); break;
        case LoadSlots: drawLoadSlots(buffer); break;
        case Options: drawOptions(buffer); break;
        case Walking:
        case MapTransition: drawMapArea(buffer); break;
        case BattleIntro: crossFade(buffer, game.fadeBuffer); break;
        case BattleOutro: crossFade(game.fadeBuffer, buffer); break;
        case InBattle:
        case PartyDead: drawBattle(buffer); break;
        default: break;
    }
}

// The rows tried after the exclusive ones, against the state reached by then
// (a battle handing back to a running sequence shows the map at once, in
// the turn's frame).
void drawOverlayStates(int stateBefore) {
    if (stateBefore == MapTransition || stateBefore == BattleIntro) return;
    switch (game.state) {
        case Dialogue:
        case RunningSequence:
            drawMapArea(buffer);
            drawMessageBox(buffer);
            break;
        case InMenu:
            drawMapArea(buffer);
            drawGameMenu(buffer);
            break;
        case SavePrompt:
        case SaveSlots:
            drawMapArea(buffer);
            drawSavePoint(buffer);
            break;
        case GameOver:
        case GameOverFade: drawGameOver(buffer); break;
        default: break;
    }
}

// The encounter's "Fight it out!" would be drawn over the tutorial's box.
bool tutorialOnScreen() {
    const bool inBattle = game.state == BattleIntro || game.state == InBattle;
    return inBattle && game.battle && game.battle->tutorialAlpha > 0;
}

void drawAreaTitle() {
    if (game.areaTitle && game.state != InMenu && game.state != SavePrompt && game.state != SaveSlots &&
        game.state != Options &&
        !tutorialOnScreen())
        game.areaTitle->draw(buffer);
}

void showFrameCounter() {
    textprintf_ex(screen, font, 0, 0, -1, -1, "Framerate:  %dfps", framesPerSecond);
}

}  // namespace

void update() {
    countPlayTime();
    // Checks in this order; a state changed by one check is seen by the later ones.
    if (game.state == Title) updateTitle();
    if (game.state == TitleMenu) updateTitleMenu();
    if (game.state == LoadSlots) updateLoadSlots();
    if (game.state == Walking) updateWalking();
    if (game.state == Dialogue) updateDialogue();
    if (game.state == RunningSequence) updateRunningSequence();
    if (game.state == InMenu || game.state == GameOver) updateMenus();
    if (game.state == SavePrompt || game.state == SaveSlots) updateSavePoint();
    if (game.state == PartyDead) updatePartyDead();
    if (game.state == GameOverFade) updateGameOverFade();
    if (game.state == InBattle) updateInBattle();
    if (game.state == Options) updateOptions();
    stepFade();
    updateAreaTitle();
    turnDarkenedPicture();
}

void drawFrame() {
    const int stateBefore = turnedFrom ? turnedFrom : game.state;
    if (!turnedFrom) drawStatePicture();
    // The turn is shown once.
    turnedFrom = 0;
    drawOverlayStates(stateBefore);
    drawAreaTitle();
}

void draw() {
    drawFrame();
    presentFrame(screen);
}

void runFrameLoop() {
    bool showFramerate = game.config->showFramerate == 1;
    loadResources();
    enableStateTraceFromEnvironment();
    for (;;) {
        if (closeButtonPressed || quitSignalled) game.quitRequested = true;
        if (game.quitRequested) break;
        // Nothing to do until the timer brings a tick: sleep until it comes
        // rather than waking every millisecond to look.
        if (pendingTicks == 0) {
            waitForTick();
            continue;
        }
        // No tick runs after the one that asked to quit: a session and its
        // replay end on the same tick.
        while (pendingTicks > 0 && !game.quitRequested) {
            --pendingTicks;
            ++tickCounter;
            input.beginTick();
            update();
            traceTick();
        }
        ++framesThisSecond;
        draw();
        if (showFramerate) showFrameCounter();
        flushTrace();
    }
    freeResources();
}

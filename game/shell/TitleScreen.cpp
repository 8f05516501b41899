#include "game/shell/TitleScreen.h"

#include <cstdlib>

#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Fade.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/ParticleField.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "game/data/SavedGame.h"

const char* const titleDescription =
    "One winter night a new star rises, and three star-readers set out to follow it.";
const char* const creditLine = "Frostmoot06: Ambergate  -  made by the Frostmoot team, 2026";

namespace {

// The title screen leaves by itself after this many ticks without Enter.
const int idleTicks = 1200;

enum TitleChoice { NoChoice = -1, NewGame = 0, LoadGame = 1, QuitGame = 2 };

RLE_SPRITE* logoRuns = nullptr;
BITMAP* logoRunsSource = nullptr;

void drawLogo(BITMAP* bitmap) {
    if (logoRuns && logoRunsSource == game.eventLogo && logoRuns->color_depth == bitmap_color_depth(bitmap))
        draw_rle_sprite(bitmap, logoRuns, 0, 0);
    else
        draw_sprite(bitmap, game.eventLogo, 0, 0);
}

// Starts the game kept in the file; the frame loop has already set Walking.
void startGameFrom(const char* path) { loadGame(path); }

void carryOutChoice() {
    position_mouse(0, 0);
    game.fadeDirection = FadeIn;
    game.state = Walking;
    stop_midi();
    switch (game.titleChoice) {
        case NewGame: startGameFrom("./data/tally_new.dat"); break;
        case LoadGame: startGameFrom("./data/tally_old.dat"); break;
        case QuitGame:
            game.state = TitleMenu;
            game.quitRequested = true;
            break;
        default: break;
    }
    game.titleChoice = NoChoice;
}

}  // namespace

void makeTitleEffects() {
    game.snow = new ParticleField;
    game.description = new FloatingText;
    game.description->init(2, 450, titleDescription, pack(255, 250, 250), pack(139, 0, 0), 4);
}

void makeTitleButtons() {
    const char* labels[3] = {"New", "Load", "Quit"};
    const int colours[3] = {pack(139, 0, 0), pack(0, 100, 0), pack(0, 0, 139)};
    for (int i = 0; i < 3; ++i) {
        game.titleButtons[i] = new TitleButton;
        game.titleButtons[i]->init(270, 240 + 40 * i, 100, 30, colours[i], labels[i]);
    }
    game.titleChoice = NoChoice;
}

void updateTitle() {
    game.snow->update();
    game.description->update();
    if (key[KEY_ENTER] || std::abs(tickCounter - game.idleSince) > idleTicks)
        game.fadeDirection = FadeOut;
    if (fadeOutFinished()) {
        game.fadeDirection = FadeIn;
        game.state = TitleMenu;
    }
}

void updateTitleMenu() {
    for (int i = 0; i < 3; ++i) {
        TitleButton* button = game.titleButtons[i];
        button->hitTest();
        // A press during the fade-out of an earlier choice changes nothing.
        if (game.titleChoice == NoChoice && button->pressed) {
            game.fadeDirection = FadeOut;
            game.titleChoice = i;
        }
    }
    if (fadeOutFinished()) carryOutChoice();
}

void drawTitle(BITMAP* bitmap) {
    fillBitmap(bitmap, makecol(50, 50, 50));
    game.snow->draw(bitmap);
    drawLogo(bitmap);
    game.description->draw(bitmap);
}

void prepareTitleLogo() {
    releaseTitleLogo();
    if (!game.eventLogo) return;
    logoRuns = get_rle_sprite(game.eventLogo);
    logoRunsSource = game.eventLogo;
}

void releaseTitleLogo() {
    if (logoRuns) destroy_rle_sprite(logoRuns);
    logoRuns = nullptr;
    logoRunsSource = nullptr;
}

void drawTitleMenu(BITMAP* bitmap) {
    draw_sprite(bitmap, game.titleImage, 0, 0);
    for (TitleButton* button : game.titleButtons) button->draw(bitmap);
    textprintf_centre_ex(bitmap, font, screenWidth() / 2, screenHeight() - 12, makecol(0, 0, 0), -1,
                         "%s", creditLine);
}

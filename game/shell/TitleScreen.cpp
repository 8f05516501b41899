#include "game/shell/TitleScreen.h"

#include <cstdlib>
#include <memory>

#include "game/data/SaveSlots.h"
#include "game/menu/MenuBox.h"
#include "game/menu/OptionsScreen.h"
#include "game/menu/SlotList.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Fade.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Music.h"
#include "game/shell/ParticleField.h"
#include "game/shell/SaveAndLoad.h"
#include "game/shell/StateTrace.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "game/shell/Version.h"
#include "game/world/MapArea.h"

const char* const titleDescription =
    "One winter night a new star rises, and three star-readers set out to follow it.";
const char* const creditLine = "Frostmoot06: Ambergate " FM_VERSION "  -  made by the Frostmoot team, 2026";

namespace {

// The top of the message panel, below the Options button.
const int titleMessageTop = 402;

// The rows of the title's story line: its letters stand on row 450, with the
// shadow and underline below.
const int descriptionBandTop = 440;
const int descriptionBandBottom = 455;

// The title screen leaves by itself after this many ticks without Enter.
const int idleTicks = 1200;

enum TitleChoice { NoChoice = -1, NewGame = 0, LoadGame = 1, QuitGame = 2, OpenOptions = 3 };
const int titleButtonCount = 4;

const char* const noSavedGame = "No saved game yet.";
const char* const damagedSavedGame = "The saved game is damaged.";
const char* const unreadableSavedGame = "The saved game cannot be read.";
const char* const newGameMissing = "The new game's file is missing or damaged.";

RLE_SPRITE* logoRuns = nullptr;
BITMAP* logoRunsSource = nullptr;

void drawLogo(BITMAP* bitmap) {
    if (logoRuns && logoRunsSource == game.eventLogo && logoRuns->color_depth == bitmap_color_depth(bitmap))
        draw_rle_sprite(bitmap, logoRuns, 0, 0);
    else
        draw_sprite(bitmap, game.eventLogo, 0, 0);
}

// What the title menu says when a file cannot start a game.
struct LoadMessages {
    const char* missing;
    const char* unreadable;
    const char* damaged;
};
const LoadMessages newGameMessages = {newGameMissing, newGameMissing, newGameMissing};
// A save that is there but cannot be read is not called missing: the player
// would start a new game and save over it.
const LoadMessages savedGameMessages = {noSavedGame, unreadableSavedGame, damagedSavedGame};

const char* messageFor(LoadResult result, const LoadMessages& messages) {
    if (result == LoadResult::Missing) return messages.missing;
    return result == LoadResult::Unreadable ? messages.unreadable : messages.damaged;
}

// Starts the game kept in the file; the frame loop has already set Walking.
// A file that cannot start a game leaves the title menu up, with the message
// for what went wrong and the title music again; the file is not touched.
void startGameFrom(const char* path, const LoadMessages& messages) {
    const LoadResult result = loadGame(path);
    if (result == LoadResult::Loaded) return;
    game.state = TitleMenu;
    game.titleMessage = messageFor(result, messages);
    playLoopingMusic(game.music);
}

// Load: the slot list over the title picture, the title music going on;
// with no save at all, the title menu says so.
void openLoadSlots() {
    playLoopingMusic(game.music);
    if (noSaveAtAll()) {
        game.state = TitleMenu;
        game.titleMessage = noSavedGame;
        return;
    }
    game.slotList = std::make_unique<SlotList>(SlotList::Purpose::Load, game.saveSlot);
    game.state = LoadSlots;
}

// The picture has faded out on the chosen slot: its game starts, as Load
// always started the one saved game.
void loadChosenSlot() {
    const int slot = game.slotList ? game.slotList->slot() : 1;
    game.slotList.reset();
    position_mouse(0, 0);
    game.fadeDirection = FadeIn;
    game.state = Walking;
    stop_midi();
    startGameFrom(saveSlotPath(slot), savedGameMessages);
    if (game.state != Walking) return;
    game.saveSlot = slot;
}

void carryOutChoice() {
    position_mouse(0, 0);
    game.fadeDirection = FadeIn;
    game.state = Walking;
    stop_midi();
    switch (game.titleChoice) {
        case NewGame: startGameFrom("./data/tally_new.dat", newGameMessages); break;
        case LoadGame: openLoadSlots(); break;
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
    game.snow = std::make_unique<ParticleField>();
    game.description = std::make_unique<FloatingText>();
    game.description->init(2, 450, titleDescription, pack(255, 250, 250), pack(139, 0, 0), 4);
}

void makeTitleButtons() {
    const char* labels[titleButtonCount] = {"New", "Load", "Quit", "Options"};
    const int colours[titleButtonCount] = {pack(139, 0, 0), pack(0, 100, 0), pack(0, 0, 139), pack(47, 79, 79)};
    for (int i = 0; i < titleButtonCount; ++i) {
        game.titleButtons[i] = std::make_unique<TitleButton>();
        game.titleButtons[i]->init(270, 240 + 40 * i, 100, 30, colours[i], labels[i]);
    }
    game.titleChoice = NoChoice;
}

void updateTitle() {
    game.snow->update();
    game.description->update();
    if (input.held(Action::Confirm) || std::abs(tickCounter - game.idleSince) > idleTicks)
        game.fadeDirection = FadeOut;
    if (fadeOutFinished()) {
        game.fadeDirection = FadeIn;
        game.state = TitleMenu;
    }
}

void updateTitleMenu() {
    for (int i = 0; i < titleButtonCount; ++i) {
        TitleButton* button = game.titleButtons[i].get();
        button->hitTest();
        // A press during the fade-out of an earlier choice changes nothing.
        if (game.titleChoice != NoChoice || !button->pressed) continue;
        // The options come up over the menu at once: nothing to fade out of.
        if (i == OpenOptions) {
            button->pressed = false;
            openOptions(TitleMenu, drawTitleMenu);
            return;
        }
        game.fadeDirection = FadeOut;
        game.titleChoice = i;
        game.titleMessage.clear();
    }
    if (fadeOutFinished()) carryOutChoice();
}

void updateLoadSlots() {
    if (!game.slotList) {
        game.state = TitleMenu;
        return;
    }
    if (fadeOutFinished()) {
        loadChosenSlot();
        return;
    }
    // The list takes keys while it fades in, not once a choice fades out.
    if (game.fadeDirection == FadeOut) return;
    SlotList& list = *game.slotList;
    list.update();
    if (list.outcome() == SlotList::Outcome::Chosen) {
        game.fadeDirection = FadeOut;
        traceEvent("load", list.slot());
    } else if (list.outcome() == SlotList::Outcome::Back) {
        game.slotList.reset();
        game.state = TitleMenu;
    }
}

void drawLoadSlots(BITMAP* bitmap) {
    draw_sprite(bitmap, game.titleImage, 0, 0);
    dimPicture(bitmap);
    if (game.slotList) game.slotList->draw(bitmap);
}

// White on a dark red panel below the buttons: readable over sky and snow.
void drawTitleMessage(BITMAP* bitmap) {
    if (game.titleMessage.empty()) return;
    const int centre = screenWidth() / 2;
    const int halfWidth = text_length(font, game.titleMessage.c_str()) / 2 + 8;
    rectfill(bitmap, centre - halfWidth, titleMessageTop, centre + halfWidth, titleMessageTop + 17,
             pack(139, 0, 0));
    rect(bitmap, centre - halfWidth, titleMessageTop, centre + halfWidth, titleMessageTop + 17,
         pack(255, 255, 255));
    textprintf_centre_ex(bitmap, font, centre, titleMessageTop + 5, pack(255, 255, 255), -1, "%s",
                         game.titleMessage.c_str());
}

void drawTitle(BITMAP* bitmap) {
    fillBitmap(bitmap, makecol(50, 50, 50));
    game.snow->draw(bitmap);
    // The story line has a band of its own that the snow falls behind: flakes
    // seen between its thin letters read as flakes over the words.
    rectfill(bitmap, 0, descriptionBandTop, screenWidth() - 1, descriptionBandBottom, makecol(50, 50, 50));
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
    for (const Owned<TitleButton>& button : game.titleButtons) button->draw(bitmap);
    textprintf_centre_ex(bitmap, font, screenWidth() / 2, screenHeight() - 12, makecol(0, 0, 0), -1,
                         "%s", creditLine);
    drawTitleMessage(bitmap);
}

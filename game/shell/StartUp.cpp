#include "game/shell/StartUp.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "game/battle/Battle.h"
#include "game/data/Catalogue.h"
#include "game/menu/GameMenu.h"
#include "game/party/Party.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Config.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/LiveSettings.h"
#include "game/shell/GameEnd.h"
#include "game/shell/Gamepad.h"
#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"
#include "game/shell/InputRecordingSession.h"
#include "game/shell/Music.h"
#include "game/shell/ParticleField.h"
#include "game/shell/QuitSignals.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "game/shell/TitleScreen.h"
#include "game/shell/WindowScale.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"

COLOR_MAP transTable;
std::atomic<bool> closeButtonPressed{false};

namespace {

const char* const windowTitle = " Frostmoot06: Ambergate";

// The title of each area (40 characters, centred by their blanks) and its music.
const char* const areaTitleTexts[4] = {
    "          Joradn's Valley               ",
    "          Tulkarm's Cavern              ",
    "              Jericho                   ",
    "         Saba:  North City              ",
};
const char* const areaMusicFiles[4] = {
    "./data/music/Jordan.mid",
    "./data/music/TulkarmsCavern.mid",
    "./data/music/Jericho.mid",
    "./data/music/saba.mid",
};

// The configuration of this run, read once at the start.
Config programConfig;

void report() { allegro_message("REPORT:  %s\n", allegro_error); }

// A start-up failure: the message, Allegro's own error text, and the end,
// with a status that tells a calling script the game did not run.
[[noreturn]] void fail(const char* message, bool textModeFirst) {
    if (textModeFirst) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("%s", message);
    report();
    exit(EXIT_FAILURE);
}

void onCloseButton() { closeButtonPressed = true; }
END_OF_FUNCTION(onCloseButton)

// A window may be larger than the picture (config "scale"); full screen never is.
int scaleForScreen(const Config& config) {
    if (config.card != GFX_AUTODETECT_WINDOWED) return 1;
    int desktopWidth = 0, desktopHeight = 0;
    if (get_desktop_resolution(&desktopWidth, &desktopHeight) != 0) desktopWidth = desktopHeight = 0;
    return chooseWindowScale(config.scale, config.screenWidth, config.screenHeight, desktopWidth,
                             desktopHeight);
}

bool setScreenMode(const Config& config, int scale) {
    set_color_depth(config.colourDepth);
    windowScale = scale;
    return set_gfx_mode(config.card, config.screenWidth * scale, config.screenHeight * scale, 0, 0) >= 0;
}

// The mode that every display can show: a 640 x 480 window of 32 bits; the
// rest of the game reads the screen's size from the record.
void useSafestMode(Config& config) {
    config.card = GFX_AUTODETECT_WINDOWED;
    config.screenWidth = 640;
    config.screenHeight = 480;
    config.colourDepth = 32;
}

void finishScreen() {
    set_window_title(windowTitle);
    LOCK_FUNCTION(onCloseButton);
    set_close_button_callback(onCloseButton);
}

void openScreen(Config& config) {
    int scale = scaleForScreen(config);
    // A window too large for the display falls back to the picture's own
    // size, and a mode the display cannot show to the safest one.
    bool opened = setScreenMode(config, scale) || (scale > 1 && setScreenMode(config, 1));
    if (!opened) {
        useSafestMode(config);
        opened = setScreenMode(config, 1);
    }
    if (!opened) fail("ERROR:  Failure to init video mode!  Terminating program.\n", true);
    finishScreen();
}

// The mode shown now: the card is the one the game last opened.
int shownCard = GFX_AUTODETECT_WINDOWED;

void installInput() {
    if (install_timer() != 0) fail("ERROR:  Failed to install timer.  Terminating program.\n", true);
    if (install_keyboard() != 0)
        fail("ERROR:  Failed to install keyboard.  Terminating program.\n", true);
    if (install_mouse() < 0) fail("ERROR:  Failed to install mouse.  Terminating program.\n", true);
    // Every press and release from here on reaches the game, however short.
    startInputEvents();
    // A gamepad is welcome but not needed: without one the keys play alone.
    startGamepad();
}

// The old text routines draw their background in the mask colour.
void setOldTextBackground() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    text_mode(colour::magenta);
#pragma GCC diagnostic pop
}

void installSound() {
    reserve_voices(32, -1);
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) == 0) {
        // The synthesiser would otherwise open the patch set again for every
        // tune it starts and never close it: one file more a tune, until a
        // long session cannot open a picture any more. Loaded once, it stays.
        load_midi_patches();
        return;
    }
    allegro_message("ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    report();
    // The silent drivers offer fewer voices than reserved above, or than an
    // allegro.cfg may ask for (midi_voices = 65), and then even they refuse
    // to start: silence asks for no voices at all.
    reserve_voices(-1, -1);
    static const char silentVoices[] = "[sound]\ndigi_voices = -1\nmidi_voices = -1\n";
    override_config_data(silentVoices, sizeof silentVoices - 1);
    const bool silent = install_sound(DIGI_NONE, MIDI_NONE, nullptr) == 0;
    override_config_data(nullptr, 0);
    if (!silent) fail("ERROR:  Failed to install sound.  Terminating program.\n", false);
}

void installTimers(const Config& config) {
    LOCK_VARIABLE(pendingTicks);
    LOCK_VARIABLE(framesThisSecond);
    LOCK_VARIABLE(framesPerSecond);
    LOCK_FUNCTION(tickCallback);
    LOCK_FUNCTION(secondCallback);
    install_int_ex(tickCallback, BPS_TO_TIMER(config.clockSpeed));
    install_int_ex(secondCallback, SECS_TO_TIMER(1));
}

void makeTranslucency() {
    PALETTE blackPalette;
    std::memset(blackPalette, 0, sizeof blackPalette);
    create_trans_table(&transTable, blackPalette, 0, 0, 0, nullptr);
    color_map = &transTable;
    set_trans_blender(0, 0, 0, 78);
}

void fillAreaTables() {
    for (int i = 0; i < 4; ++i) {
        std::strncpy(game.areaTitles[i], areaTitleTexts[i], sizeof game.areaTitles[i] - 1);
        std::strncpy(game.areaMusic[i], areaMusicFiles[i], sizeof game.areaMusic[i] - 1);
    }
}

// The game's world starts blank: no area, no title, the title screen fading in.
void resetWorldState() {
    game.fadeDirection = FadeIn;
    game.fadeAlpha = 0;
    game.areaIndex = -1;
    fillAreaTables();
    game.areaTitle.reset();
    game.areaTitleTick = 0;
    game.encounterChance = 0.0f;
    game.idleSince = tickCounter;
    game.storyStage = 0;
}

}  // namespace

void startUp() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0)
        fail("ERROR:  Failed to initialize allegro library.  Terminating program.\n", false);
    // Allegro has put in its own handlers, which end the program from inside
    // whatever it is doing; ours ask the frame loop to quit instead.
    catchQuitSignals();
    game.config = &programConfig;
    game.settingsEffects = &liveSettings();
    readConfig(*game.config);
    applySessionSettings(*game.config);
    input.bindings = game.config->keys;
    openScreen(*game.config);
    shownCard = game.config->card;
    const Config& config = *game.config;
    installInput();
    setOldTextBackground();
    installSound();
    catchQuitSignals();  // again, in case a driver put Allegro's back
    srand(sessionSeed());
    installTimers(config);
    // Without an off-screen buffer no frame can be drawn: end here with the message.
    buffer = createBitmapOrDie(config.screenWidth, config.screenHeight);
    makeTranslucency();
    game.lastFadeTick = tickCounter;
    game.fadeAlpha = 0;
    // The map palette (applyPalette) is set here; it matters only on an 8-bit screen.
    game.midiVolume = config.musicVolume;
    set_volume(config.sfxVolume, config.musicVolume);
}

void loadResources() {
    game.state = Title;
    game.eventLogo = loadBitmapOrDie("./data/images/FMLogo.pcx", nullptr);
    prepareTitleLogo();
    makeTitleEffects();
    game.messageBox = std::make_unique<MessageBox>();
    resetWorldState();
    show_mouse(screen);
    makeTitleButtons();
    game.titleImage = loadBitmapOrDie("./data/images/tscreen.pcx", nullptr);
    game.fadeBuffer = createBitmapOrDie(screenWidth(), screenHeight());
    clear_bitmap(game.fadeBuffer);
    game.party = std::make_unique<Party>();
    game.savedMusicPos = 0;
    game.dieSound = load_sample("./data/music/mdie.wav");
    game.hitSound = load_sample("./data/music/hit.wav");
    loadTables();
    replaceMusic("./data/music/intro.mid");
}

void freeResources() {
    // The game being played first: its battle, menu, area and party.
    endSession();
    destroyBitmapIfAny(game.fadeBuffer);
    game.fadeBuffer = nullptr;
    game.description.reset();
    releaseTitleLogo();
    destroyBitmapIfAny(game.eventLogo);
    game.eventLogo = nullptr;
    destroyBitmapIfAny(game.titleImage);
    game.titleImage = nullptr;
    game.snow.reset();
    for (Owned<TitleButton>& button : game.titleButtons) button.reset();
    game.messageBox.reset();
    if (game.dieSound) destroy_sample(game.dieSound);
    if (game.hitSound) destroy_sample(game.hitSound);
    game.dieSound = game.hitSound = nullptr;
    stopMusic();
    freeMusic(game.music);
    game.music = nullptr;
    freeTables();  // monster groups, monster types, items
}

bool switchScreen(const Config& wanted) {
    Config previous = *game.config;
    previous.card = shownCard;
    const int previousScale = windowScale;
    // The mouse pointer is drawn on the screen that is about to go.
    show_mouse(nullptr);
    const bool shown = setScreenMode(wanted, scaleForScreen(wanted));
    if (!shown && !setScreenMode(previous, previousScale))
        fail("ERROR:  Failure to set the video mode back!  Terminating program.\n", true);
    freeScaledPicture();
    finishScreen();
    if (shown) shownCard = wanted.card;
    show_mouse(screen);
    return shown;
}

void shutDown() {
    freeScaledPicture();
    destroy_bitmap(buffer);
    buffer = nullptr;
    allegro_exit();
}

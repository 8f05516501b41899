#include "Session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "game/shell/Fade.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/Game.h"
#include "game/shell/HeadlessStart.h"
#include "game/shell/Input.h"
#include "game/shell/StartUp.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "support/KeyArrayInput.h"

namespace fs = std::filesystem;

namespace {

// Frames are drawn this seldom, as on a slow machine: the logic never waits
// on a drawn frame (a message box knows its pages without one).
constexpr int everyFewTicks = 8;

}  // namespace

Session::Session(const std::string& gameDir) {
    if (startHeadless(config_) != 0) throw std::runtime_error("cannot start Allegro");
    // The pilot says what it holds through the key array; the game receives it as events.
    headless::useKeyArrayInput();
    config_.musicVolume = 255;
    buffer = create_bitmap(config_.screenWidth, config_.screenHeight);
    screenStandIn_ = create_bitmap(config_.screenWidth, config_.screenHeight);
    makeFolder(gameDir);
}

Session::~Session() {
    if (running_) endRun();
    destroy_bitmap(buffer);
    buffer = nullptr;
    destroy_bitmap(screenStandIn_);
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) return;
    std::error_code error;
    fs::remove_all(folder_, error);
}

// ./data holds a link to every entry of the game's data folder but the save
// slots; the saves and their temporary files are written beside them, in the
// scratch folder.
void Session::makeFolder(const std::string& gameDir) {
    const fs::path source = fs::absolute(fs::path(gameDir) / "data");
    if (!fs::is_directory(source)) throw std::runtime_error("no game data in " + source.string());
    char pattern[] = "/tmp/fm_playthrough_XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a scratch folder");
    folder_ = pattern;
    fs::create_directory(fs::path(folder_) / "data");
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("tally_old.dat", 0) == 0 || name.rfind("tally_slot", 0) == 0) continue;
        fs::create_symlink(entry.path(), fs::path(folder_) / "data" / name);
    }
    previous_ = fs::current_path().string();
    fs::current_path(folder_);
}

void Session::startRun() {
    // A new process: every field of the game context as it starts.
    game = Game();
    game.config = &config_;
    closeButtonPressed = false;
    releaseKeys();
    loadResources();
    game.idleSince = tickCounter;
    game.lastFadeTick = tickCounter;
    running_ = true;
}

// What the end of the program frees.
void Session::endRun() {
    freeResources();
    releaseKeys();
    running_ = false;
}

void Session::tick() {
    ++tickCounter;
    input.beginTick();
    ++ticks_;
    update();
    if (ticks_ % everyFewTicks != 0) return;
    drawFrame();
    presentFrame(screenStandIn_);
}

void Session::releaseKeys() {
    for (int i = 0; i < KEY_MAX; ++i) key[i] = 0;
    mouse_b = 0;
}

void Session::pressTitleButton(int index) {
    const TitleButton* button = game.titleButtons[index].get();
    if (!button) throw std::runtime_error("the title menu has no buttons");
    mouse_x = button->x + button->width / 2;
    mouse_y = button->y + button->height / 2;
    mouse_b = 1;
}

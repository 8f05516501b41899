#pragma once

#include <allegro.h>

#include <string>

#include "game/shell/Config.h"

// The real game, run headless: no window, timer or sound. The caller holds the
// keys and the mouse; every tick is one logic update, as the frame loop runs
// it, and frames are drawn into memory whenever the logic waits on one.
// The working directory is a scratch game folder whose data links to the
// built game's data, so that saving never touches the player's own save.
class Session {
public:
    explicit Session(const std::string& gameDir);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A run is one start of the program: the title screen, then whatever the
    // player does, until the program would end.
    void startRun();
    void endRun();

    void tick();
    // Ticks until the predicate holds; false when the limit passed first.
    template <class Predicate>
    bool tickUntil(Predicate done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }

    void releaseKeys();
    // Holds the mouse's left button on the title menu's button i (0 New, 1 Load).
    void pressTitleButton(int index);

    long long ticks() const { return ticks_; }
    // The game's settings, as config.ini would give them (battle mode and speed).
    Config& config() { return config_; }
    const std::string& folder() const { return folder_; }

private:
    void makeFolder(const std::string& gameDir);

    Config config_;
    BITMAP* screenStandIn_ = nullptr;
    std::string folder_;
    std::string previous_;
    long long ticks_ = 0;
    bool running_ = false;
};

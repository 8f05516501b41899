#pragma once

#include "game/shell/Game.h"

// Makes `config` (or none) the game's configuration for as long as the object
// lives, and puts the one before back when it goes, however the test ends.
class ScopedGameConfig {
public:
    explicit ScopedGameConfig(Config* config) : previous_(game.config) { game.config = config; }
    ~ScopedGameConfig() { game.config = previous_; }
    ScopedGameConfig(const ScopedGameConfig&) = delete;
    ScopedGameConfig& operator=(const ScopedGameConfig&) = delete;

private:
    Config* previous_;
};

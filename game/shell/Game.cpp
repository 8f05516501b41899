/*
 * Creates the shared game context and answers the screen size from its configuration, with a fixed
 * fallback.
 */
#include "game/shell/Game.h"

#include "game/shell/Config.h"

Game& game = *new Game;

Game::Game() = default;
Game::~Game() = default;
Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

int screenWidth() { return game.config ? game.config->screenWidth : 640; }

int screenHeight() { return game.config ? game.config->screenHeight : 480; }

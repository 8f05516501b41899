#include "game/shell/Game.h"

#include "game/shell/Config.h"

Game game;

int screenWidth() { return game.config ? game.config->screenWidth : 640; }

int screenHeight() { return game.config ? game.config->screenHeight : 480; }

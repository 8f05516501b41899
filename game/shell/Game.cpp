#include "game/shell/Game.h"

#include "game/battle/Battle.h"
#include "game/menu/GameMenu.h"
#include "game/menu/GameOverScreen.h"
#include "game/menu/SavePromptScreen.h"
#include "game/menu/SlotList.h"
#include "game/party/Party.h"
#include "game/shell/Config.h"
#include "game/shell/FloatingText.h"
#include "game/shell/ParticleField.h"
#include "game/shell/TitleButton.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"

Game& game = *new Game;

// Out of line: the owned objects' types are complete only here.
Game::Game() = default;
Game::~Game() = default;
Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

int screenWidth() { return game.config ? game.config->screenWidth : 640; }

int screenHeight() { return game.config ? game.config->screenHeight : 480; }

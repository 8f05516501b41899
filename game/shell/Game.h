#pragma once

#include <allegro.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/GameState.h"

struct Config;
struct TitleButton;
class ParticleField;
class FloatingText;
class MapArea;
class Party;
class MessageBox;
class MonsterType;
struct MonsterGroup;
class Item;
class Battle;
class GameMenu;
class GameOverScreen;
class SavePromptScreen;
class SlotList;

// The one process-wide context: everything top-level that the subsystems share.
// Other parts of the game read and set these fields directly. It owns the
// objects it points to, except the configuration (the program's own, or a
// tool's or test's).
struct Game {
    Game();
    ~Game();
    Game(Game&&) noexcept;
    Game& operator=(Game&&) noexcept;

    Config* config = nullptr;
    int state = Title;
    bool quitRequested = false;
    int fadeAlpha = 0;  // strength of the picture in a fade; 255 = full picture
    int lastFadeTick = 0;
    int fadeDirection = Hold;
    int midiVolume = 0;
    int pendingCol = 0, pendingRow = 0;
    char pendingFile[52] = {};
    BITMAP* titleImage = nullptr;
    std::unique_ptr<TitleButton> titleButtons[4];
    BITMAP* eventLogo = nullptr;
    std::unique_ptr<ParticleField> snow;
    std::unique_ptr<FloatingText> description;
    std::unique_ptr<MapArea> mapArea;
    std::unique_ptr<Party> party;
    BITMAP* fadeBuffer = nullptr;
    float encounterChance = 0.0f;
    bool tutorialPending = false;
    SAMPLE* dieSound = nullptr;
    SAMPLE* hitSound = nullptr;
    int areaIndex = -1;
    char areaTitles[4][150] = {};
    char areaMusic[4][100] = {};
    std::unique_ptr<FloatingText> areaTitle;
    int areaTitleTick = 0;
    MIDI* music = nullptr;
    int savedMusicPos = 0;
    int storyStage = 0;
    std::unique_ptr<MessageBox> messageBox;
    std::vector<MonsterType*> monsterTypes;
    std::vector<MonsterGroup*> monsterGroups;
    std::vector<Item*> items;
    std::vector<int> openedChests;
    // Scenes started in this run, as "<map area file>#<index>", with the
    // story stage each began at: a scene waits while the story is past it.
    std::vector<std::pair<std::string, int>> startedScenes;
    std::unique_ptr<Battle> battle;
    std::unique_ptr<GameMenu> gameMenu;
    int idleSince = 0;
    int titleChoice = -1;
    // Shown on the title menu after New or Load could not start a game.
    std::string titleMessage;
    // The save point's question and its notice; every game gets its own
    // with its in-game menu.
    std::unique_ptr<SavePromptScreen> savePrompt;
    // The game-over screen; every game gets its own with its in-game menu.
    std::unique_ptr<GameOverScreen> gameOverScreen;
    // The slot list while it is open (states LoadSlots and SaveSlots).
    std::unique_ptr<SlotList> slotList;
    // The slot (1..3) last loaded or saved: the slot list opens on it.
    int saveSlot = 1;
    // The play time of the game being played (game/shell/PlayTime): whole
    // seconds and the ticks of the second under way.
    long long playSeconds = 0;
    int playTicks = 0;

    // Stops the current music and starts the current area's own.
    void enterAreaMusic();
};

// Never destroyed: what it holds when the process ends (after allegro_exit,
// or at a fatal message) goes with the process, as Allegro's pictures can no
// longer be destroyed then.
extern Game& game;

// Width and height of the screen as configured (640 x 480 when no
// configuration has been read, as in headless tests without a Config).
int screenWidth();
int screenHeight();

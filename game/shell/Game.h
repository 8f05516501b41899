#pragma once

#include <allegro.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/GameState.h"
#include "game/shell/Owned.h"

struct Config;
class SettingsEffects;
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
// tool's or test's). It knows those objects' types only by name: the folders
// that define them lie above it.
struct Game {
    Game();
    ~Game();
    Game(Game&&) noexcept;
    Game& operator=(Game&&) noexcept;

    Config* config = nullptr;
    // What a changed setting does to the running game (the volumes, the
    // window), set with the configuration; the options screen works on it.
    SettingsEffects* settingsEffects = nullptr;
    int state = Title;
    bool quitRequested = false;
    int fadeAlpha = 0;  // strength of the picture in a fade; 255 = full picture
    int lastFadeTick = 0;
    int fadeDirection = Hold;
    int midiVolume = 0;
    int pendingCol = 0, pendingRow = 0;
    char pendingFile[52] = {};
    BITMAP* titleImage = nullptr;
    Owned<TitleButton> titleButtons[4];
    BITMAP* eventLogo = nullptr;
    Owned<ParticleField> snow;
    Owned<FloatingText> description;
    Owned<MapArea> mapArea;
    Owned<Party> party;
    BITMAP* fadeBuffer = nullptr;
    float encounterChance = 0.0f;
    bool tutorialPending = false;
    SAMPLE* dieSound = nullptr;
    SAMPLE* hitSound = nullptr;
    int areaIndex = -1;
    char areaTitles[4][150] = {};
    char areaMusic[4][100] = {};
    Owned<FloatingText> areaTitle;
    int areaTitleTick = 0;
    MIDI* music = nullptr;
    int savedMusicPos = 0;
    int storyStage = 0;
    Owned<MessageBox> messageBox;
    std::vector<MonsterType*> monsterTypes;
    std::vector<MonsterGroup*> monsterGroups;
    std::vector<Item*> items;
    // A shopkeeper's wares and greeting, handed from the map to the in-game
    // menu, which opens its shop on them in the same tick.
    struct ShopVisit {
        std::vector<Item*> stock;
        std::string greeting;
    };
    std::optional<ShopVisit> shopVisit;
    std::vector<int> openedChests;
    // Scenes started in this run, as "<map area file>#<index>", with the
    // story stage each began at: a scene waits while the story is past it.
    std::vector<std::pair<std::string, int>> startedScenes;
    Owned<Battle> battle;
    Owned<GameMenu> gameMenu;
    int idleSince = 0;
    int titleChoice = -1;
    // Shown on the title menu after New or Load could not start a game.
    std::string titleMessage;
    // The save point's question and its notice; every game gets its own
    // with its in-game menu.
    Owned<SavePromptScreen> savePrompt;
    // The game-over screen; every game gets its own with its in-game menu.
    Owned<GameOverScreen> gameOverScreen;
    // The slot list while it is open (states LoadSlots and SaveSlots).
    Owned<SlotList> slotList;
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

#pragma once

#include <allegro.h>

#include <vector>

#include "game/data/MonsterGroup.h"
#include "game/shell/ActionPresses.h"

class Character;
class Item;
class Monster;
class Party;

enum BattlePhase {
    Tutorial = 1,  // the first-battle tutorial is on screen; nothing moves
    Command = 2,   // normal running; a ready member picks a command
    Target = 3,    // Attack or Special chosen; the player picks the monster
    Victory = 4,   // no monsters left; the reward box waits for Enter
    ItemChoice = 5,  // Item chosen; the player picks a consumable
    UserChoice = 6   // a consumable chosen; the player picks who takes it
};

enum PendingCommand { NoCommand = 0, AttackCommand = 1, SpecialCommand = 2 };

// One fight between the party and the monsters of one group.
class Battle {
public:
    int returnState = 0;
    int savedLeaderX = 0, savedLeaderY = 0;
    int lastTick = 0;
    int menuHeight = 0;
    int menuTarget = 0;
    MIDI* music = nullptr;  // owned
    Party* party = nullptr;
    Character* activeMember = nullptr;
    Monster* target = nullptr;
    BITMAP* background = nullptr;  // owned
    BITMAP* overlay = nullptr;     // owned, screen size
    BITMAP* commandBox = nullptr;  // owned, 180 x 100
    // Owned copy of the group. monsterX and monsterY hold the position of
    // every monster made, in the order of monsters, so that the i-th monster
    // always stands at the i-th position.
    MonsterGroup group;
    std::vector<Monster*> monsters;  // owned
    int phase = Command;
    int pendingCommand = NoCommand;
    int xpReward = 0;
    int gpReward = 0;
    // What the victory gave: the members standing then, each with this share.
    std::vector<Character*> rewardedMembers;
    int xpShare = 0;
    bool finished = false;
    // A battle a scene starts cannot be escaped: the scene goes on after it
    // as if it had been won.
    bool escapable = true;
    // The box of a member who fell is closing: nobody gets the menu until it
    // has closed.
    bool boxClosing = false;
    int tutorialAlpha = 0;
    // Every press the battle takes (commands, cursors, the tutorial and the
    // reward box, which takes only a press made after the victory). Items in
    // battle: the list's cursor, the item chosen and who takes it.
    ActionPresses presses;
    int itemCursor = 0;
    Item* chosenItem = nullptr;
    Character* itemUser = nullptr;
    // What the trace last printed: whose box was open (-1: none) and every
    // member's hit points.
    int tracedBoxOwner = -1;
    std::vector<int> tracedHp;

    explicit Battle(const MonsterGroup& group, const char* musicPath = "./data/music/battle.mid");
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    void update();
    void draw(BITMAP* bitmap);
    bool isFinished() const { return finished; }

    // Input (also the commands the battle performs for the active member).
    void handleInput();
    void escape();
    // Escape as the E key asks for it: refused in a battle that cannot be escaped.
    void tryEscape();
    void tauntAll(Character* member);
    void moveTargetLeft();
    void moveTargetRight();
    void handMenuLeft();
    void handMenuRight();

    int indexOf(const Monster* monster) const;

    // Wait mode stills every bar while a member chooses; barSteps is how far
    // the bars move in this tick (by the battle speed, 0 while waiting).
    bool waitingForChoice() const;
    int barSteps() const;

    // Items in battle.
    std::vector<Item*> battleItems() const;
    bool canTake(const Character* member, const Item* item) const;
    void openItems();

private:
    void createMonsters(const MonsterGroup& source);
    void setUpMembers();
    void stepAnimations();
    void updateMembers();
    void updateMonsters();
    void removeMonster(int index);
    void checkVictory();
    void leaveDownMember();
    bool handleTargetKeys();
    void handleCommandKeys();
    bool handleActionKeys();
    void finishTargetedCommand();
    void moveTarget(int side);
    void handleItemListKeys();
    void handleItemUserKeys();
    void moveItemUser(int side);
    void useChosenItem();
    void endCommand();
    void dropPressesWithoutBox();
    int memberIndex(const Character* member) const;
    void traceChanges();

    void drawPanel(BITMAP* bitmap, Character* member, int left);
    void drawCommandBox(BITMAP* bitmap, int left);
    void drawRewardBox(BITMAP* bitmap);
    void drawTutorial(BITMAP* bitmap);
    void drawItemBox(BITMAP* bitmap, int left);
    void drawItemTakerMarker(BITMAP* bitmap);
};

// The background picture of a battle in the given area.
const char* backgroundPathFor(int areaIndex);

// How a battle gets its background: the picture file, or the program ends.
// The battle simulator, which never draws, puts a blank picture instead.
extern BITMAP* (*loadBattleBackground)(const char* path);

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MoveGrid.h"
#include "Session.h"
#include "tools/battlesim/PersonAtBattle.h"

// What the playthrough counts on its way.
struct Figures {
    int battles = 0;
    int won = 0;
    int lost = 0;
    int escaped = 0;
    int healed = 0;          // items used on a member under 30 % HP
    long long battleTicks = 0;
    long long readingTicks = 0;  // ticks with a message box on screen
};

// The party fell: the game went over to the title menu.
struct PartyLost : std::runtime_error {
    PartyLost() : std::runtime_error("the party fell") {}
};

// The player's hands on the running game: held keys for walking, Enter for
// talk and messages, a simple battle policy. Every action runs ticks of the
// real game until the game waits for the next decision. By default the
// player answers every command box at once with Attack; at a person's pace
// it answers as the battle simulator's person does (a reaction time, keys a
// step apart, healing items for the badly hurt), and shops and changes gear.
class Character;
class Item;

class Pilot {
public:
    Pilot(Session& session, Figures& figures) : session_(session), figures_(figures) {}

    // The leader's tile on the current map, and that map area's file.
    Tile leaderTile() const;
    std::string placeFile() const;

    enum class Walked { Arrived, Teleported, AtSavePoint };
    // Holds the arrow keys along the steps; fights what comes on the way
    // (PartyLost when the party falls). Stops early at a door or a save point.
    Walked follow(const std::vector<int>& steps);

    // A save point's question stops the leader on the crystal part way
    // through a step; once it is answered, the leader walks the rest of it.
    void finishStep();

    // Presses Enter once on the map (talk or open a chest), then plays on.
    void pressEnter();
    // Runs the game until the player walks again (or the title menu shows):
    // pages through messages, fights battles, waits out fades and scenes.
    void playOut();

    // From the title screen: New (0) or Load (1), until the leader walks.
    void chooseOnTitle(int button);
    // Answers the save point's question with Y, then closes the notice;
    // true when the game says the save was written.
    bool saveHere();
    // On the map: uses healing items from the menu on every member under
    // 30 % of their HP, while the party has such items.
    void tendWounds();

    // From now on the player answers in battle at this pace.
    void setPersonPace(const PlayerStyle& style);
    bool personPaced() const { return personPaced_; }

    // Facing a shopkeeper: opens the shop, sells the gear nobody wears, buys
    // what planPurchases chooses, leaves, and puts the new gear on.
    void trade();
    // Puts on, through the menu's Equip, every carried piece that beats what
    // a member wears.
    void wearBetterGear();

    const Figures& figures() const { return figures_; }

private:
    void walkStep(const Tile& target, int dir);
    void lineUp();
    void fight();
    void battleKeys();
    void messageKeys();
    void goOverToTitle();
    void tickUntilStateIs(int state, int limit, const char* what);
    void healWithMenu(Character* member, Item* item);
    // Holds the key until the test holds (checked before every tick).
    void holdUntil(int key, const std::function<bool()>& done, const char* what);
    // As holdUntil, but the key is let go every other tick: keys that act once
    // per press (R steps back one menu level per press).
    void pressUntil(int key, const std::function<bool()>& done, const char* what);
    void keyUntil(int key, bool letGoEveryOtherTick, const std::function<bool()>& done, const char* what);
    // A person's press in a menu: the key is held until the test holds, then
    // let go for the person's step.
    void press(int key, const std::function<bool()>& done, const char* what);
    void cursorTo(int index, const char* what);
    void sellSpareGear();
    void buy(Item* item);
    void personKeys();

    Session& session_;
    Figures& figures_;
    long long lastPageTick_ = 0;
    Tile stepTarget_;  // the tile and direction of the last step begun
    int stepDir_ = 0;
    bool personPaced_ = false;
    PlayerStyle style_;
    std::unique_ptr<PersonAtBattle> person_;  // the one who answers in the battle on screen
};

#pragma once

#include <allegro.h>

#include "game/party/BlowTarget.h"
#include "game/party/PopUps.h"

class Character;
class MonsterType;
class Party;
struct StatBlock;

// One monster taking part in a battle: a fresh copy of its type, with its own
// hit points, bar, anger and picture.
class Monster : public BlowTarget {
public:
    int id = 0;
    StatBlock* stats = nullptr;  // owned
    int behaviour = 0;
    BITMAP* image = nullptr;  // owned
    int alpha = 255;
    int fadeTick = 0;
    int specialNext = 0;
    int barX = 0, barY = 0;
    PopUps effects;

    // Copies the type; the bar starts at rand() % 80.
    explicit Monster(const MonsterType& type);
    ~Monster() override;
    Monster(const Monster&) = delete;
    Monster& operator=(const Monster&) = delete;

    // Timeline. barSteps: how far the bar moves this tick (0 while the battle waits).
    void tickUpdate(int barSteps = 1);
    bool isReady() const;
    bool isBeaten() const;

    // Behaviour: choose a member, act on it, prepare the next action, roll anger.
    void takeTurn(Party* party);
    void act(Character* member);

    // Actions reaching the monster.
    void takeBlow(int raw) override;
    void taunted(int luck);

    // The picture, its bar across the top, and its pop-ups.
    void draw(BITMAP* bitmap, int x, int y);
    void showPopUp(int slot, const char* text, int colour, int duration);

private:
    void attackMember(Character* member);
    void specialOnMember(Character* member);
    int specialSelfDamage() const;
    void prepareNextAction();
    void endOfTurnRoll();
};

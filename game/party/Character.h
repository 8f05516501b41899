#pragma once

#include <allegro.h>

#include "game/party/PopUps.h"
#include "game/party/Sprite.h"
#include "game/data/StatBlock.h"

class BlowTarget;
class Item;

// One party member: base statistics, five equipment slots, three item
// shortcuts and a sprite.
class Character {
public:
    Item* weapon = nullptr;
    Item* armour = nullptr;
    Item* helmet = nullptr;
    Item* shield = nullptr;
    Item* accessory = nullptr;
    StatBlock* stats = nullptr;  // owned
    Sprite sprite;
    PopUps effects;
    Item* quickItems[3] = {nullptr, nullptr, nullptr};

    Character();
    ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // The order in which a saved game's member record lists its values.
    // mdef is accepted and not stored: a character's base MDEF is always 0.
    // The sheet is loaded from the sprite file.
    void initialise(const char* spriteFile, const char* name, int hp, int maxHp, int mp, int maxMp,
                    int str, int def, int mdef, int luck, int clutch, int speedPercent, int level,
                    int xp, int xpNext);
    // The same values without the sheet, for a member that is never drawn
    // (the battle simulator's).
    void initialiseWithoutSheet(const char* spriteFile, const char* name, int hp, int maxHp, int mp,
                                int maxMp, int str, int def, int mdef, int luck, int clutch,
                                int speedPercent, int level, int xp, int xpNext);

    int level() const;
    int xp() const;
    int xpNext() const;
    void addXp(int amount);
    // hp <= 0; a character that is down has its hp set to 0.
    bool isDown();

    void equipIntoSlot(Item* item);
    void equipById(int id);
    bool isWearing(const Item* item) const;
    Item** slotFor(int kind);

    Item* quickItem(int index) const;
    void setQuickItem(int index, Item* item);
    void clearQuickItem(const Item* item);

    // Base plus worn gear: what the status screen shows and battles use.
    // Gear raises the HP and MP maxima; the current points are the base's.
    StatBlock effectiveStats() const;
    StatBlock previewStats(const Item* candidate) const;
    int maxHp() const;
    int maxMp() const;
    // Current points above the maxima (after a change of gear) come down.
    void holdPointsToMaxima();
    bool wouldGainFrom(const Item* item) const;
    void clearBattleStates();

    // The sprite; in battle also the two pop-up slots.
    void draw(BITMAP* bitmap);
    void showPopUp(int slot, const char* text, int colour, int duration);

    // Battle timeline (also run on the map for the leader and in the menu).
    // barSteps: how far the bar moves this tick (0 while a battle waits).
    void tickUpdate(int barSteps = 1);
    void setBar(float value);
    bool isReady();

    // Battle actions.
    void attack(BlowTarget* target);
    void special(BlowTarget* target);
    void taunt();
    void defend();
    void endTurn();
    void takeBlow(int raw);

    void levelUp();
};

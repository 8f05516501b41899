#pragma once

class Battle;
class Character;
class Item;
class Party;

// How a person answers in battle. A person needs a moment before each
// command: reactionTicks pass after a member's command box opens before the
// first key of its command; each further key of the same command (a target,
// an item, who takes it) follows stepTicks after the last was let go. Every
// key is held for holdTicks, as a person's press is.
struct PlayerStyle {
    int reactionTicks = 90;
    int stepTicks = 10;
    int holdTicks = 9;
};

// A plain player's hands in battle: a member under 30 % of its hit points is
// given a healing item when the party has one (the most hurt member first), a
// hurt member without items defends, everyone else attacks the first monster.
// The reward box is closed once every level-up owed has been taken. Called
// once before each battle tick, it presses and lets go keys as the game
// receives them from the keyboard.
class PersonAtBattle {
public:
    explicit PersonAtBattle(const PlayerStyle& style) : style(style) {}

    void pressKeys(const Battle& battle, Party& party, int now);
    // Lets go the key still held (the battle is over).
    void letGo();

private:
    enum class Goal { Attack, Heal, Defend };

    static Item* bestHealer(const Party& party, const Character* member);
    void choose(Party& party, const Character* member);
    int nextKey(const Battle& battle);

    PlayerStyle style;
    const Character* served = nullptr;
    int boxOpenedTick = 0;
    bool started = false;
    int heldKey = -1;
    int releaseTick = 0;
    int nextKeyTick = 0;
    Goal goal = Goal::Attack;
    Character* healTarget = nullptr;
    Item* healItem = nullptr;
};

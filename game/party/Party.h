#pragma once

#include <vector>

class Character;
class Item;

// The one party: members in order, the leader who walks the map, the gold and
// the carried items. Item lists hold catalogue pointers; a stack of N identical
// items is N entries of the same pointer.
class Party {
public:
    Character* leader = nullptr;
    std::vector<Character*> members;  // owned
    std::vector<Item*> weapons;
    std::vector<Item*> armourPieces;  // armour, helmets, shields, accessories
    std::vector<Item*> consumables;
    int lastWalkTick = 0;
    int gold = 0;

    Party() = default;
    ~Party();
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    void addMember(Character* character);
    int memberCount() const;
    // A bad index gives the first member (null for an empty party).
    Character* memberAt(int index) const;
    void setLeaderByIndex(int index);
    int leaderIndex() const;
    void addGold(int amount);
    // An equal share to each member standing; returns that share.
    int shareXp(int amount);

    // Carried items and equipment.
    bool itemsFull() const;
    bool equipmentFull() const;
    // Places left in the list an item goes into (gold: no limit).
    int itemRoom() const;
    int equipmentRoom() const;
    int roomFor(const Item* item) const;
    int count(const Item* item) const;
    void add(Item* item);
    void addById(int id);
    void buy(Item* item);
    void sell(Item* item);
    void use(Character* character, Item* item);
    Item* equip(Character* character, Item* item);
    std::vector<Item*> distinctConsumables() const;
    std::vector<Item*> distinctEquipment() const;

    // A down leader is replaced by the first member standing (on the map and
    // in battle); with nobody standing the game enters PartyDead.
    // Returns false when nobody is standing.
    bool replaceDownLeader();
};

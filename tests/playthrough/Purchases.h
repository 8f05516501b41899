#pragma once

#include <vector>

#include "game/party/BestWearer.h"

class Character;
class Item;
class Party;

// What a player buys and wears: the gear that makes a member strongest, a
// few healing items kept for the road.

// A carried item that gives back hit points (and nothing for good).
bool isHealer(const Item* item);
// How many healing items a player keeps on hand.
constexpr int healersKept = 6;

struct Purchase {
    Item* item = nullptr;
    Character* wearer = nullptr;  // null for a healing item
};

// The shop's goods a player buys with the gold: the greatest gain of gear
// first (one piece a member and slot, better than what the member wears),
// keeping back enough for the healing items the party lacks, then those
// items. The party's room for gear and items is respected.
std::vector<Purchase> planPurchases(const Party& party, const std::vector<Item*>& stock, int gold);

struct Change {
    Character* wearer = nullptr;
    Item* item = nullptr;
};
// The carried gear that beats what a member wears, the best piece per
// member and slot, each carried piece given to one member only.
std::vector<Change> betterGearCarried(const Party& party);

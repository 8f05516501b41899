#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"

namespace fixtures {

// A catalogue-like item made in memory; tests own it.
inline std::unique_ptr<Item> makeItem(int id, int kind, const char* name, int price = 0) {
    auto item = std::make_unique<Item>();
    item->id = id;
    item->kind = kind;
    item->bonuses->setName(name);
    item->bonuses->price = price;
    return item;
}

// A member without a sprite sheet: the party rules never need one.
inline Character* makeMember(const char* name, int hp, int maxHp = 100) {
    Character* member = new Character;
    member->stats->setName(name);
    member->stats->hp = hp;
    member->stats->maxHp = maxHp;
    return member;
}

inline void addThreeMembers(Party& party, int hp0 = 50, int hp1 = 50, int hp2 = 50) {
    party.addMember(makeMember("Caspar", hp0));
    party.addMember(makeMember("Melchior", hp1));
    party.addMember(makeMember("Balthasar", hp2));
    party.setLeaderByIndex(0);
}

}  // namespace fixtures

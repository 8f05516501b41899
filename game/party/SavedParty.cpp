/*
 * Turns a live party into the plain values of a saved game and builds one back from them. Saving
 * walks the members in order and stores ids instead of pointers; loading creates the members
 * afresh, then looks the ids up again. Quick items and the leader are stored by position, so the
 * order of members must survive the round trip.
 */
#include "game/party/SavedParty.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/data/Catalogue.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"

namespace {

// In the worn and quick item lists 0 means an empty slot, and loading skips it.
int idOf(const Item* item) { return item ? item->id : 0; }

Character* newMember(const SavedMember& saved, MemberSheets sheets) {
    const auto initialise =
        sheets == MemberSheets::Load ? &Character::initialise : &Character::initialiseWithoutSheet;
    // The order must match the array in savedMember: n[6] is the base MDEF, n[9] the speed in
    // hundredths.
    const int* n = saved.numbers;
    Character* member = new Character;
    (member->*initialise)(saved.spriteFile.c_str(), saved.name.c_str(), n[0], n[1], n[2], n[3], n[4],
                          n[5], n[6], n[7], n[8], n[9], n[10], n[11], n[12]);
    for (int id : saved.worn)
        if (id != 0) member->equipById(id);
    return member;
}

// Three slots a member, in member order; an older save has none.
void restoreQuickItems(const std::vector<int>& ids, Party& party) {
    // Entry 7 belongs to the third member (7 / 3 = 2), slot 1 (7 % 3 = 1). Entries past the last
    // member are ignored.
    for (size_t i = 0; i < ids.size() && i / 3 < party.members.size(); ++i)
        if (ids[i] != 0) party.members[i / 3]->setQuickItem(static_cast<int>(i % 3), findItem(ids[i]));
}

}  // namespace

SavedMember savedMember(const Character& member) {
    const StatBlock& s = *member.stats;
    SavedMember saved;
    saved.spriteFile = s.spriteFile;
    saved.name = s.name;
    const int speed = static_cast<int>(std::lround(s.speed * 100.0));
    // A member's base MDEF is always 0 and not stored.
    const int numbers[SavedMember::NumberCount] = {s.hp,  s.maxHp, s.mp,  s.maxMp, s.str, s.def, 0,
                                                   s.luck, s.clutch, speed, s.level, s.xp, s.xpNext};
    std::copy(std::begin(numbers), std::end(numbers), saved.numbers);
    const Item* worn[5] = {member.weapon, member.armour, member.helmet, member.shield, member.accessory};
    for (int slot = 0; slot < 5; ++slot) saved.worn[slot] = idOf(worn[slot]);
    return saved;
}

void recordParty(const Party& party, SavedGameRecord& record) {
    record.gold = party.gold;
    record.leaderIndex = party.leaderIndex();
    for (const Character* member : party.members) {
        record.members.push_back(savedMember(*member));
        // Empty slots are recorded too, because loading finds the owner by position alone.
        for (int slot = 0; slot < 3; ++slot) record.quickItemIds.push_back(idOf(member->quickItem(slot)));
    }
    for (const auto* list : {&party.consumables, &party.weapons, &party.armourPieces})
        for (const Item* item : *list) record.itemIds.push_back(idOf(item));
}

void restoreParty(const SavedGameRecord& record, Party& party, MemberSheets sheets) {
    party.addGold(record.gold);
    for (const SavedMember& saved : record.members) party.addMember(newMember(saved, sheets));
    for (int id : record.itemIds) party.addById(id);
    // The members must be in place by now: an empty party would get a null leader.
    party.setLeaderByIndex(record.leaderIndex);
    restoreQuickItems(record.quickItemIds, party);
}

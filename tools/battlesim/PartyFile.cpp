/*
 * Reads a party out of a saved-game or new-game file and builds live characters from it.
 * readPartyFile takes a fixed head and then tagged sections from an Allegro packfile into plain
 * records, and makeParty copies those records into new Characters. The records are left unchanged
 * by makeParty, so one read can supply a fresh party for battle after battle.
 */
#include "PartyFile.h"

#include <allegro.h>

#include "common/RecordStream.h"
#include "game/party/Character.h"
#include "game/party/Party.h"

namespace {
// The values carry no names, so the order of these reads is the file layout; dropping or moving
// one shifts each value after it.
MemberRecord readMember(PACKFILE* file) {
    MemberRecord m;
    m.spriteFile = readText(file);
    m.name = readText(file);
    m.hp = readInt(file);
    m.maxHp = readInt(file);
    m.mp = readInt(file);
    m.maxMp = readInt(file);
    m.str = readInt(file);
    m.def = readInt(file);
    readInt(file);  // reserved (base MDEF is never stored)
    m.luck = readInt(file);
    m.clutch = readInt(file);
    m.speedPercent = readInt(file);
    m.level = readInt(file);
    m.xp = readInt(file);
    m.xpNext = readInt(file);
    for (int& id : m.worn) id = readInt(file);
    return m;
}
}  // namespace

PartyRecord readPartyFile(const std::string& path) {
    PACKFILE* file = pack_fopen(path.c_str(), "r");
    if (!file) throw std::runtime_error("cannot open party file '" + path + "'");
    PartyRecord party;
    readText(file);  // map area file
    readInt(file);   // leader column
    readInt(file);   // leader row
    party.areaIndex = readInt(file);
    party.gold = readInt(file);
    party.leaderIndex = readInt(file);
    // A text that matches no tag is dropped and the next one is tried.
    while (!pack_feof(file)) {
        std::string tag = readText(file);
        if (tag == "PLAYER") {
            party.members.push_back(readMember(file));
        } else if (tag == "BATTLE") {
            party.tutorialPending = readInt(file) != 0;
        } else if (tag == "ITEMS") {
            int count = readInt(file);
            // The end-of-file test stops a count larger than what the file still holds.
            for (int i = 0; i < count && !pack_feof(file); ++i) party.itemIds.push_back(readInt(file));
        }
    }
    pack_fclose(file);
    if (party.members.empty()) throw std::runtime_error("party file '" + path + "' has no PLAYER section");
    return party;
}

std::unique_ptr<Party> makeParty(const PartyRecord& record) {
    std::unique_ptr<Party> party = std::make_unique<Party>();
    for (const MemberRecord& m : record.members) {
        Character* member = new Character();
        StatBlock& s = *member->stats;
        s.setName(m.name.c_str());
        s.setSpriteFile(m.spriteFile.c_str());
        s.hp = m.hp;
        s.maxHp = m.maxHp;
        s.mp = m.mp;
        s.maxMp = m.maxMp;
        s.str = m.str;
        s.def = m.def;
        s.luck = m.luck;
        s.clutch = m.clutch;
        // Stored as a percentage: 150 becomes 1.5.
        s.speed = static_cast<float>(m.speedPercent * 0.01);
        s.level = m.level;
        s.xp = m.xp;
        s.xpNext = m.xpNext;
        for (int id : m.worn) {
            // An id of 0 marks an empty slot.
            if (id != 0) member->equipById(id);
        }
        party->addMember(member);
    }
    for (int id : record.itemIds) party->addById(id);
    party->addGold(record.gold);
    party->setLeaderByIndex(record.leaderIndex);
    return party;
}

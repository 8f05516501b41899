#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One member as a saved-game or new-game file stores it.
struct MemberRecord {
    std::string spriteFile;
    std::string name;
    int hp = 0, maxHp = 0, mp = 0, maxMp = 0, str = 0, def = 0, luck = 0, clutch = 0;
    int speedPercent = 0, level = 1, xp = 0, xpNext = 0;
    int worn[5] = {0, 0, 0, 0, 0};
};

struct PartyRecord {
    int areaIndex = -1;
    int gold = 0;
    int leaderIndex = 0;
    bool tutorialPending = true;
    std::vector<MemberRecord> members;
    std::vector<int> itemIds;  // carried items (the ITEMS section)
};

// Reads the head and the PLAYER, BATTLE and ITEMS sections of a saved game; throws
// std::runtime_error naming the file when it cannot be read or has no member.
PartyRecord readPartyFile(const std::string& path);

class Party;
// A fresh party from the records (statistics only: no sprite sheets), with
// its carried items once the item table is loaded.
std::unique_ptr<Party> makeParty(const PartyRecord& record);

/*
 * Keeps the member list, the leader and the gold, and settles who shares experience and who leads
 * when members fall. Lookups between the leader and an index fall back to the first member in both
 * directions, so a stale index still gives a leader while the party has members.
 */
#include "game/party/Party.h"

#include "game/party/Character.h"
#include "common/SaturatingSum.h"
#include "game/shell/Game.h"

Party::~Party() {
    for (Character* member : members) delete member;
    members.clear();
    weapons.clear();
    armourPieces.clear();
    consumables.clear();
    leader = nullptr;
}

// Takes ownership: the destructor deletes each entry, so a character may be added only once.
void Party::addMember(Character* character) {
    if (character) members.push_back(character);
}

int Party::memberCount() const { return static_cast<int>(members.size()); }

Character* Party::memberAt(int index) const {
    if (members.empty()) return nullptr;
    if (index < 0 || index >= memberCount()) return members.front();
    return members[index];
}

void Party::setLeaderByIndex(int index) { leader = memberAt(index); }

int Party::leaderIndex() const {
    for (int i = 0; i < memberCount(); ++i)
        if (members[i] == leader) return i;
    return 0;
}

void Party::addGold(int amount) { gold = saturatingSum(gold, amount); }

// Only members standing share, and the remainder of the division is lost.
int Party::shareXp(int amount) {
    // With 100 points and three members standing, each gets 33 and 33 is returned.
    int standing = 0;
    for (Character* member : members)
        if (!member->isDown()) ++standing;
    if (standing == 0) return 0;
    for (Character* member : members)
        if (!member->isDown()) member->addXp(amount / standing);
    return amount / standing;
}

bool Party::replaceDownLeader() {
    if (leader && !leader->isDown()) return true;
    for (Character* member : members) {
        if (!member->isDown()) {
            leader = member;
            return true;
        }
    }
    // An empty party (before a game is loaded) has nobody to mourn.
    if (members.empty()) return false;
    // GameOver is left alone, so a later call cannot fade out into PartyDead again.
    if (game.state != GameOver) {
        game.fadeDirection = FadeOut;
        game.state = PartyDead;
    }
    return false;
}

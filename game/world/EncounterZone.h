#pragma once

#include <vector>

struct MonsterGroup;

// A rectangle of tiles (inclusive) where random encounters with its monster
// groups can happen.
struct EncounterZone {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<MonsterGroup*> groups;  // catalogue entries, not owned

    bool contains(int col, int row) const;
    // Weighted draw: each group draws rand() % weight, the greatest draw wins,
    // the earlier group on equal draws. Null for a zone without groups.
    MonsterGroup* chooseGroup() const;
    // Picks a group and hands over to the battle.
    void startBattle() const;
};

#pragma once

#include <vector>

// A group of monster types that a battle is made from, with the screen
// position of each monster's picture and the random-encounter weight.
struct MonsterGroup {
    int id = 0;
    int weight = 0;
    std::vector<int> monsterIds;
    std::vector<int> monsterX;
    std::vector<int> monsterY;
};

#pragma once

#include <allegro.h>

struct StatBlock;

// One entry of the monster list. Battles copy it into a fresh Monster.
class MonsterType {
public:
    int id = 0;
    StatBlock* stats = nullptr;  // owned
    int behaviour = 0;
    BITMAP* image = nullptr;  // owned

    MonsterType();
    ~MonsterType();
    MonsterType(const MonsterType&) = delete;
    MonsterType& operator=(const MonsterType&) = delete;
};

#pragma once

#include <cstdint>

// The statistics record shared by characters, monsters and items. For an item
// it holds what using or wearing the item adds.
struct StatBlock {
    char name[15] = {};        // at most 14 characters
    char spriteFile[153] = {}; // at most 152 characters
    int32_t guard = 0;
    int32_t price = 0;
    int32_t xp = 0;
    int32_t xpNext = 0;
    int32_t maxHp = 0;
    int32_t maxMp = 0;
    int32_t level = 1;
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t barTick = 0;
    float barBonus = 0.0f;
    float timeBar = 0.0f;
    int32_t battleCounter = 0;  // anger
    int32_t str = 0;
    int32_t def = 0;
    int32_t mdef = 0;
    int32_t luck = 0;
    int32_t clutch = 20;
    float speed = 0.0f;  // time-bar gain per tick; SPEED is speed x 100
    uint8_t hitFlag = 0;
    int32_t hitTick = 0;
    uint8_t hasteFlag = 0;  // Rush
    uint8_t slowFlag = 0;   // Weak

    void reset();
    // Copies the text into name, cut to 14 characters.
    void setName(const char* text);
    // Copies the text into spriteFile, cut to 152 characters.
    void setSpriteFile(const char* text);
    double healthRatio() const;

    // Sums every number except clutch; clutch, the texts and the flags come
    // from the left side.
    StatBlock operator+(const StatBlock& other) const;
    StatBlock operator+=(const StatBlock& other);
};

/*
 * Gives each monster type its own statistics and frees them with its picture.
 */
#include "game/data/MonsterType.h"

#include "game/data/StatBlock.h"
#include "game/shell/Bitmaps.h"

MonsterType::MonsterType() : stats(new StatBlock) {}

MonsterType::~MonsterType() {
    destroyBitmapIfAny(image);
    delete stats;
}

#include <algorithm>
#include <cstdlib>

#include "game/party/Character.h"
#include "common/SaturatingSum.h"
#include "game/shell/Colours.h"

namespace {
const int levelCap = 99;
}  // namespace

// One level: the threshold grows by the new level squared times ten, hit and
// magic points are refilled, and each statistic rises by a random amount.
void Character::levelUp() {
    StatBlock& s = *stats;
    if (s.xp < s.xpNext) s.xp = s.xpNext;
    if (s.level >= levelCap) {
        s.xpNext = s.xp;
        return;
    }
    s.level += 1;
    s.xpNext = saturatingSum(s.xpNext, s.level * s.level * 10);
    showPopUp(1, "Level up!", colour::yellow, 500);
    s.maxHp = saturatingSum(s.maxHp, rand() % 25 + 5);
    s.maxMp = saturatingSum(s.maxMp, rand() % 10);
    s.hp = maxHp();
    s.mp = maxMp();
    // LUCK rises only when the first of four coin flips is 1 and the others 0.
    int flips = rand() % 2;
    flips -= rand() % 2;
    flips -= rand() % 2;
    flips -= rand() % 2;
    s.luck = saturatingSum(s.luck, std::max(0, flips));
    s.clutch = saturatingSum(s.clutch, rand() % 4);
    s.speed = static_cast<float>(s.speed + (rand() % 50) * 0.0005);
    s.str = saturatingSum(s.str, rand() % 10);
    s.def = saturatingSum(s.def, rand() % 10);
}

// A member's share of every tick: in battle, and also on the map (the leader)
// and in the in-game menu (the member on the status screen). Nothing here
// assumes a battle exists.
#include <cstdlib>

#include "game/battle/TimeBar.h"
#include "game/party/Character.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"

void Character::tickUpdate(int barSteps) {
    StatBlock& s = *stats;
    effects.update();
    if (s.hp < 0) s.hp = 0;
    holdPointsToMaxima();
    if (s.xp >= s.xpNext) levelUp();
    if (s.barBonus < 0.0f) s.barBonus = 0.0f;
    if (s.battleCounter < 0) s.battleCounter = 0;
    if (s.hp <= 0) {
        s.hp = 0;
        // Only a member struck down in the last ten ticks swoons visibly.
        if (s.hitFlag) showPopUp(1, "Swoon!", colour::red, 100);
        s.hitFlag = 0;
        return;
    }
    sprite.animate(0, 2);
    stepTimeBar(s, effectiveStats().speed, barSteps);
    if (s.hitFlag == 1 && std::abs(tickCounter - s.hitTick) > 10) s.hitFlag = 0;
}

void Character::setBar(float value) {
    if (!isDown()) {
        stats->timeBar = value;
        return;
    }
    stats->hp = 0;
    endTurn();
}

bool Character::isReady() {
    if (stats->hp <= 0) {
        stats->hp = 0;
        return false;
    }
    return stats->timeBar >= 100.0f;
}

// What a whole-game test reads of a battle from the game's trace: whose
// command box is open, every member's hit points, and the game's own clock.
#include "game/battle/Battle.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/StateTrace.h"
#include "game/shell/Ticks.h"

void Battle::traceChanges() {
    const int ticksPerSecond = game.config && game.config->clockSpeed > 0 ? game.config->clockSpeed : 60;
    if (tickCounter % ticksPerSecond == 0) traceEvent("clock", tickCounter);
    if (!party) return;
    const int boxOwner = activeMember ? memberIndex(activeMember) : -1;
    if (boxOwner != tracedBoxOwner) traceEvent("box", boxOwner);
    tracedBoxOwner = boxOwner;
    tracedHp.resize(party->members.size(), -1);
    for (size_t i = 0; i < party->members.size(); ++i) {
        const int hp = party->members[i]->stats->hp;
        if (hp != tracedHp[i]) traceEvent("hp", static_cast<int>(i), hp);
        tracedHp[i] = hp;
    }
}

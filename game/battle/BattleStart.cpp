#include "game/battle/BattleStart.h"

#include <memory>

#include "game/battle/Battle.h"
#include "game/shell/Game.h"

void beginBattle(MonsterGroup* group, const char* musicPath) {
    if (!group) return;
    game.fadeDirection = FadeOut;
    // The last battle puts the members back before the new one notes where they stand.
    game.battle.reset();
    game.battle = std::make_unique<Battle>(*group, musicPath ? musicPath : "./data/music/battle.mid");
    game.battle->returnState = game.state;
    game.state = BattleIntro;
}

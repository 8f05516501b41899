#include "game/battle/BattleStart.h"

#include "game/battle/Battle.h"
#include "game/shell/Game.h"

void beginBattle(MonsterGroup* group, const char* musicPath) {
    if (!group) return;
    game.fadeDirection = FadeOut;
    delete game.battle;
    game.battle = new Battle(*group, musicPath ? musicPath : "./data/music/battle.mid");
    game.battle->returnState = game.state;
    game.state = BattleIntro;
}

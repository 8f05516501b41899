// Sequence commands that move the story on: a scripted battle, the story
// stage, pauses and the end of the game.
#include <allegro.h>

#include <cstdlib>

#include "game/battle/Battle.h"
#include "game/battle/BattleStart.h"
#include "game/data/Catalogue.h"
#include "game/sequence/SequenceCommand.h"
#include "game/sequence/SequenceSteps.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace sequencestep {

// The scene goes on after the battle, when the game is back in the
// sequence state, so the battle cannot be escaped; a group id no group has
// fights nothing.
void startBattle(SequenceCommand& command) {
    command.done = true;
    MonsterGroup* group = findMonsterGroup(command.a);
    if (!group) return;
    game.savedMusicPos = midi_pos;
    beginBattle(group, command.text.c_str());
    if (game.battle) game.battle->escapable = false;
}

void advanceStory(SequenceCommand& command) {
    ++game.storyStage;
    command.done = true;
}

void wait(SequenceCommand& command, int& waitStart) {
    if (!command.started) {
        waitStart = tickCounter;
        command.started = true;
        return;
    }
    if (std::abs(tickCounter - waitStart) > command.a) command.done = true;
}

// The screen fades out over the map; once it is black the game-over path
// takes over (the frame loop ends the game after this map update, so the
// map area that owns this scene is not freed while the scene runs).
void endGame(SequenceCommand& command) {
    game.fadeDirection = FadeOut;
    if (game.fadeAlpha > 0) return;
    game.state = GameOverFade;
    command.done = true;
}

}  // namespace sequencestep

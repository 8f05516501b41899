#include "game/shell/Music.h"

#include <allegro.h>

#include "game/battle/BattleMusic.h"
#include "game/shell/Game.h"

void replaceMusic(const char* path) {
    stopMusic();
    if (game.music) destroy_midi(game.music);
    game.music = load_midi(path);
    if (!game.music) allegro_message("MUSIC (%s) NOT FOUND!", path);
    playLoopingMusic(game.music);
}

#include "game/shell/Music.h"

#include <allegro.h>

#include "game/shell/Game.h"

void replaceMusic(const char* path) {
    stop_midi();
    if (game.music) destroy_midi(game.music);
    game.music = load_midi(path);
    if (!game.music) allegro_message("MUSIC (%s) NOT FOUND!", path);
    play_midi(game.music, 1);
}

/*
 * Starts, stops, seeks and frees Allegro MIDI tunes and plays samples, with the current tune held
 * by the game object.
 */
#include "game/shell/Music.h"

#include "game/shell/Game.h"

namespace {
bool playerAvailable() { return timer_driver != nullptr; }
}  // namespace

void playLoopingMusic(MIDI* music) {
    if (playerAvailable()) play_midi(music, 1);
}

void stopMusic() {
    if (playerAvailable()) stop_midi();
}

void seekMusic(int position) {
    if (playerAvailable()) midi_seek(position);
}

void freeMusic(MIDI* music) {
    // A null tune would equal "nothing playing" inside destroy_midi, which
    // then stops the player; only real tunes are worth the call.
    if (music) destroy_midi(music);
}

void playSoundEffect(SAMPLE* sample) {
    // Full volume, centred, at the sample's own pitch, and not looped.
    if (sample) play_sample(sample, 255, 128, 1000, 0);
}

void replaceMusic(const char* path) {
    // The old tune is stopped before it is freed, and the pointer is then overwritten, so nothing
    // refers to the freed one.
    stopMusic();
    if (game.music) destroy_midi(game.music);
    game.music = load_midi(path);
    if (!game.music) allegro_message("MUSIC (%s) NOT FOUND!", path);
    playLoopingMusic(game.music);
}

void Game::enterAreaMusic() {
    stopMusic();
    if (music) destroy_midi(music);
    // Cleared here because an area index outside 0 to 3 returns next, which would leave a pointer
    // to the freed tune.
    music = nullptr;
    if (areaIndex < 0 || areaIndex > 3) return;
    music = load_midi(areaMusic[areaIndex]);
    if (!music) {
        allegro_message("MUSIC (%s) NOT FOUND!", areaMusic[areaIndex]);
        return;
    }
    playLoopingMusic(music);
}

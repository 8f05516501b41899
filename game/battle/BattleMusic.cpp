#include "game/battle/BattleMusic.h"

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
    if (sample) play_sample(sample, 255, 128, 1000, 0);
}

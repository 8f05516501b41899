#pragma once

#include <allegro.h>

// Every music and sound call of the game. Allegro's MIDI player lives on its
// timer, so without an installed timer (headless runs, the battle simulator)
// these do nothing instead of crashing.
void playLoopingMusic(MIDI* music);
void stopMusic();
void seekMusic(int position);
void freeMusic(MIDI* music);
void playSoundEffect(SAMPLE* sample);

// Stops the music now playing, frees it, and plays the MIDI file looping as
// the Game's music. A file that cannot be read is reported and the game goes
// on without music.
void replaceMusic(const char* path);

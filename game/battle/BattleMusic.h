#pragma once

#include <allegro.h>

// Music calls of the battle. Allegro's MIDI player lives on its timer, so
// without an installed timer (headless runs, the battle simulator) these do
// nothing instead of crashing.
void playLoopingMusic(MIDI* music);
void stopMusic();
void seekMusic(int position);
void freeMusic(MIDI* music);
void playSoundEffect(SAMPLE* sample);

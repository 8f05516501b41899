#pragma once

// Stops the music now playing, frees it, and plays the MIDI file looping as
// the Game's music. A file that cannot be read is reported and the game goes
// on without music.
void replaceMusic(const char* path);

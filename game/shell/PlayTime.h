#pragma once

// The time a game has been played: counted tick by tick while a game runs
// (the map, its menus, battles, scenes, the save point and its slot list),
// never on the title screen, the title menu or the list of games to load.
// It is saved with the game and comes back when the game is loaded; a new
// game starts at 0.

// A game is being played in the current state.
bool gameIsRunning();
// One tick of the frame loop: a tick of play while a game runs.
void countPlayTime();
// The game just loaded has been played this long (the part second begins anew).
void setPlayTime(long long seconds);
// Logic ticks in a second of play: the configured clock speed (60 without a configuration).
int ticksPerSecond();

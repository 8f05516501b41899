#pragma once

// Ends the game being played: the battle, the in-game menu and the save
// prompt, the map area and the party go (in that order: the battle, the menu
// and the area point to the party), with the area's title and the play time,
// and nothing of the story is left for the next game
// (its stage, its opened chests, its played scenes, no area entered). The
// one place where a game's objects are taken down: the title menu after a
// game over or the ending, the program's end, and every tool and test that
// plays a game.
void endSession();

// Ends the game being played and opens the title menu, fading in, with an
// empty party for the next game and the title music at the configured volume.
// Both the game-over screen and the ending's last scene leave this way, once
// their fade-out has finished.
void returnToTitleMenu();

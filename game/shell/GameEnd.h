#pragma once

// Ends the game being played and opens the title menu, fading in: the battle,
// the map area, the in-game menu and the party go, the story starts again from
// its beginning, and the title music plays at the configured volume. Both the
// game-over screen and the ending's last scene leave this way, once their
// fade-out has finished.
void returnToTitleMenu();

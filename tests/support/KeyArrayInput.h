#pragma once

// Most unit tests say what the player holds by writing Allegro's key array
// and mouse_b, as a person's hands would be seen at each tick. Before every
// tick this turns the changes since the last tick into key and mouse events,
// handed in through the same entries Allegro's callbacks use, so that the
// game receives them exactly as it receives a player's.
namespace headless {
// Installed for every test program by the headless environment.
void useKeyArrayInput();
// Forgets what was held and every event not yet taken.
void resetKeyArrayInput();
}  // namespace headless

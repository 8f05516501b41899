#pragma once

#include <allegro.h>

// The two screens before a game: the title screen (grey, falling snow, the
// logo and the floating description) and the title menu (background picture,
// the buttons New, Load, Quit and Options, and the credit line).

// The one-line description that floats in on the title screen.
extern const char* const titleDescription;
// The maker's credit line at the foot of the title menu.
extern const char* const creditLine;

// The snow and the floating description (the logo and background are pictures).
void makeTitleEffects();
// The four title buttons New, Load, Quit and Options; no choice made yet.
void makeTitleButtons();

// One tick of the title screen: leave it on Enter or after 1200 idle ticks.
void updateTitle();
// One tick of the title menu: the first button pressed is the choice; after
// the fade-out the choice is carried out.
void updateTitleMenu();
void drawTitle(BITMAP* bitmap);
// The logo kept as runs of pixels, so that its see-through parts cost nothing
// to draw; made after the logo has loaded, freed before it goes. Without it
// the logo is drawn as the picture it is, to the same effect.
void prepareTitleLogo();
void releaseTitleLogo();

// The title menu's Load with a save in some slot: the slot list over the
// title picture (state LoadSlots). A slot chosen there fades out and its
// game starts as Load always started the saved game (a file that cannot
// start one brings the title menu back with the message why); Back (R, Esc)
// returns to the title menu at once.
void updateLoadSlots();
void drawLoadSlots(BITMAP* bitmap);

// The menu, and below its buttons the message of a game that could not start.
void drawTitleMenu(BITMAP* bitmap);
void drawTitleMessage(BITMAP* bitmap);

/*
 * Draws menu text by printing it twice, the black copy first so that the coloured one lies over
 * it. Background -1 leaves the picture visible between the letters.
 */
#include "game/menu/MenuText.h"

#include "game/shell/Colours.h"

void drawShadowText(BITMAP* bitmap, const char* text, int colour, int x, int y) {
    textprintf_ex(bitmap, font, x + 1, y + 1, colour::black, -1, "%s", text);
    textprintf_ex(bitmap, font, x, y, colour, -1, "%s", text);
}

void drawShadowTextRight(BITMAP* bitmap, const char* text, int colour, int x, int y) {
    textprintf_right_ex(bitmap, font, x + 1, y + 1, colour::black, -1, "%s", text);
    textprintf_right_ex(bitmap, font, x, y, colour, -1, "%s", text);
}

void drawHotkeyLabel(BITMAP* bitmap, const char* text, int x, int y) {
    textprintf_ex(bitmap, font, x + 1, y + 1, colour::black, -1, "%s", text);
    // An empty text has no first letter, and text + 1 would point past its end.
    if (text[0] == '\0') return;
    textprintf_ex(bitmap, font, x, y, colour::green, -1, "%c", text[0]);
    textprintf_ex(bitmap, font, x + 8, y, colour::white, -1, "%s", text + 1);
}

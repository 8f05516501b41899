/*
 * Formats into a 256-byte buffer, cutting longer text short, then draws it twice, the coloured
 * copy last so that it covers its shadow.
 */
#include "game/battle/ShadowText.h"

#include <cstdarg>
#include <cstdio>

#include "game/shell/Colours.h"

void battleShadowText(BITMAP* bitmap, int x, int y, int colour, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    textprintf_ex(bitmap, font, x + 1, y + 1, colour::black, -1, "%s", text);
    textprintf_ex(bitmap, font, x, y, colour, -1, "%s", text);
}

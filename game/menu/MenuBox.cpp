/*
 * Paints the darkened backdrop and the framed boxes straight onto the given bitmap. Fills are
 * blended and frames are solid, so each routine sets Allegro's blender and drawing mode for the
 * fill and returns to solid mode before it draws lines or ends. That mode is global: left
 * translucent, it would carry over into later drawing.
 */
#include "game/menu/MenuBox.h"

#include "game/shell/Colours.h"

namespace {
// As GameMenu's dimmer and boxes.
const int dimmerStrength = 128;
const int boxStrength = 164;
}  // namespace

void dimPicture(BITMAP* bitmap) {
    set_trans_blender(0, 0, 0, dimmerStrength);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, 0, 0, bitmap->w - 1, bitmap->h - 1, colour::black);
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

void drawMenuBox(BITMAP* bitmap, int x0, int y0, int x1, int y1, int fill) {
    set_trans_blender(0, 0, 0, boxStrength);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, x0, y0, x1, y1, fill);
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
    // The shadow crosses the frame at (x1, y0 + 1) and (x0 + 1, y1), so the white frame goes last
    // to stay unbroken.
    rect(bitmap, x0 + 1, y0 + 1, x1 + 1, y1 + 1, colour::black);
    rect(bitmap, x0, y0, x1, y1, colour::white);
}

void drawTitledBox(BITMAP* bitmap, int x0, int y0, int x1, int y1, int stripHeight, int fill) {
    const int top = y0 - stripHeight;
    set_trans_blender(0, 0, 0, boxStrength);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, x0, top, x1, y0, fill);
    rectfill(bitmap, x0, y0, x1, y1, fill);
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
    rect(bitmap, x0 + 1, top + 1, x1 + 1, y0 + 1, colour::black);
    rect(bitmap, x0, top, x1, y0, colour::white);
    rect(bitmap, x0 + 1, y0 + 1, x1 + 1, y1 + 1, colour::black);
    rect(bitmap, x0, y0, x1, y1, colour::white);
}

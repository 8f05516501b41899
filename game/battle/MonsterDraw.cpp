#include "game/battle/Monster.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"

// The picture (fading once beaten), a 51 x 5 bar across its top - green when
// a Special is prepared, overlaid blue when Weak - and the pop-ups.
void Monster::draw(BITMAP* bitmap, int x, int y) {
    barX = x + image->w / 2 - 25;
    barY = y;
    if (alpha == 255) {
        draw_sprite(bitmap, image, x, y);
    } else {
        set_trans_blender(0, 0, 0, alpha);
        draw_trans_sprite(bitmap, image, x, y);
    }
    rectfill(bitmap, barX, y, barX + 50, y + 4, colour::black);
    float bar = stats->timeBar;
    if (bar >= 0.0f) {
        int right = static_cast<int>(barX + bar * 0.01 * 50);
        rectfill(bitmap, barX, y, right, y + 4, specialNext == 1 ? colour::green : colour::red);
        if (stats->slowFlag) rectfill(bitmap, barX, y, right, y + 4, colour::blue);
    }
    rect(bitmap, barX, y, barX + 50, y + 4, colour::grey);
    effects.draw(bitmap);
}

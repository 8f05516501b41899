#include "game/shell/TitleButton.h"

#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Input.h"

namespace {
int clampComponent(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

// Edge lines per side of the bevel.
const int bevelWidth = 10;
}  // namespace

TitleButton::~TitleButton() {
    destroyBitmapIfAny(normalPicture);
    destroyBitmapIfAny(pressedPicture);
}

void TitleButton::init(int x, int y, int width, int height, int colour, const char* label) {
    this->x = x;
    this->y = y;
    this->width = width;
    this->height = height;
    this->label = label;
    normalPicture = createBitmapOrDie(width, height);
    pressedPicture = createBitmapOrDie(width, height);
    red = redOf(colour);
    green = greenOf(colour);
    blue = blueOf(colour);
    // Raised: light top and left, dark right and bottom. Sunken: dark overall, dark top.
    paintBevel(normalPicture, 3, 20, -35, -60);
    paintBevel(pressedPicture, -35, -60, -10, 0);
}

int TitleButton::shade(int offset) const {
    return makecol(clampComponent(red + offset), clampComponent(green + offset),
                   clampComponent(blue + offset));
}

// Each edge line is one shade step (top, left) or two (right, bottom) lighter
// than the line outside it; later edges overlap earlier ones at the corners.
void TitleButton::paintBevel(BITMAP* bitmap, int fill, int top, int right, int bottom) const {
    const int w = width, h = height;
    rectfill(bitmap, 0, 0, w, h, shade(fill));
    for (int i = 0; i < bevelWidth; ++i) vline(bitmap, i, i, h - i, shade(i + fill));
    for (int i = 0; i < bevelWidth; ++i) hline(bitmap, i, i, w - i, shade(i + top));
    for (int i = 0; i < bevelWidth; ++i) vline(bitmap, w - i, i, h - i, shade(2 * i + right));
    for (int i = 0; i < bevelWidth; ++i) hline(bitmap, i, h - i, w - i, shade(2 * i + bottom));
}

void TitleButton::hitTest() {
    const int mouseX = input.mouseX(), mouseY = input.mouseY();
    pressed = input.mouseHeld() && x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
}

void TitleButton::draw(BITMAP* bitmap) const {
    const int w2 = width / 2, h2 = height / 2;
    draw_sprite(bitmap, pressed ? pressedPicture : normalPicture, x, y);
    int shadow = pressed ? makecol(0, 0, 0) : makecol(80, 50, 10);
    int front = pressed ? makecol(180, 150, 110) : makecol(210, 180, 140);
    textprintf_centre_ex(bitmap, font, x + w2 + 2, y + h2 - 2, shadow, -1, "%s", label.c_str());
    textprintf_centre_ex(bitmap, font, x + w2, y + h2 - 4, front, -1, "%s", label.c_str());
}

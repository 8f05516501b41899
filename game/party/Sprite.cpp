/*
 * Cuts one frame at a time out of a sprite sheet into a small bitmap and draws that. Changes of
 * column or row go through cutFrame, which refreshes the bitmap, so code that sets those fields
 * directly would still see the old picture. The tick of the last change paces the animation.
 */
#include "game/party/Sprite.h"

#include <cstdlib>

#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"

Sprite::~Sprite() {
    destroyBitmapIfAny(sheet);
    destroyBitmapIfAny(frame);
}

void Sprite::load(const char* path, int frameWidth, int frameHeight, int delay) {
    column = 0;
    row = 0;
    this->frameWidth = frameWidth;
    this->frameHeight = frameHeight;
    this->delay = delay;
    destroyBitmapIfAny(sheet);
    destroyBitmapIfAny(frame);
    sheet = loadBitmapOrDie(path, nullptr);
    frame = createBitmapOrDie(frameWidth, frameHeight);
    cutFrame();
}

// Each coordinate is taken only when it lies on the sheet.
void Sprite::setFrame(int column, int row) {
    if (sheet) {
        if (column >= 0 && column * frameWidth < sheet->w) this->column = column;
        if (row >= 0 && row * frameHeight < sheet->h) this->row = row;
    }
    cutFrame();
    // Restarts the delay, so the new frame gets its full time before animate moves on.
    lastStep = tickCounter;
}

// Walkers keep their animation phase while their direction stays the same.
void Sprite::face(int column, int row) {
    if (row == this->row) return;
    setFrame(column, row);
}

bool Sprite::animate(int first, int last) {
    // With a delay of 5 the frame changes on the sixth tick.
    if (std::abs(tickCounter - lastStep) <= delay) return false;
    const int next = column + 1;
    // A column outside the range counts as a wrap as well: at column 0 with first 3, next is 1, so
    // the sprite jumps to column 3.
    const bool wrapped = next < first || next > last;
    column = wrapped ? first : next;
    cutFrame();
    lastStep = tickCounter;
    return wrapped;
}

void Sprite::draw(BITMAP* dest) const { drawAt(dest, x, y); }

void Sprite::drawAt(BITMAP* dest, int x, int y) const {
    if (!frame || !dest) return;
    if (x < 0 || x > 640 || y < 0 || y > 480) return;
    draw_sprite(dest, frame, x, y);
}

// Sheet pixels in the mask colour stay transparent in the frame.
void Sprite::cutFrame() {
    if (!frame) return;
    // The masked copy leaves the pixels under mask colour untouched, so the previous frame would
    // show through without this wipe.
    rectfill(frame, 0, 0, frame->w - 1, frame->h - 1, colour::magenta);
    if (sheet)
        masked_blit(sheet, frame, column * frameWidth, row * frameHeight, 0, 0, frame->w, frame->h);
}

/*
 * Animates a row of separately owned letters against the shared tick counter. init appends the
 * letters, update steps those whose interval has passed, and draw renders each glyph into its
 * small cell and stretches that onto the target. startFade only sets a flag, which turns the later
 * steps from growing to shrinking until isAlive reports false.
 */
#include "game/shell/FloatingText.h"

#include <cmath>
#include <cstdlib>

#include "game/shell/Bitmaps.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"

namespace {

// A colour dimmed by the letter's brightness. A fading letter's brightness can
// go below zero (it has no lower limit); the components are kept in 0..255 so
// that such a letter draws black instead of a shifted-in garbage colour.
int dimmed(int colour, float brightness) {
    auto component = [brightness](int value) {
        int scaled = static_cast<int>(value * brightness);
        return scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled);
    };
    return makecol(component(redOf(colour)), component(greenOf(colour)),
                   component(blueOf(colour)));
}

void stepLetter(Letter& letter, bool fading, int stepInterval, int cellSize) {
    letter.lastTick = tickCounter;
    // The first step replaces the letter's starting delay with the common step interval.
    letter.interval = stepInterval;
    if (fading) {
        letter.size -= 0.5f;
        letter.brightness -= 0.02f;
        return;
    }
    letter.brightness += 0.02f;
    if (letter.brightness > 1.0f) letter.brightness = 1.0f;
    // With a cell size of 8 the 14th step takes the size from 7.8 to 8.4, where growth stops; draw
    // rounds that down to 8 rows. Fading from there takes 17 steps to pass below zero.
    if (letter.size < cellSize) letter.size += 0.6f;
}

// The letter in the rim's colour at each of the eight neighbouring places,
// stretched as the letter itself is.
void drawOutline(BITMAP* bitmap, const Letter& letter, int colour, int height) {
    // Magenta is the mask colour, which stretch_sprite leaves out, so only the glyph's pixels are
    // laid down. The glyph is drawn at both the letter's and the shadow's offset, so that the rim
    // goes round the two together. This overwrites the cell, so it must come before draw fills it
    // with the letter.
    clear_to_color(letter.cell, colour::magenta);
    textprintf_ex(letter.cell, font, 0, 0, colour, -1, "%c", letter.character);
    textprintf_ex(letter.cell, font, 1, 1, colour, -1, "%c", letter.character);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                stretch_sprite(bitmap, letter.cell, letter.x + dx, letter.y - height + dy, 8, height);
}

}  // namespace

// The row owns its letters and their cells, which is why copying is deleted: two rows would free
// the same ones.
FloatingText::~FloatingText() {
    for (Letter* letter : letters) {
        destroyBitmapIfAny(letter->cell);
        delete letter;
    }
}

void FloatingText::init(int x, int y, const char* text, int textColour, int secondColour,
                        int stepInterval) {
    this->textColour = textColour;
    this->secondColour = secondColour;
    this->stepInterval = stepInterval;
    cellSize = 8;
    for (int i = 0; text[i] != '\0'; ++i) {
        Letter* letter = new Letter;
        letter->cell = createBitmapOrDie(8, 8);
        clear_to_color(letter->cell, colour::magenta);
        letter->character = text[i];
        letter->x = x + 8 * i;
        letter->y = y;
        letter->lastTick = tickCounter;
        // Each letter starts five ticks after the one before it.
        letter->interval = 5 * i;
        letters.push_back(letter);
    }
}

void FloatingText::update() {
    for (Letter* letter : letters) {
        // The difference must exceed the interval: the third letter, with a delay of 10, first
        // steps 11 ticks after init, and a step interval of 3 means a step every 4 ticks.
        if (std::abs(tickCounter - letter->lastTick) > letter->interval)
            stepLetter(*letter, fading, stepInterval, cellSize);
    }
}

void FloatingText::draw(BITMAP* bitmap) {
    for (Letter* letter : letters) {
        int shadow = dimmed(secondColour, letter->brightness);
        int front = dimmed(textColour, letter->brightness);
        int height = static_cast<int>(std::floor(letter->size));
        if (outlineColour >= 0 && height > 0)
            drawOutline(bitmap, *letter, dimmed(outlineColour, letter->brightness), height);
        clear_to_color(letter->cell, colour::magenta);
        textprintf_ex(letter->cell, font, 1, 1, shadow, -1, "%c", letter->character);
        textprintf_ex(letter->cell, font, 0, 0, front, -1, "%c", letter->character);
        // Taking the height from the baseline keeps the foot of the letter still while its top
        // rises or sinks.
        if (height > 0)
            stretch_sprite(bitmap, letter->cell, letter->x, letter->y - height, 8, height);
        if (secondColour != colour::black) {
            set_trans_blender(0, 0, 0, underlineAlpha);
            drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
            for (int k = 0; k < 8; ++k) {
                putpixel(bitmap, letter->x + k + 1, letter->y + 3, shadow);
                putpixel(bitmap, letter->x + k, letter->y + 2, shadow);
            }
            // The drawing mode is global in Allegro, so it is set back or later drawing would be
            // blended too.
            drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
        }
    }
}

void FloatingText::startFade() { fading = true; }

// A letter still waiting to start has size 0 and counts as alive; only a fade takes the size below
// zero. An empty text is never alive.
bool FloatingText::isAlive() const { return !letters.empty() && letters.front()->size >= 0.0f; }

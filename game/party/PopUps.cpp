/*
 * Runs two independent text slots over a combatant, where a null pointer marks an empty slot. A
 * shown text is stamped with the current tick; the per-tick update then ages it, starts its fade
 * and frees it.
 */
#include "game/party/PopUps.h"

#include <cstdlib>

#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Ticks.h"

PopUps::~PopUps() { clear(); }

void PopUps::show(int slot, const char* text, int colour, int duration, int x, int y) {
    if (slot < 0 || slot > 1) return;
    // A text still showing is dropped at once, without its fade.
    delete this->text[slot];
    this->text[slot] = new FloatingText;
    this->text[slot]->init(x, y, text ? text : "", colour, colour::black, 0);
    startTick[slot] = tickCounter;
    this->duration[slot] = duration;
}

void PopUps::update() {
    for (int slot = 0; slot < 2; ++slot) {
        FloatingText* shown = text[slot];
        if (!shown) continue;
        shown->update();
        // The test is strict: a duration of 100 is passed on the 101st tick.
        if (std::abs(tickCounter - startTick[slot]) > duration[slot]) {
            shown->startFade();
            startTick[slot] = 0;
        }
        if (!shown->isAlive()) {
            delete shown;
            text[slot] = nullptr;
        }
    }
}

void PopUps::draw(BITMAP* bitmap) const {
    for (FloatingText* shown : text)
        if (shown) shown->draw(bitmap);
}

void PopUps::clear() {
    for (int slot = 0; slot < 2; ++slot) {
        delete text[slot];
        text[slot] = nullptr;
        startTick[slot] = 0;
        duration[slot] = 0;
    }
}

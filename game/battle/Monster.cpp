#include "game/battle/Monster.h"

#include <cstdlib>

#include "game/battle/TimeBar.h"
#include "game/data/MonsterType.h"
#include "game/data/StatBlock.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Ticks.h"

Monster::Monster(const MonsterType& type) : id(type.id), behaviour(type.behaviour) {
    stats = new StatBlock(type.stats ? *type.stats : StatBlock());
    stats->timeBar = static_cast<float>(rand() % 80);
    if (type.image) {
        image = createBitmapOrDie(type.image->w, type.image->h);
        blit(type.image, image, 0, 0, 0, 0, type.image->w, type.image->h);
    } else {
        // A type without a picture still needs something to draw and to size
        // its bar by: an empty (all mask colour) square.
        image = createBitmapOrDie(32, 32);
        clear_to_color(image, bitmap_mask_color(image));
    }
}

Monster::~Monster() {
    destroyBitmapIfAny(image);
    delete stats;
}

bool Monster::isReady() const { return stats->timeBar >= 100.0f; }

bool Monster::isBeaten() const { return stats->hp < 1; }

void Monster::tickUpdate(int barSteps) {
    StatBlock& s = *stats;
    if (s.barBonus < 0.1f) s.barBonus = 0.1f;
    if (isBeaten() && std::abs(tickCounter - fadeTick) > 1) {
        alpha -= 6;
        if (alpha < 0) alpha = 0;
        fadeTick = tickCounter;
    }
    effects.update();
    if (s.hp > 0) stepTimeBar(s, barSteps);
}

// Monster pop-ups stand over the bar: the action word above it, numbers below
// the picture.
void Monster::showPopUp(int slot, const char* text, int colour, int duration) {
    int x = barX + image->w / 2;
    int y = barY - 10 + slot * (image->h + 16);
    effects.show(slot, text, colour, duration, x, y);
}

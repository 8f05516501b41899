/*
 * Builds a party member around a StatBlock that it creates in the constructor and deletes in the
 * destructor. The initialise methods overwrite that block in place and the accessors read it.
 * Pop-ups take their position from the sprite, so the sprite must be placed before showPopUp is
 * called.
 */
#include "game/party/Character.h"

#include "common/SaturatingSum.h"
#include "game/shell/Game.h"

Character::Character() : stats(new StatBlock) {
    // Adds ten times the level squared, 90 at level 3; initialise puts its own threshold in its
    // place.
    stats->xpNext += stats->level * stats->level * 10;
}

Character::~Character() { delete stats; }

void Character::initialise(const char* spriteFile, const char* name, int hp, int maxHp, int mp,
                           int maxMp, int str, int def, int mdef, int luck, int clutch,
                           int speedPercent, int level, int xp, int xpNext) {
    initialiseWithoutSheet(spriteFile, name, hp, maxHp, mp, maxMp, str, def, mdef, luck, clutch,
                           speedPercent, level, xp, xpNext);
    // The sheet comes from the stored path, so a saved game names exactly the
    // sheet that was loaded.
    sprite.load(stats->spriteFile, 24, 32, 10);
}

void Character::initialiseWithoutSheet(const char* spriteFile, const char* name, int hp, int maxHp,
                                       int mp, int maxMp, int str, int def, int /*mdef*/, int luck,
                                       int clutch, int speedPercent, int level, int xp, int xpNext) {
    stats->setSpriteFile(spriteFile);
    stats->hp = hp;
    stats->mp = mp;
    stats->maxHp = maxHp;
    stats->maxMp = maxMp;
    stats->setName(name);
    stats->str = str;
    stats->def = def;
    stats->luck = luck;
    stats->clutch = clutch;
    stats->level = level;
    stats->xp = xp;
    stats->xpNext = xpNext;
    stats->speed = static_cast<float>(speedPercent * 0.01);
}

int Character::level() const { return stats->level; }

int Character::xp() const { return stats->xp; }

int Character::xpNext() const { return stats->xpNext; }

// Reaching xpNext here raises no level; that takes a call to levelUp().
void Character::addXp(int amount) { stats->xp = saturatingSum(stats->xp, amount); }

bool Character::isDown() {
    if (stats->hp > 0) return false;
    stats->hp = 0;
    return true;
}

// Leaves timeBar, guard and battleCounter as they are; endTurn() zeroes the first two.
void Character::clearBattleStates() {
    stats->hasteFlag = 0;
    stats->slowFlag = 0;
    stats->barBonus = 0.0f;
}

void Character::draw(BITMAP* bitmap) {
    sprite.draw(bitmap);
    if (game.state == InBattle) effects.draw(bitmap);
}

// Pop-ups stand over the sprite: slot 1 one sprite height (plus a gap) below slot 0.
void Character::showPopUp(int slot, const char* text, int colour, int duration) {
    const int x = sprite.x;
    // With a frame height of 32, slot 1 stands 42 pixels below slot 0.
    const int y = sprite.y + slot * (sprite.getFrameHeight() + 10);
    effects.show(slot, text, colour, duration, x, y);
}

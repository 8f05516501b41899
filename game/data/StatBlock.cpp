/*
 * Resets, fills and adds statistics records. Both texts go through copyCut, which keeps them ended
 * and within their arrays; whole numbers are added through saturatingSum, the floating-point ones
 * directly.
 */
#include "game/data/StatBlock.h"

#include <cstring>

#include "common/SaturatingSum.h"

namespace {

void copyCut(char* field, size_t capacity, const char* text) {
    if (!text) text = "";
    // One byte is kept for the end mark: the 15 bytes of name take 14 letters of a longer text.
    const size_t length = strnlen(text, capacity - 1);
    // memmove, unlike memcpy, allows the text to lie inside the field itself.
    memmove(field, text, length);
    field[length] = '\0';
}

}  // namespace

// Level goes back to 1 and clutch to 20, not to 0.
void StatBlock::reset() { *this = StatBlock(); }

void StatBlock::setName(const char* text) { copyCut(name, sizeof name, text); }

void StatBlock::setSpriteFile(const char* text) { copyCut(spriteFile, sizeof spriteFile, text); }

double StatBlock::healthRatio() const {
    // Avoids dividing by zero. The ratio is not clamped, so hp above maxHp gives more than 1.
    if (maxHp <= 0) return 0.0;
    return static_cast<double>(hp) / maxHp;
}

StatBlock StatBlock::operator+(const StatBlock& other) const {
    StatBlock sum = *this;
    sum += other;
    return sum;
}

StatBlock StatBlock::operator+=(const StatBlock& other) {
    guard = saturatingSum(guard, other.guard);
    price = saturatingSum(price, other.price);
    xp = saturatingSum(xp, other.xp);
    xpNext = saturatingSum(xpNext, other.xpNext);
    maxHp = saturatingSum(maxHp, other.maxHp);
    maxMp = saturatingSum(maxMp, other.maxMp);
    level = saturatingSum(level, other.level);
    hp = saturatingSum(hp, other.hp);
    mp = saturatingSum(mp, other.mp);
    barTick = saturatingSum(barTick, other.barTick);
    barBonus += other.barBonus;
    timeBar += other.timeBar;
    battleCounter = saturatingSum(battleCounter, other.battleCounter);
    str = saturatingSum(str, other.str);
    def = saturatingSum(def, other.def);
    mdef = saturatingSum(mdef, other.mdef);
    luck = saturatingSum(luck, other.luck);
    speed += other.speed;
    hitTick = saturatingSum(hitTick, other.hitTick);
    return *this;
}

#pragma once

#include <allegro.h>

class FloatingText;

// The two pop-up slots over a combatant: slot 0 for the action word, slot 1
// for numbers, "Block!", "Swoon!" and "Level up!".
struct PopUps {
    FloatingText* text[2] = {nullptr, nullptr};
    int startTick[2] = {0, 0};
    int duration[2] = {0, 0};

    PopUps() = default;
    PopUps(const PopUps&) = delete;
    PopUps& operator=(const PopUps&) = delete;
    ~PopUps();

    // Replaces the slot's text with a new one at (x, y), black shadow, no underline.
    void show(int slot, const char* text, int colour, int duration, int x, int y);
    // Per tick: update, start the fade once the duration has passed, free when gone.
    void update();
    void draw(BITMAP* bitmap) const;
    void clear();
};

#pragma once

#include <allegro.h>

#include <vector>

// One letter of a floating text: it grows in, brightens, and later shrinks
// and darkens away, standing on its baseline.
struct Letter {
    BITMAP* cell = nullptr;  // 8 x 8, owned
    char character = 0;
    float brightness = 0.0f;
    int x = 0;
    int y = 0;  // baseline
    float size = 0.0f;
    int lastTick = 0;
    int interval = 0;
};

// A row of letters that grow in one after another (area titles, battle
// banners and pop-ups, the title description).
class FloatingText {
public:
    std::vector<Letter*> letters;
    int textColour = 0;
    int secondColour = 0;  // shadow and underline; black means no underline
    int stepInterval = 0;
    int cellSize = 8;
    int underlineAlpha = 255;
    // A dark rim around every letter, so that a title reads on snow as on
    // dark ground; negative: none.
    int outlineColour = -1;
    bool fading = false;

    FloatingText() = default;
    ~FloatingText();
    FloatingText(const FloatingText&) = delete;
    FloatingText& operator=(const FloatingText&) = delete;

    void init(int x, int y, const char* text, int textColour, int secondColour, int stepInterval);
    void update();
    void draw(BITMAP* bitmap);
    void startFade();
    bool isAlive() const;
};

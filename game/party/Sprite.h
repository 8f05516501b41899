#pragma once

#include <allegro.h>

// A picture cut from a sprite sheet: rows choose a direction or state, columns
// the animation frame. The current frame is kept in an image of its own so
// that drawing is one masked blit.
class Sprite {
public:
    int x = 0, y = 0;
    BITMAP* sheet = nullptr;  // owned
    BITMAP* frame = nullptr;  // owned
    int frameWidth = 0, frameHeight = 0;
    int column = 0;
    int row = 0;
    int lastStep = 0;
    int delay = 0;

    Sprite() = default;
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void load(const char* path, int frameWidth, int frameHeight, int delay);
    void setFrame(int column, int row);
    void face(int column, int row);
    // Steps through columns first..last; true when the animation wrapped.
    bool animate(int first, int last);
    void draw(BITMAP* dest) const;
    void drawAt(BITMAP* dest, int x, int y) const;
    int getFrameHeight() const { return frameHeight; }

private:
    void cutFrame();
};

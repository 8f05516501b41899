#pragma once

#include <allegro.h>

#include <string>

// One bevelled mouse button of the title menu (New, Load, Quit).
struct TitleButton {
    bool pressed = false;  // result of the last hit test
    int x = 0, y = 0;      // top-left corner on the screen
    int width = 0, height = 0;
    int red = 0, green = 0, blue = 0;  // base colour
    std::string label;
    BITMAP* normalPicture = nullptr;   // raised, owned
    BITMAP* pressedPicture = nullptr;  // sunken, owned

    TitleButton() = default;
    ~TitleButton();
    TitleButton(const TitleButton&) = delete;
    TitleButton& operator=(const TitleButton&) = delete;

    void init(int x, int y, int width, int height, int colour, const char* label);
    // Pressed while the left mouse button is held strictly inside the rectangle.
    void hitTest();
    void draw(BITMAP* bitmap) const;

    // The base colour lightened (positive) or darkened (negative) by the offset.
    int shade(int offset) const;

private:
    void paintBevel(BITMAP* bitmap, int fill, int top, int right, int bottom) const;
};

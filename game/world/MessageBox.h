#pragma once

#include <allegro.h>

#include <string>

#include "game/shell/ActionPresses.h"

// The game's text window: a translucent rectangle that grows out of a point,
// shows a wrapped, paged text with an optional title, and shrinks back.
class MessageBox {
public:
    int left = 0, top = 0;
    int width = 0, height = 0;
    int targetLeft = 0, targetTop = 0, targetWidth = 0, targetHeight = 0;
    int animTick = 0;
    int keyTick = 0;
    int keyDelay = 0;
    std::string text;
    std::string title;
    bool hasTitle = false;
    std::string remainder;
    int centred = 0;
    int frameColour;
    int arrowGlow = 0;
    int glowTick = 0;
    bool glowRising = false;
    bool hasMore = false;
    bool locked = false;
    bool active = true;
    // Enter or Down pressed while the box opens or lays out a page is kept
    // and turns the page once the box can show the next.
    ActionPresses presses;

    MessageBox();

    void setText(const char* text);
    void setTitledText(const char* title, const char* text);
    void setPosition(int x, int y);
    void open();
    void openSized(int w, int h);
    void close();
    void snap();
    void setCentred(int flag);
    void setLocked(bool flag);
    void setFrameColour(int colour);
    void freeze();
    void unfreeze();
    bool isClosed() const;
    void update();
    void draw(BITMAP* bitmap);

private:
    // Open or still moving, and not frozen.
    bool isShown() const;
    void checkKeys();
    // Draws the page and finds where it ends (hasMore, remainder).
    void layOutPage(BITMAP* bitmap);
    void drawLine(BITMAP* bitmap, const std::string& line, int offset);
    void drawMoreArrow(BITMAP* bitmap) const;
};

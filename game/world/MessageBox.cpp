#include "game/world/MessageBox.h"

#include <algorithm>
#include <cstdlib>

#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

namespace {

// A page holds lines at offsets 15, 25, ... 75: seven lines.
constexpr int firstLineOffset = 15;
constexpr int lineStep = 10;
constexpr int pageEndOffset = 80;
constexpr int openingKeyDelay = 50;
constexpr int pageTurnKeyDelay = 25;

int ticksSince(int tick) { return std::abs(tickCounter - tick); }

// One step of at most `step` toward the target, landing on it when close.
int stepToward(int value, int target, int step) {
    if (std::abs(target - value) <= step) return target;
    return value < target ? value + step : value - step;
}

// A line break in the text is the two characters backslash and n, not a newline character; the
// length test keeps a backslash at the very end from counting as one.
bool isLineBreakAt(const std::string& text, size_t i) {
    return i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'n';
}

bool holdsLineBreak(const std::string& text) { return text.find("\\n") != std::string::npos; }

}  // namespace

MessageBox::MessageBox() : frameColour(colour::darkBlue) {}

void MessageBox::setText(const char* newText) {
    text = newText ? newText : "";
    title.clear();
    hasTitle = false;
    remainder.clear();
}

void MessageBox::setTitledText(const char* newTitle, const char* newText) {
    setText(newText);
    title = newTitle ? newTitle : "";
    hasTitle = true;
}

void MessageBox::setPosition(int x, int y) {
    // The limits suit the default 200 x 100 box: a centre of at least 100, 50 keeps its left and
    // top edges at 0 or more. On a screen too small for both limits the upper one wins, being
    // applied last.
    x = std::max(x, 100);
    x = std::min(x, screenWidth() - 150);
    y = std::max(y, 50);
    y = std::min(y, screenHeight() - 100);
    left = x;
    top = y;
}

void MessageBox::open() { openSized(200, 100); }

void MessageBox::openSized(int w, int h) {
    targetWidth = w;
    targetHeight = h;
    targetLeft = left - w / 2;
    targetTop = top - h / 2;
    keyDelay = openingKeyDelay;
    keyTick = tickCounter;
    // The press that opened the box (a talk, a chest) was the map's.
    presses.forget();
}

void MessageBox::close() {
    // Shrinks toward the middle of the box, so the target size has to be used before it is zeroed
    // below.
    targetLeft = left + targetWidth / 2;
    targetTop = top + targetHeight / 2;
    targetWidth = 0;
    targetHeight = 0;
    remainder.clear();
}

void MessageBox::snap() {
    left = targetLeft;
    top = targetTop;
    width = targetWidth;
    height = targetHeight;
}

void MessageBox::setCentred(int flag) { centred = flag; }
void MessageBox::setLocked(bool flag) { locked = flag; }
void MessageBox::setFrameColour(int newColour) { frameColour = newColour; }
void MessageBox::freeze() { active = false; }
void MessageBox::unfreeze() { active = true; }

// Both widths count: a box just opened still has width 0, and a closing one has target 0 but stays
// unclosed until it has shrunk away.
bool MessageBox::isClosed() const { return targetWidth <= 0 && width <= 0; }

bool MessageBox::isShown() const { return (targetWidth > 0 || width > 0) && active; }

void MessageBox::update() {
    if (!isShown()) return;
    presses.poll();
    // A scene's locked box turns its pages itself: presses made under it are not the player's answer to it.
    if (locked) presses.forget();
    // Where the page ends is the logic's to know, whatever frames are drawn
    // (a replay on another machine draws others).
    if (targetWidth > 0 && !text.empty()) layOutPage(nullptr);
    if (targetWidth > 0 && !locked) checkKeys();
    if (ticksSince(animTick) > 1) {
        animTick = tickCounter;
        left = stepToward(left, targetLeft, 8);
        top = stepToward(top, targetTop, 4);
        width = stepToward(width, targetWidth, 16);
        height = stepToward(height, targetHeight, 8);
    }
    if (ticksSince(glowTick) > 0) {
        glowTick = tickCounter;
        arrowGlow += glowRising ? 5 : -5;
        if (arrowGlow <= 5) glowRising = true;
        if (arrowGlow >= 250) glowRising = false;
    }
}

void MessageBox::checkKeys() {
    if (ticksSince(keyTick) <= keyDelay) return;
    keyDelay = 0;
    keyTick = tickCounter;
    const bool confirm = presses.take(Action::Confirm);
    const bool down = presses.take(Action::Down);
    if (!confirm && !down) return;
    keyDelay = pageTurnKeyDelay;
    if (hasMore) {
        text = remainder;
        remainder.clear();
        hasMore = false;  // the next tick lays the new page out
    } else {
        close();
    }
}

void MessageBox::draw(BITMAP* bitmap) {
    if (!isShown()) return;
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, 128);
    rectfill(bitmap, left, top, left + width, top + height, frameColour);
    solid_mode();
    rect(bitmap, left + 1, top + 1, left + width + 1, top + height + 1, colour::black);
    rect(bitmap, left, top, left + width, top + height, colour::white);
    // A box against the screen's left edge has its corner at 0 and still
    // shows its text.
    if (text.empty() || targetLeft < 0 || left != targetLeft) return;
    layOutPage(bitmap);
    if (hasMore) drawMoreArrow(bitmap);
}

// Splits the text into this page's lines and the rest, and draws the lines
// when given a bitmap.
void MessageBox::layOutPage(BITMAP* bitmap) {
    if (hasTitle && bitmap) {
        textprintf_ex(bitmap, font, left + 6, top + 6, colour::black, -1, "%s", title.c_str());
        textprintf_ex(bitmap, font, left + 5, top + 5, colour::yellow, -1, "%s", title.c_str());
    }
    const int available = targetWidth - 10;
    const int charsPerLine = available / 8 - 1;
    int offset = firstLineOffset;
    std::string rest = text;
    for (;;) {
        if (static_cast<int>(rest.size()) * 8 <= available && !holdsLineBreak(rest)) break;
        if (offset >= pageEndOffset) {
            remainder = rest;
            hasMore = true;
            return;
        }
        size_t breakAt = 0;
        size_t skip = 0;
        for (int i = 0; i < charsPerLine && skip == 0; ++i) {
            if (isLineBreakAt(rest, i)) {
                breakAt = i;
                skip = 2;
            }
        }
        for (int i = std::min(charsPerLine, static_cast<int>(rest.size()) - 1); i >= 1 && skip == 0; --i) {
            if (rest[i] == ' ') {
                breakAt = i;
                skip = 1;
            }
        }
        if (skip == 0) break;  // nothing to break at: the rest stays one long line
        drawLine(bitmap, rest.substr(0, breakAt), offset);
        offset += lineStep;
        rest = rest.substr(breakAt + skip);
    }
    if (offset >= pageEndOffset) {
        remainder = rest;
        hasMore = true;
        return;
    }
    hasMore = false;
    drawLine(bitmap, rest, offset);
}

void MessageBox::drawLine(BITMAP* bitmap, const std::string& line, int offset) {
    if (!bitmap) return;
    if (centred) {
        const int x = left + width / 2;
        const int y = top + height / 2 + offset - 30;
        textprintf_centre_ex(bitmap, font, x + 1, y + 1, colour::black, -1, "%s", line.c_str());
        textprintf_centre_ex(bitmap, font, x, y, colour::white, -1, "%s", line.c_str());
        return;
    }
    textprintf_ex(bitmap, font, left + 6, top + offset + 6, colour::black, -1, "%s", line.c_str());
    textprintf_ex(bitmap, font, left + 5, top + offset + 5, colour::white, -1, "%s", line.c_str());
}

void MessageBox::drawMoreArrow(BITMAP* bitmap) const {
    const int r = left + width;
    const int b = top + height;
    triangle(bitmap, r - 14, b - 9, r - 9, b - 4, r - 4, b - 9, colour::black);
    // The glow dips below 5 once, on its very first step.
    const int glow = std::clamp(arrowGlow, 0, 255);
    triangle(bitmap, r - 15, b - 10, r - 10, b - 5, r - 5, b - 10, pack(0, glow, 0));
}

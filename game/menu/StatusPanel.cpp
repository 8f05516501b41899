/*
 * Draws the status panel in the lower middle of the screen: a translucent box with the item tabs
 * standing on it, then the shown member's statistics, sprite, experience and the party's gold.
 * drawStatusPanel works out the box's origin and hands the same x and y to the other draw methods,
 * so their offsets are relative to it. The statistics come from Character's effectiveStats or, for
 * a selected item, previewStats. Later layers paint over earlier ones, so the order of the calls
 * matters.
 */
#include <cmath>
#include <cstdio>

#include "game/data/Item.h"
#include "game/menu/GameMenu.h"
#include "game/menu/MenuText.h"
#include "game/party/Character.h"
#include "game/data/ItemKind.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"

namespace {

const int boxStrength = 164;
const int tabStrength = 100;

// SPEED is shown as a whole percentage, rounded as the saved game stores it
// (0.53 is held as 0.52999..., which truncation would show as 52).
int speedPercent(const StatBlock& s) { return static_cast<int>(std::lround(s.speed * 100.0)); }

// A statistic by its item-table column: the column the comparison colours use.
int statByColumn(const StatBlock& s, int column) {
    switch (column) {
        case 1: return s.maxHp;
        case 3: return s.maxMp;
        case 4: return s.str;
        case 5: return s.def;
        case 7: return s.mdef;
        case 8: return s.luck;
        case 9:
        case 10: return s.clutch;
        case 11: return speedPercent(s);
        // An unknown column gives 0 on both sides of a comparison, so its value stays white.
        default: return 0;
    }
}

// d is the line's distance in pixels below the panel's y; column is what statByColumn takes, not
// the line's index.
struct StatLine {
    const char* label;
    int d;
    int column;
};

const StatLine statLines[8] = {{"HP:", 55, 1},     {"MP:", 65, 3},     {"STR:", 75, 4},
                               {"DEF:", 85, 5},    {"MDEF:", 95, 7},   {"LUCK:", 105, 8},
                               {"SPEED:", 115, 11}, {"CLUTCH:", 125, 9}};

std::string statValueText(const StatBlock& s, int line) {
    char text[32];
    switch (line) {
        case 0: snprintf(text, sizeof text, "%d/%d", s.hp, s.maxHp); break;
        case 1: snprintf(text, sizeof text, "%d/%d", s.mp, s.maxMp); break;
        case 2: snprintf(text, sizeof text, "%d", s.str); break;
        case 3: snprintf(text, sizeof text, "%d", s.def); break;
        case 4: snprintf(text, sizeof text, "%d", 0); break;  // MDEF always shows 0
        case 5: snprintf(text, sizeof text, "%d", s.luck); break;
        case 6: snprintf(text, sizeof text, "%d", speedPercent(s)); break;
        default: snprintf(text, sizeof text, "%d", s.clutch); break;
    }
    return text;
}

bool isEquipment(const Item* item) { return item && item->kind >= Weapon && item->kind <= Accessory; }

// Uses the blender set last, so set_trans_blender must come first. Going back to solid mode keeps
// later lines and shapes opaque.
void translucentFill(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, x1, y1, x2, y2, colour);
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

void drawNumberRight(BITMAP* bitmap, int value, int x, int y) {
    drawShadowTextRight(bitmap, std::to_string(value).c_str(), colour::white, x, y);
}

}  // namespace

void GameMenu::drawStatusPanel(BITMAP* bitmap) {
    // Half the width of 260 to the left of the middle centres the box. On a 640 by 480 screen x is
    // 190 and y 320, and the box runs from 298 down to 460.
    const int x = screenWidth() / 2 - 130;
    const int y = screenHeight() / 2 + 80;
    set_trans_blender(0, 0, 0, boxStrength);
    // isDown() also raises negative hp to 0, before the figures are read.
    bool down = shownCharacter && shownCharacter->isDown();
    translucentFill(bitmap, x, y - 22, x + 260, y + 140, down ? colour::darkRed : colour::darkBlue);
    // A second layer over the first at the same strength. drawTabs sets another blender, so both
    // fills come before it.
    if (mode == ChooseUser) translucentFill(bitmap, x, y - 22, x + 260, y + 140, colour::darkGreen);
    drawTabs(bitmap, x, y);
    rect(bitmap, x + 1, y - 21, x + 261, y - 9, colour::black);
    rect(bitmap, x, y - 22, x + 260, y - 10, colour::white);
    rect(bitmap, x + 1, y - 21, x + 261, y + 141, colour::black);
    rect(bitmap, x, y - 22, x + 260, y + 140, colour::white);
    const int w2 = screenWidth() / 2;
    textprintf_centre_ex(bitmap, font, w2 + 1, 21, colour::black, -1, "Frostmoot '06!");
    textprintf_centre_ex(bitmap, font, w2, 20, colour::green, -1, "Frostmoot '06!");
    textprintf_centre_ex(bitmap, font, w2 + 1, 31, colour::black, -1, " Ambergate");
    textprintf_centre_ex(bitmap, font, w2, 30, colour::red, -1, " Ambergate");
    // The methods below use shownCharacter unchecked; with nobody shown only the box, tabs and
    // titles appear.
    if (!shownCharacter) return;
    drawStatistics(bitmap, x, y);
    drawMemberSummary(bitmap, x, y);
    drawArrows(bitmap, x, y);
}

void GameMenu::drawTabs(BITMAP* bitmap, int x, int y) const {
    const bool moving = mode == TabsClosing || mode == TabsOpening;
    for (int i = 0; i < visibleTabs; ++i) {
        const ItemTab& tab = tabs[i];
        const int left = x + 52 * i;
        set_trans_blender(0, 0, 0, tabStrength);
        translucentFill(bitmap, left, y - 22 - tab.height, left + 52, y - 22, colour::darkBlue);
        rect(bitmap, left + 1, y - 21 - tab.height, left + 53, y - 21, colour::black);
        rect(bitmap, left, y - 22 - tab.height, left + 52, y - 22, colour::white);
        if (mode != EquipList && !moving)
            drawShadowText(bitmap, std::to_string(i + 1).c_str(), colour::yellow, left + 40, y - 35);
        // A tab in motion is a bare plate; outside EquipList an empty one at rest still has its
        // number.
        if (!tab.item || moving) continue;
        if (tab.count > 0 && mode != EquipList)
            drawShadowText(bitmap, tab.countText.c_str(), colour::green, left + 2, y - 72);
        // Placed by the tab's targetHeight, not by its current height.
        tab.item->drawIcon(bitmap, left + 14, y - tab.targetHeight - 12);
    }
    // The slot names appear once the fifth tab has grown past 50 pixels, and take the place of the
    // tab numbers.
    if (mode == EquipList && tabs[4].height > 50) {
        const char* labels[5] = {"Wpn.", "Arm.", "Hlm.", "Shd.", "Acc."};
        for (int i = 0; i < 5; ++i) drawShadowText(bitmap, labels[i], colour::yellow, x + 4 + 52 * i, y - 35);
    }
}

void GameMenu::drawStatistics(BITMAP* bitmap, int x, int y) const {
    const StatBlock effective = shownCharacter->effectiveStats();
    const bool usable = selectedItem && selectedItem->canBeUsedBy(shownCharacter);
    // An open shop previews the item even for a member who cannot use it, but the colours need
    // usable gear: a consumable's preview stays white.
    const bool previewing = selectedItem && (usable || shop.isOpen());
    const StatBlock shown = previewing ? shownCharacter->previewStats(selectedItem) : effective;
    const bool compare = usable && isEquipment(selectedItem);
    textprintf_centre_ex(bitmap, font, x + 78, y + 11, colour::black, -1, "%s", shown.name);
    textprintf_centre_ex(bitmap, font, x + 77, y + 10, colour::green, -1, "%s", shown.name);
    for (int line = 0; line < 8; ++line) {
        const StatLine& stat = statLines[line];
        int valueColour = colour::white;
        if (compare) {
            int now = statByColumn(effective, stat.column);
            int then = statByColumn(shown, stat.column);
            // With STR 12 now and 15 in the preview, the 15 is drawn green; 9 would be red, and 12
            // stays white.
            if (then > now) valueColour = colour::green;
            if (then < now) valueColour = colour::red;
        }
        drawShadowText(bitmap, stat.label, colour::yellow, x + 5, y + stat.d);
        drawShadowTextRight(bitmap, statValueText(shown, line).c_str(), valueColour, x + 130, y + stat.d);
    }
}

void GameMenu::drawMemberSummary(BITMAP* bitmap, int x, int y) {
    // Moves the member's real sprite, not a copy, so it keeps this position after drawing;
    // showPopUp reads the same x and y.
    shownCharacter->sprite.x = x + 190;
    shownCharacter->sprite.y = y + 75;
    shownCharacter->draw(bitmap);
    drawShadowText(bitmap, "LEADER:", colour::yellow, x + 155, y - 5);
    if (party && shownCharacter == party->leader) circlefill(bitmap, x + 252, y - 3, 2, colour::green);
    drawShadowText(bitmap, "LEVEL:", colour::yellow, x + 155, y + 5);
    drawShadowText(bitmap, "XP:", colour::yellow, x + 155, y + 15);
    drawShadowText(bitmap, "NEXT:", colour::yellow, x + 155, y + 25);
    drawNumberRight(bitmap, shownCharacter->level(), x + 255, y + 5);
    drawNumberRight(bitmap, shownCharacter->xp(), x + 255, y + 15);
    drawNumberRight(bitmap, shownCharacter->xpNext(), x + 255, y + 25);
    drawShadowText(bitmap, "Gold (GP):", colour::yellow, x + 5, y - 20);
    drawNumberRight(bitmap, party ? party->gold : 0, x + 255, y - 20);
}

void GameMenu::drawArrows(BITMAP* bitmap, int x, int y) const {
    if (canGoRight) {
        // Drawn over a black copy one pixel right and down, 20 pixels clear of the box, whose
        // right edge is x + 260.
        triangle(bitmap, x + 281, y + 71, x + 281, y + 81, x + 286, y + 76, colour::black);
        triangle(bitmap, x + 280, y + 70, x + 280, y + 80, x + 285, y + 75, colour::green);
    }
    if (canGoLeft) {
        triangle(bitmap, x - 19, y + 71, x - 19, y + 81, x - 24, y + 76, colour::black);
        triangle(bitmap, x - 20, y + 70, x - 20, y + 80, x - 25, y + 75, colour::green);
    }
}

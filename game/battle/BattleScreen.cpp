// The battle screen: background, monsters, the party panels along the bottom,
// the command box over the active member's panel, and the reward box.
#include <string>
#include <vector>

#include "game/battle/Battle.h"
#include "game/battle/Monster.h"
#include "game/battle/ShadowText.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"

namespace {
// Panels stand edge to edge at this width, and the command box shares it.
const int panelWidth = 180;
const int panelTop = 350;
const int panelBottom = 470;
const int barLength = 165;

// The drawing mode is global in Allegro, so it goes back to solid at the end; otherwise later
// shapes would be blended as well. An alpha of 128 mixes colour and background about half and
// half.
void translucentRectfill(BITMAP* bitmap, int x1, int y1, int x2, int y2, int colour, int alpha) {
    set_trans_blender(0, 0, 0, alpha);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, x1, y1, x2, y2, colour);
    solid_mode();
}

// Haste wins when both flags are set.
int barColour(const StatBlock& stats) {
    if (stats.hasteFlag) return colour::red;
    if (stats.slowFlag) return colour::blue;
    return colour::yellow;
}

// A maximum of zero or less counts as low, which also keeps it out of the division. The cast keeps
// the fraction: 29 of 100 is low, 30 is not.
bool lowOnHealth(const StatBlock& stats) {
    return stats.maxHp <= 0 || static_cast<double>(stats.hp) / stats.maxHp < 0.3;
}
}  // namespace

void Battle::draw(BITMAP* bitmap) {
    draw_sprite(bitmap, background, 0, 0);
    for (size_t i = 0; i < monsters.size(); ++i) {
        int x = i < group.monsterX.size() ? group.monsterX[i] : 0;
        int y = i < group.monsterY.size() ? group.monsterY[i] : 0;
        Monster* monster = monsters[i];
        monster->draw(bitmap, x, y);
        if (phase == Target && monster == target) {
            rect(bitmap, x, y, x + monster->image->w, y + monster->image->h, colour::yellow);
        }
    }
    if (party) {
        int count = static_cast<int>(party->members.size());
        // Centres the row: three members on a screen 640 wide start at 320 - 270 = 50, with panels
        // at 50, 230 and 410.
        int firstLeft = screenWidth() / 2 - (count * panelWidth) / 2;
        for (int i = 0; i < count; ++i) drawPanel(bitmap, party->members[i], firstLeft + panelWidth * i);
    }
    // Comes after all the panels, since neighbours share an edge column and the next panel would
    // paint over the frame's right side.
    drawItemTakerMarker(bitmap);
    if (phase == Victory) drawRewardBox(bitmap);
    if (tutorialAlpha > 0) drawTutorial(bitmap);
}

// Whoever would take the item has a yellow frame at every step of choosing
// it: the active member while the item is picked, then the member chosen.
void Battle::drawItemTakerMarker(BITMAP* bitmap) {
    const Character* taker = phase == UserChoice ? itemUser : (phase == ItemChoice ? activeMember : nullptr);
    if (!taker || !party) return;
    int count = static_cast<int>(party->members.size());
    // Must stay the same layout as in draw, or the frame misses its panel.
    int firstLeft = screenWidth() / 2 - (count * panelWidth) / 2;
    for (int i = 0; i < count; ++i) {
        if (party->members[i] != taker) continue;
        int left = firstLeft + panelWidth * i;
        rect(bitmap, left, panelTop, left + panelWidth, panelBottom, colour::yellow);
        rect(bitmap, left + 1, panelTop + 1, left + panelWidth - 1, panelBottom - 1, colour::yellow);
    }
}

void Battle::drawPanel(BITMAP* bitmap, Character* member, int left) {
    const StatBlock s = member->effectiveStats();
    int textX = left + 5;
    int fill = member->isDown() ? colour::darkRed : (member->isReady() ? colour::blue : colour::darkBlue);
    translucentRectfill(bitmap, left, panelTop, left + panelWidth, panelBottom, fill, 128);
    if (s.hitFlag) rectfill(bitmap, left, panelTop, left + panelWidth, panelBottom, colour::white);
    rect(bitmap, left + 1, panelTop + 1, left + panelWidth + 1, panelBottom + 1, colour::black);
    rect(bitmap, left, panelTop, left + panelWidth, panelBottom, colour::white);
    member->sprite.x = left + 78;
    member->sprite.y = 380;
    member->draw(bitmap);
    battleShadowText(bitmap, textX, 430, colour::white, "%s", s.name);
    battleShadowText(bitmap, textX, 440, lowOnHealth(s) ? colour::red : colour::white, "HP  %d / %d", s.hp,
                     s.maxHp);
    battleShadowText(bitmap, textX, 450, colour::white, "MP  %d / %d", s.mp, s.maxMp);
    rectfill(bitmap, textX, 360, textX + barLength, 370, colour::black);
    // timeBar is on a scale of 100: 50 gives 82.5 pixels, cut to whole ones. At 0 one column is
    // still filled, and the white frame drawn next hides it.
    rectfill(bitmap, textX, 360, static_cast<int>(textX + s.timeBar * 0.01 * barLength), 370, barColour(s));
    rect(bitmap, textX, 360, textX + barLength, 370, colour::white);
    // A victory can leave activeMember set, so the phase has to be checked too.
    if (phase != Victory && member == activeMember) drawCommandBox(bitmap, left);
}

// The box is drawn into a scratch bitmap at its full size and stretched to
// the current height, so it grows up out of the panel's top edge.
void Battle::drawCommandBox(BITMAP* bitmap, int left) {
    // The scratch bitmap is cleared each time, so no earlier box lingers. Allegro's sprite calls
    // skip magenta, its mask colour, so just the box reaches the screen.
    clear_to_color(overlay, colour::magenta);
    clear_to_color(commandBox, colour::blue);
    rect(commandBox, 1, 1, 179, 99, colour::black);
    rect(commandBox, 0, 0, 178, 98, colour::white);
    // Stretching and blending take two passes because stretch_sprite does not blend and
    // draw_trans_sprite does not scale. The bottom stays at panelTop whatever the height.
    if (menuHeight > 0) stretch_sprite(overlay, commandBox, left, panelTop - menuHeight, panelWidth, menuHeight);
    set_trans_blender(0, 0, 0, 128);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    draw_trans_sprite(bitmap, overlay, 0, 0);
    solid_mode();
    if (phase == ItemChoice || phase == UserChoice) {
        drawItemBox(bitmap, left);
        return;
    }
    static const char* const labels[] = {"Attack", "Special", "Taunt", "Item", "Defend", "Escape"};
    int x = left + 5;
    for (int i = 0; i < 6; ++i) {
        // A label appears once its top edge is above the panel: at height 12 Attack sits at 348,
        // while Special, due at 358, waits. The box stops growing at 98, enough for all six.
        if (menuHeight <= 10 * (i + 1)) break;
        int y = 360 + 10 * i - menuHeight;
        textprintf_ex(bitmap, font, x + 1, y + 1, colour::black, -1, "%s", labels[i]);
        textprintf_ex(bitmap, font, x, y, colour::green, -1, "%c", labels[i][0]);
        textprintf_ex(bitmap, font, x + 8, y, colour::white, -1, "%s", labels[i] + 1);
    }
}

void Battle::drawRewardBox(BITMAP* bitmap) {
    int cx = screenWidth() / 2;
    int cy = screenHeight() / 2;
    set_trans_blender(0, 0, 0, 128);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, cx - 100, cy - 50, cx + 100, cy + 50, colour::darkBlue);
    rect(bitmap, cx - 100, cy - 50, cx + 101, cy + 51, colour::black);
    rect(bitmap, cx - 99, cy - 49, cx + 100, cy + 50, colour::white);
    solid_mode();
    battleShadowText(bitmap, cx - 95, cy - 40, colour::yellow, "Rewards:");
    // Gold is the whole sum for the party, while each row below shows the same single share of
    // experience.
    battleShadowText(bitmap, cx - 90, cy - 30, colour::white, "GP:   %d", gpReward);
    // Each member standing at the victory, with the share he got.
    int y = cy - 20;
    // Six rows fit above the closing line: the sixth is at cy + 30, that line at cy + 40.
    for (const Character* member : rewardedMembers) {
        battleShadowText(bitmap, cx - 90, y, colour::white, "%s", member->stats->name);
        battleShadowText(bitmap, cx + 5, y, colour::white, "XP:   %d", xpShare);
        y += 10;
    }
    battleShadowText(bitmap, cx - 95, cy + 40, colour::yellow, "Press Enter to continue.");
}

// The item list takes the command box's place, row by row as the box grows:
// a title, up to seven items with their counts (the cursor's on a bar), and
// the keys at the bottom.
void Battle::drawItemBox(BITMAP* bitmap, int left) {
    const int x = left + 5;
    const int top = 360 - menuHeight;
    const int rows = 7;
    // Row 0 is the title, 1 to 7 the items, 8 the keys. Row 8 needs a height above 90, which the
    // full 98 gives; one more row would never show.
    auto visible = [this](int row) { return menuHeight > 10 * (row + 1); };
    if (visible(0))
        battleShadowText(bitmap, x, top, colour::yellow, "%s", phase == ItemChoice ? "Which item?" : "Who takes it?");
    const std::vector<Item*> items = battleItems();
    const int count = static_cast<int>(items.size());
    if (count == 0 && visible(1)) battleShadowText(bitmap, x, top + 10, colour::white, "No items.");
    // Scrolls just enough to keep the cursor in sight: cursor 9 gives first 3, so items 3 to 9
    // show with the cursor on the last row.
    const int first = itemCursor >= rows ? itemCursor - rows + 1 : 0;
    for (int k = 0; k < rows && first + k < count; ++k) {
        if (!visible(k + 1)) break;
        const int y = top + 10 + 10 * k;
        const int index = first + k;
        const bool atCursor = index == itemCursor;
        if (atCursor) {
            rectfill(bitmap, left + 2, y - 2, left + panelWidth - 3, y + 8, colour::darkBlue);
            rect(bitmap, left + 2, y - 2, left + panelWidth - 3, y + 8, colour::blue);
        }
        battleShadowText(bitmap, x, y, atCursor ? colour::green : colour::white, "%s", items[index]->name());
        const std::string number = "x" + std::to_string(party->count(items[index]));
        // Right-aligned at 8 pixels a character: x12 takes 24, so it starts at left + 149 and ends
        // 7 short of the edge.
        battleShadowText(bitmap, left + panelWidth - 7 - 8 * static_cast<int>(number.size()), y, colour::green, "%s",
                         number.c_str());
    }
    if (visible(8)) battleShadowText(bitmap, x, top + 80, colour::yellow, "%s",
                                     phase == ItemChoice ? "Enter use  Q back" : "Left/Right  Enter");
}

#include "game/menu/SlotList.h"

#include <cstdlib>

#include "game/menu/MenuBox.h"
#include "game/menu/MenuText.h"
#include "game/shell/Colours.h"
#include "game/shell/Input.h"
#include "game/shell/StateTrace.h"
#include "game/shell/Ticks.h"

namespace {

const int titleTop = 70;      // the title strip above the first slot
const int firstSlotTop = 84;  // the first slot's box
const int slotGap = 92;       // from one slot's top to the next
const int noticeTicks = 150;

const char* titleOf(SlotList::Purpose purpose) {
    return purpose == SlotList::Purpose::Load ? "Load which game?" : "Save in which slot?";
}

}  // namespace

SlotList::SlotList(Purpose purpose, int cursorSlot) : purpose_(purpose) {
    if (cursorSlot >= 1 && cursorSlot <= saveSlotCount) cursor_ = cursorSlot - 1;
    for (int slot = 1; slot <= saveSlotCount; ++slot) slots_[slot - 1] = readSlotSummary(slot);
    presses_.ignoreHeld();
    openedTick_ = tickCounter;
    traceEvent("slot", slot());
}

// Slot 1 starts at 84, slot 2 at 84 + 92 = 176. Drawing and mouse both use this, so a click lands
// on the box that is seen.
int SlotList::slotTop(int slot) { return firstSlotTop + (slot - 1) * slotGap; }

void SlotList::update() {
    if (outcome_ != Outcome::Open) return;
    presses_.poll();
    if (!notice_.empty() && std::abs(tickCounter - noticeTick_) > noticeTicks) notice_.clear();
    if (askingOverwrite_)
        readOverwriteKeys();
    else
        readKeys();
    if (outcome_ == Outcome::Open && purpose_ == Purpose::Load) readMouse();
}

void SlotList::readKeys() {
    if (presses_.take(Action::Back) || presses_.take(Action::Cancel)) {
        outcome_ = Outcome::Back;
        return;
    }
    const bool down = presses_.takeRepeating(Action::Down);
    const bool up = presses_.takeRepeating(Action::Up);
    const int before = cursor_;
    if (down && cursor_ < saveSlotCount - 1) ++cursor_;
    if (up && cursor_ > 0) --cursor_;
    if (down || up) notice_.clear();
    if (cursor_ != before) traceEvent("slot", slot());
    if (presses_.take(Action::Confirm)) choose();
}

// Only Yes writes over a slot; a key meant for the list never does.
void SlotList::readOverwriteKeys() {
    // Yes is tried first and so wins if No is pressed in the same tick.
    if (presses_.take(Action::Yes)) {
        askingOverwrite_ = false;
        outcome_ = Outcome::Chosen;
    } else if (presses_.take(Action::No) || presses_.take(Action::Back) || presses_.take(Action::Cancel)) {
        askingOverwrite_ = false;
        // Keys pressed while the question stood were not meant for the list.
        presses_.forget();
    }
}

void SlotList::choose() {
    // Another window of the game may have saved or loaded here since the list
    // opened: the slot is read again, and one that now holds a game asks first.
    slots_[cursor_] = readSlotSummary(cursor_ + 1);
    const SlotSummary::State state = slots_[cursor_].state;
    if (purpose_ == Purpose::Save) {
        if (state == SlotSummary::State::Empty) {
            outcome_ = Outcome::Chosen;
        } else {
            askingOverwrite_ = true;
            // Y must be a new press: one held since the list opened does not answer.
            presses_.ignoreHeld();
            traceEvent("overwrite", slot());
        }
        return;
    }
    if (state == SlotSummary::State::Saved)
        outcome_ = Outcome::Chosen;
    else if (state == SlotSummary::State::Empty)
        showNotice("This slot is empty.");
    else
        showNotice("This game is damaged and cannot be loaded.");
}

void SlotList::showNotice(const char* text) {
    notice_ = text;
    noticeTick_ = tickCounter;
}

// A press of the left button (not the one that opened the list): on a
// slot it moves the cursor there and chooses it; on the line below it leaves.
void SlotList::readMouse() {
    // The click that opened the list (the title's Load) was the title's.
    if (!input.mousePressed() || tickCounter == openedTick_) return;
    const int mouseX = input.mouseX(), mouseY = input.mouseY();
    if (mouseX < left || mouseX > right) return;
    if (mouseY >= hintTop && mouseY <= hintBottom) {
        outcome_ = Outcome::Back;
        return;
    }
    for (int slot = 1; slot <= saveSlotCount; ++slot) {
        if (mouseY < slotTop(slot) || mouseY > slotTop(slot) + slotHeight) continue;
        if (cursor_ != slot - 1) traceEvent("slot", slot);
        cursor_ = slot - 1;
        choose();
        return;
    }
}

void SlotList::draw(BITMAP* bitmap) const {
    drawMenuBox(bitmap, left, titleTop - 12, right, titleTop, colour::darkBlue);
    drawShadowText(bitmap, titleOf(purpose_), colour::yellow, left + 5, titleTop - 10);
    for (int slot = 1; slot <= saveSlotCount; ++slot) drawSlot(bitmap, slot);
    drawHint(bitmap);
}

void SlotList::drawSlot(BITMAP* bitmap, int slot) const {
    const SlotSummary& summary = slots_[slot - 1];
    const bool chosen = slot - 1 == cursor_;
    const int top = slotTop(slot);
    const int bottom = top + slotHeight;
    drawMenuBox(bitmap, left, top, right, bottom, colour::darkBlue);
    if (chosen) {
        // The cursor: a yellow frame, doubled inside.
        rect(bitmap, left, top, right, bottom, colour::yellow);
        rect(bitmap, left + 1, top + 1, right - 1, bottom - 1, colour::yellow);
    }
    const std::string name = "Slot " + std::to_string(slot);
    drawShadowText(bitmap, name.c_str(), chosen ? colour::green : colour::yellow, left + 10, top + 8);
    const int x = left + 10;
    // Empty and damaged slots return early; only a saved one goes on to the lines for area, level,
    // gold and time.
    switch (summary.state) {
        case SlotSummary::State::Empty:
            drawShadowText(bitmap, "Empty", colour::white, x, top + 30);
            return;
        case SlotSummary::State::Damaged:
            drawShadowText(bitmap, "Damaged", colour::red, x, top + 30);
            drawShadowText(bitmap, purpose_ == Purpose::Load ? "It cannot be loaded."
                                                             : "It cannot be loaded; saving here replaces it.",
                           colour::white, x, top + 50);
            return;
        case SlotSummary::State::Saved: break;
    }
    const std::string saved = savedAtText(summary.savedAt);
    // Without a text for the time of saving, the label "Saved" is left out too.
    if (!saved.empty()) drawShadowTextRight(bitmap, ("Saved " + saved).c_str(), colour::white, right - 10, top + 8);
    drawShadowText(bitmap, summary.areaTitle.c_str(), colour::white, x, top + 30);
    drawShadowText(bitmap, ("Level " + std::to_string(summary.leaderLevel)).c_str(), colour::white, x, top + 50);
    drawShadowText(bitmap, ("Gold " + std::to_string(summary.gold)).c_str(), colour::white, x + 140, top + 50);
    drawShadowTextRight(bitmap, ("Time " + playTimeText(summary.playSeconds)).c_str(), colour::white, right - 10,
                        top + 50);
}

// The keys below the slots, or the question, or a notice.
void SlotList::drawHint(BITMAP* bitmap) const {
    drawMenuBox(bitmap, left, hintTop, right, hintBottom, colour::darkBlue);
    const int y = hintTop + 7;
    // One strip serves three uses: the question comes first, then a notice, and the key hints only
    // when neither is up.
    if (askingOverwrite_) {
        drawShadowText(bitmap, "Overwrite?", colour::yellow, left + 10, y);
        drawHotkeyLabel(bitmap, "Yes", left + 260, y);
        drawHotkeyLabel(bitmap, "No", left + 340, y);
        return;
    }
    if (!notice_.empty()) {
        drawShadowText(bitmap, notice_.c_str(), colour::white, left + 10, y);
        return;
    }
    drawShadowText(bitmap, purpose_ == Purpose::Load ? "Enter: load" : "Enter: save", colour::yellow, left + 10, y);
    drawShadowText(bitmap, "Up/Down: choose", colour::yellow, left + 150, y);
    drawShadowTextRight(bitmap, "R: back", colour::yellow, right - 10, y);
}

#pragma once

#include <allegro.h>

#include <string>

#include "game/data/SaveSlots.h"
#include "game/shell/ActionPresses.h"

// The list of the three save slots, a screen of its own: for each slot the
// area's title, the leader's level, the party's gold, the play time and the
// date saved, or "Empty", or "Damaged" for a file that cannot be read or
// cannot start a game. The title menu's Load opens it to load a game (state
// LoadSlots), a save point's Yes to save one (state SaveSlots). It reads the
// slots once, when it opens, and never changes a file: what a choice does is
// its caller's business (TitleScreen loads, SavePrompt saves).
//
// Keys, as actions through the input module (keyboard and gamepad alike):
// Up/Down move the cursor, Confirm chooses, Back or Cancel leaves. Saving
// over a slot that holds a file (a game or a damaged file) first asks
// "Overwrite?": Yes writes, No (or Back, Cancel) keeps it. A damaged or empty
// slot never loads. For loading, a mouse press on a slot chooses it and one
// on the line below the slots leaves.
class SlotList {
public:
    enum class Purpose { Load, Save };
    // What the player has decided; the caller acts on it and closes the list.
    enum class Outcome { Open, Chosen, Back };

    // Opens on the slot (1..3) with every slot read; keys held now act only
    // once let go.
    SlotList(Purpose purpose, int cursorSlot);

    // Once per tick while the list is shown.
    void update();
    // The list over whatever the caller has drawn below it.
    void draw(BITMAP* bitmap) const;

    Purpose purpose() const { return purpose_; }
    Outcome outcome() const { return outcome_; }
    // The slot under the cursor, 1..3 (the one chosen once the outcome is Chosen).
    int slot() const { return cursor_ + 1; }
    bool askingOverwrite() const { return askingOverwrite_; }
    const SlotSummary& summary(int slot) const { return slots_[slot - 1]; }
    // The short notice under the slots ("Empty.", "Damaged: it cannot be loaded."), if any.
    const std::string& notice() const { return notice_; }

    // The box of a slot on the screen (for the mouse and for tests).
    static int slotTop(int slot);
    static const int left = 100, right = 540, slotHeight = 70;
    static const int hintTop = 362, hintBottom = 384;

private:
    void readKeys();
    void readOverwriteKeys();
    void readMouse();
    void choose();
    void showNotice(const char* text);
    void drawSlot(BITMAP* bitmap, int slot) const;
    void drawHint(BITMAP* bitmap) const;

    Purpose purpose_;
    int cursor_ = 0;
    SlotSummary slots_[saveSlotCount];
    Outcome outcome_ = Outcome::Open;
    bool askingOverwrite_ = false;
    ActionPresses presses_;
    int openedTick_ = 0;
    std::string notice_;
    int noticeTick_ = 0;
};

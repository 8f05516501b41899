#pragma once

#include <allegro.h>

#include "game/shell/ActionPresses.h"

// The save point's screen (state SavePrompt), drawn over the dimmed map with
// the leader on the crystal: "Save Game?" with Yes and No, then "Saved!" or
// "Save failed!" until Enter (or Esc). Yes opens the slot list (state
// SaveSlots) on the slot last loaded or saved; a slot chosen there is
// written, whole or not at all, and the notice tells which; Back in the list
// asks "Save Game?" again. No walks on; the leader stays on the crystal,
// which asks again only once the leader has stepped off and on.
class SavePromptScreen {
public:
    enum class Step { Asking, Notice };
    // Writes the session's game to the file, whole or not at all, and says
    // whether it did: the session hands the screen its own.
    using SaveToFile = bool (*)(const char* path);

    explicit SavePromptScreen(SaveToFile save);

    // Once per tick in the states SavePrompt and SaveSlots.
    void update();
    // Once per frame in those states, over the map.
    void draw(BITMAP* bitmap) const;

    Step step() const { return step_; }
    // Whether the last save wrote the slot.
    bool saveSucceeded() const { return saveSucceeded_; }
    // "Saved!" or "Save failed!" until Enter or Esc; keys held now act only
    // once let go.
    void showNotice(bool saved);

private:
    void readQuestionKeys();
    void readNoticeKeys();
    void updateSlotList();
    void drawPromptTexts(BITMAP* bitmap, int x0, int y0) const;

    SaveToFile save_;
    Step step_ = Step::Asking;
    bool saveSucceeded_ = false;
    ActionPresses presses_;
};

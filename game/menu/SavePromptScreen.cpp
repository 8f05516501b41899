#include "game/menu/SavePromptScreen.h"

#include "game/data/SaveSlots.h"
#include "game/menu/GameMenu.h"
#include "game/menu/MenuBox.h"
#include "game/menu/MenuText.h"
#include "game/menu/SlotList.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

SavePromptScreen::SavePromptScreen(SaveToFile save) : save_(save) { presses_.ignoreHeld(); }

void SavePromptScreen::update() {
    if (game.state == SaveSlots) {
        updateSlotList();
        return;
    }
    presses_.poll();
    if (step_ == Step::Asking)
        readQuestionKeys();
    else
        readNoticeKeys();
}

// A press of Y or N answers; neither walks.
void SavePromptScreen::readQuestionKeys() {
    if (presses_.take(Action::No)) {
        game.state = Walking;
    } else if (presses_.take(Action::Yes)) {
        game.slotList = std::make_unique<SlotList>(SlotList::Purpose::Save, game.saveSlot);
        game.state = SaveSlots;
    }
}

void SavePromptScreen::readNoticeKeys() {
    const bool confirm = presses_.take(Action::Confirm);
    const bool cancel = presses_.take(Action::Cancel);
    if (!confirm && !cancel) return;
    step_ = Step::Asking;
    game.state = Walking;
}

// The list decides; the chosen slot is written here, and the list closes.
void SavePromptScreen::updateSlotList() {
    if (!game.slotList) {
        game.state = SavePrompt;
        return;
    }
    SlotList& list = *game.slotList;
    list.update();
    if (list.outcome() == SlotList::Outcome::Open) return;
    if (list.outcome() == SlotList::Outcome::Chosen) {
        const int slot = list.slot();
        // The confirmation tells the truth: a failed write says so.
        const bool saved = save_(saveSlotPath(slot));
        if (saved) game.saveSlot = slot;
        showNotice(saved);
    } else {
        step_ = Step::Asking;
    }
    game.slotList.reset();
    game.state = SavePrompt;
}

// The Enter that chose the slot must not close the notice at once.
void SavePromptScreen::showNotice(bool saved) {
    saveSucceeded_ = saved;
    step_ = Step::Notice;
    presses_.ignoreHeld();
}

void SavePromptScreen::draw(BITMAP* bitmap) const {
    // The map does not draw the leader while the save point's screens are up.
    if (game.party && game.party->leader) game.party->leader->draw(bitmap);
    dimPicture(bitmap);
    if (game.state == SaveSlots && game.slotList) {
        game.slotList->draw(bitmap);
        return;
    }
    const int x0 = screenWidth() / 2 - 100;
    const int y0 = screenHeight() / 2 - 150;
    drawTitledBox(bitmap, x0, y0, x0 + 200, y0 + 100, 12, colour::darkBlue);
    drawPromptTexts(bitmap, x0, y0);
}

void SavePromptScreen::drawPromptTexts(BITMAP* bitmap, int x0, int y0) const {
    if (step_ == Step::Asking) {
        drawShadowText(bitmap, "Save Game?", colour::yellow, x0 + 65, y0 - 10);
        drawHotkeyLabel(bitmap, "Yes", x0 + 45, y0 + 50);
        drawHotkeyLabel(bitmap, "No", x0 + 135, y0 + 50);
        return;
    }
    if (saveSucceeded_)
        drawShadowText(bitmap, "Saved!", colour::green, x0 + 67, y0 + 20);
    else
        drawShadowText(bitmap, "Save failed!", colour::red, x0 + 52, y0 + 20);
    drawShadowText(bitmap, "Press Enter to continue.", colour::yellow, x0 + 5, y0 + 90);
}

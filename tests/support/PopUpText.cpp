/*
 * Joins the letters of one pop-up slot, in stored order, into a string tests can compare.
 */
#include "support/PopUpText.h"

#include "game/party/PopUps.h"
#include "game/shell/FloatingText.h"

std::string popUpText(const PopUps& popUps, int slot) {
    std::string text;
    if (!popUps.text[slot]) return text;
    for (const Letter* letter : popUps.text[slot]->letters) text += letter->character;
    return text;
}

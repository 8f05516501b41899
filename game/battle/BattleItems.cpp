// Items in battle: I opens a list of the party's consumables over the command
// box; Up/Down and Enter pick one, Left/Right and Enter pick who takes it
// (a fallen member too when the item restores hit points). Using it spends the
// active member's turn. Q or Esc goes back one step. Every key acts once per
// press; a held arrow repeats after a delay.
#include <cstdio>

#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/Ticks.h"

namespace {
const int messageTicks = 60;

bool restoresHp(const Item* item) { return item && item->bonuses && item->bonuses->hp > 0; }

void showGain(Character* member, int before, int after, int colour) {
    char number[16];
    snprintf(number, sizeof number, "%d", after - before);
    member->showPopUp(1, number, colour, messageTicks);
}
}  // namespace

std::vector<Item*> Battle::battleItems() const {
    if (!party) return {};
    return party->distinctConsumables();
}

// A fallen member can only take an item that brings hit points back.
bool Battle::canTake(const Character* member, const Item* item) const {
    if (!member || !item) return false;
    return member->stats->hp > 0 || restoresHp(item);
}

void Battle::openItems() {
    phase = ItemChoice;
    itemCursor = 0;
    chosenItem = nullptr;
    itemUser = nullptr;
    presses.forget();
}

void Battle::handleItemListKeys() {
    const std::vector<Item*> items = battleItems();
    const int count = static_cast<int>(items.size());
    if (presses.take(Action::Quit) || presses.take(Action::Cancel)) {
        phase = Command;
        return;
    }
    if (presses.takeRepeating(Action::Down) && itemCursor < count - 1) itemCursor += 1;
    if (presses.takeRepeating(Action::Up) && itemCursor > 0) itemCursor -= 1;
    if (itemCursor >= count) itemCursor = count > 0 ? count - 1 : 0;
    if (!presses.take(Action::Confirm) || count == 0) return;
    chosenItem = items[itemCursor];
    itemUser = activeMember;
    if (!canTake(itemUser, chosenItem)) moveItemUser(+1);
    phase = UserChoice;
}

void Battle::handleItemUserKeys() {
    if (presses.take(Action::Quit) || presses.take(Action::Cancel)) {
        phase = ItemChoice;
        itemUser = nullptr;
        return;
    }
    if (presses.takeRepeating(Action::Left)) moveItemUser(-1);
    if (presses.takeRepeating(Action::Right)) moveItemUser(+1);
    if (presses.take(Action::Confirm)) useChosenItem();
}

// The next member on one side who can take the chosen item, wrapping round.
void Battle::moveItemUser(int side) {
    if (!party || party->members.empty()) return;
    const int count = static_cast<int>(party->members.size());
    int current = 0;
    for (int i = 0; i < count; ++i)
        if (party->members[i] == itemUser) current = i;
    for (int step = 1; step <= count; ++step) {
        Character* member = party->members[((current + side * step) % count + count) % count];
        if (canTake(member, chosenItem)) {
            itemUser = member;
            return;
        }
    }
}

// An item that would change nothing (a herb at full health) is refused and
// kept; the player may choose someone else.
void Battle::useChosenItem() {
    if (!party || !canTake(itemUser, chosenItem) || party->count(chosenItem) <= 0) return;
    if (!itemUser->wouldGainFrom(chosenItem)) {
        itemUser->showPopUp(1, "No need!", colour::white, messageTicks);
        return;
    }
    const int hpBefore = itemUser->stats->hp;
    const int mpBefore = itemUser->stats->mp;
    party->use(itemUser, chosenItem);
    if (itemUser->stats->hp != hpBefore) showGain(itemUser, hpBefore, itemUser->stats->hp, colour::green);
    else if (itemUser->stats->mp != mpBefore) showGain(itemUser, mpBefore, itemUser->stats->mp, colour::cyan);
    activeMember->endTurn();
    chosenItem = nullptr;
    itemUser = nullptr;
    endCommand();
}

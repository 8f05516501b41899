// The battle's keys: the tutorial and reward box wait for Enter; a ready
// member picks a command with one key; Attack and Special then pick a target.
#include <cstdlib>

#include "game/battle/Battle.h"
#include "game/battle/Monster.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/Ticks.h"

namespace {
const int noEscapeTicks = 60;
}  // namespace

// Every press acts once: a command key, a confirmation, a step of the
// target or member cursor (held, the cursors repeat).
void Battle::handleInput() {
    presses.poll();
    if (phase == Victory && presses.take(Action::Confirm)) finished = true;
    if (phase == Tutorial && presses.take(Action::Confirm)) {
        phase = Command;
        game.tutorialPending = false;
    }
    if (!activeMember) return;
    // A cancelled target choice goes on to the command keys in the same tick.
    if (phase == Target && handleTargetKeys()) return;
    if (phase == ItemChoice) handleItemListKeys();
    if (phase == UserChoice) handleItemUserKeys();
    if (phase == Command && activeMember) handleCommandKeys();
}

// Commands are an open box's: a press made while no member's box is open
// (and none opened in its tick) is not kept for the next member.
void Battle::dropPressesWithoutBox() {
    if (!activeMember) presses.forget();
}

// The command box stays open while a target is chosen, and each of its keys
// still answers: A or S strikes (or switches between Attack and Special),
// T, I, D and E leave the target for their own command. False when the
// choice was cancelled with nothing else done.
bool Battle::handleTargetKeys() {
    const bool quit = presses.take(Action::Quit);
    const bool cancel = presses.take(Action::Cancel);
    if (quit || cancel) {
        pendingCommand = NoCommand;
        phase = Command;
        return false;
    }
    if (presses.has(Action::Taunt) || presses.has(Action::Item) || presses.has(Action::Defend) ||
        presses.has(Action::Flee)) {
        pendingCommand = NoCommand;
        phase = Command;
        handleActionKeys();
        return true;
    }
    const bool confirm = presses.take(Action::Confirm);
    const bool attack = presses.take(Action::Attack);
    const bool special = presses.take(Action::Special);
    if (pendingCommand == AttackCommand && special && !attack) pendingCommand = SpecialCommand;
    else if (pendingCommand == SpecialCommand && attack && !special) pendingCommand = AttackCommand;
    else if (confirm || attack || special) {
        if (pendingCommand == AttackCommand) activeMember->attack(target);
        if (pendingCommand == SpecialCommand) activeMember->special(target);
        finishTargetedCommand();
        return true;
    }
    if (presses.takeRepeating(Action::Left)) moveTargetLeft();
    if (presses.takeRepeating(Action::Right)) moveTargetRight();
    return true;
}

void Battle::finishTargetedCommand() {
    pendingCommand = NoCommand;
    endCommand();
}

// The member's turn is spent: the menu closes and waits for the next one.
void Battle::endCommand() {
    phase = Command;
    activeMember = nullptr;
    menuTarget = 0;
}

// Only the first command pressed acts: a choice leaves the command list
// (target selection, or the member's turn spent) for the keys after it.
void Battle::handleCommandKeys() {
    const bool attack = presses.take(Action::Attack);
    const bool special = presses.take(Action::Special);
    if (attack || special) {
        pendingCommand = attack ? AttackCommand : SpecialCommand;
        phase = Target;
        return;
    }
    if (handleActionKeys()) return;
    if (presses.takeRepeating(Action::Left)) handMenuLeft();
    if (presses.takeRepeating(Action::Right)) handMenuRight();
}

// Taunt, Item, Defend and Escape: true when one of them was pressed.
bool Battle::handleActionKeys() {
    if (presses.take(Action::Taunt)) {
        tauntAll(activeMember);
        endCommand();
        return true;
    }
    if (presses.take(Action::Item)) {
        openItems();
        return true;
    }
    if (presses.take(Action::Defend)) {
        activeMember->defend();
        endCommand();
        return true;
    }
    if (presses.take(Action::Flee)) {
        tryEscape();
        return true;
    }
    return false;
}

// Where there is no escape the member keeps the turn and the bars go on.
void Battle::tryEscape() {
    if (!escapable) {
        activeMember->showPopUp(0, "No escape!", colour::white, noEscapeTicks);
        return;
    }
    escape();
    endCommand();
}

void Battle::tauntAll(Character* member) {
    member->taunt();
    for (Monster* monster : monsters) monster->taunted(member->effectiveStats().luck);
}

// The more monsters (fading ones included), the smaller the chance:
// rand() % 100 must exceed 10 per monster plus 55.
void Battle::escape() {
    int count = static_cast<int>(monsters.size());
    if (rand() % 100 > 10 * count + 55) {
        finished = true;
        return;
    }
    if (!party) return;
    for (Character* member : party->members) member->setBar(0.0f);
}

int Battle::memberIndex(const Character* member) const {
    if (!party) return 0;
    for (size_t i = 0; i < party->members.size(); ++i) {
        if (party->members[i] == member) return static_cast<int>(i);
    }
    return 0;
}

void Battle::handMenuLeft() {
    if (!party || !activeMember) return;
    int count = static_cast<int>(party->members.size());
    int current = memberIndex(activeMember);
    for (int step = 1; step < count; ++step) {
        Character* member = party->members[(current - step + count) % count];
        if (member->isReady()) {
            activeMember = member;
            return;
        }
    }
}

void Battle::handMenuRight() {
    if (!party || !activeMember) return;
    int count = static_cast<int>(party->members.size());
    int current = memberIndex(activeMember);
    for (int step = 1; step < count; ++step) {
        Character* member = party->members[(current + step) % count];
        if (member->isReady()) {
            activeMember = member;
            return;
        }
    }
}

int Battle::indexOf(const Monster* monster) const {
    for (size_t i = 0; i < monsters.size(); ++i) {
        if (monsters[i] == monster) return static_cast<int>(i);
    }
    return -1;
}

namespace {
// The nearest monster on one side of the target by screen x; the earliest
// wins a tie; -1 when there is none.
int nearestOnSide(const std::vector<int>& xs, int count, int current, int side) {
    if (current >= static_cast<int>(xs.size())) return -1;
    int best = -1;
    int bestDistance = screenWidth();
    for (int i = 0; i < count && i < static_cast<int>(xs.size()); ++i) {
        int distance = (xs[i] - xs[current]) * side;
        if (distance > 0 && distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}
}  // namespace

void Battle::moveTarget(int side) {
    if (monsters.empty()) return;
    int current = indexOf(target);
    if (current < 0) current = 0;
    int next = nearestOnSide(group.monsterX, static_cast<int>(monsters.size()), current, side);
    if (next >= 0) target = monsters[next];
}

void Battle::moveTargetLeft() { moveTarget(-1); }

void Battle::moveTargetRight() { moveTarget(+1); }

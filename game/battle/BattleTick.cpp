// One battle tick: input, animations, the party, the monsters, victory.
#include <cstdlib>

#include "game/battle/Battle.h"
#include "game/battle/Monster.h"
#include "game/battle/TimeBar.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "game/shell/Game.h"
#include "game/shell/Music.h"
#include "game/shell/Ticks.h"

namespace {
const int openMenuHeight = 100;
// A closing box stops two pixels short of its target of 0.
const int closedMenuHeight = 2;
}  // namespace

void Battle::update() {
    handleInput();
    // Time stands still while the tutorial's text is shown.
    if (phase != Tutorial && !game.tutorialPending) {
        stepAnimations();
        if (party) party->replaceDownLeader();
        updateMembers();
        updateMonsters();
        checkVictory();
        leaveDownMember();
    }
    dropPressesWithoutBox();
    traceChanges();
}

// Once per tick: the tutorial's darkening fades, the command box moves two
// pixels towards its target height.
void Battle::stepAnimations() {
    if (tickCounter == lastTick) return;
    lastTick = tickCounter;
    if (tutorialAlpha > 0) tutorialAlpha -= 2;
    if (menuHeight < menuTarget - 2) menuHeight += 2;
    if (menuHeight > menuTarget + 2) menuHeight -= 2;
    if (boxClosing && menuHeight <= closedMenuHeight) boxClosing = false;
}

// In Wait mode nobody's time runs while a member chooses (the command box,
// the target or the item list is open); the settings are read afresh each
// time, as the options may change them in the middle of a battle.
bool Battle::waitingForChoice() const {
    return activeMember && currentBattleMode() == BattleMode::Wait;
}

int Battle::barSteps() const { return waitingForChoice() ? 0 : barStepsAt(currentBattleSpeed(), tickCounter); }

// The first ready member in party order gets the menu; others wait. In Wait
// mode a box that opens stills the bars of the members after him at once.
void Battle::updateMembers() {
    if (!party) return;
    for (Character* member : party->members) {
        member->tickUpdate(barSteps());
        if (!activeMember && !boxClosing && member->isReady() && phase != Victory) {
            activeMember = member;
            menuTarget = openMenuHeight;
        }
    }
}

void Battle::updateMonsters() {
    for (size_t i = 0; i < monsters.size(); ++i) {
        Monster* monster = monsters[i];
        monster->tickUpdate(barSteps());
        if (!target && monster->stats->hp >= 1) target = monster;
        // A full bar waits too while a member chooses: no one acts then.
        if (monster->isReady() && !waitingForChoice()) monster->takeTurn(party);
        if (monster->alpha > 0) continue;
        removeMonster(static_cast<int>(i));
        return;
    }
}

// The positions go with the monster, so the others keep their places.
void Battle::removeMonster(int index) {
    delete monsters[index];
    monsters.erase(monsters.begin() + index);
    if (index < static_cast<int>(group.monsterX.size())) group.monsterX.erase(group.monsterX.begin() + index);
    if (index < static_cast<int>(group.monsterY.size())) group.monsterY.erase(group.monsterY.begin() + index);
    target = nullptr;
}

void Battle::checkVictory() {
    if (!monsters.empty() || phase == Victory) return;
    phase = Victory;
    presses.ignoreHeld();
    if (party) {
        for (Character* member : party->members)
            if (!member->isDown()) rewardedMembers.push_back(member);
        xpShare = party->shareXp(xpReward);
        party->addGold(gpReward);
    }
    stopMusic();
    freeMusic(music);
    music = load_midi("./data/music/victory.mid");
    playLoopingMusic(music);
    if (party) {
        for (Character* member : party->members) member->clearBattleStates();
    }
}

// The fallen member's box closes with whatever it was asking; keys held for
// it must be let go before they act for the next member.
void Battle::leaveDownMember() {
    if (!activeMember || !activeMember->isDown()) return;
    activeMember = nullptr;
    menuTarget = 0;
    boxClosing = true;
    if (phase != Victory) phase = Command;
    pendingCommand = NoCommand;
    chosenItem = nullptr;
    itemUser = nullptr;
    presses.ignoreHeld();
}

// One battle tick: input, animations, the party, the monsters, victory.
#include <cstdlib>
#include <cstring>

#include "game/battle/Battle.h"
#include "game/battle/BattleMusic.h"
#include "game/battle/Monster.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/party/StatBlock.h"
#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {
const char* const victoryBannerText = "  Congratulations  ";
const int openMenuHeight = 100;
}  // namespace

void Battle::update() {
    handleInput();
    if (game.tutorialPending) return;
    if (banner) {
        banner->update();
        if (!banner->isAlive()) {
            delete banner;
            banner = nullptr;
        }
    }
    stepAnimations();
    if (party) party->replaceDownLeader();
    updateMembers();
    updateMonsters();
    checkVictory();
    leaveDownMember();
}

// Once per tick: the tutorial's darkening fades, the command box moves two
// pixels towards its target height.
void Battle::stepAnimations() {
    if (tickCounter == lastTick) return;
    lastTick = tickCounter;
    if (tutorialAlpha > 0) tutorialAlpha -= 2;
    if (menuHeight < menuTarget - 2) menuHeight += 2;
    if (menuHeight > menuTarget + 2) menuHeight -= 2;
}

// The first ready member in party order gets the menu; others wait.
void Battle::updateMembers() {
    if (!party) return;
    for (Character* member : party->members) {
        member->tickUpdate();
        if (!activeMember && member->isReady() && phase != Victory) {
            activeMember = member;
            menuTarget = openMenuHeight;
        }
    }
}

void Battle::updateMonsters() {
    for (size_t i = 0; i < monsters.size(); ++i) {
        Monster* monster = monsters[i];
        monster->tickUpdate();
        if (!target && monster->stats->hp >= 1) target = monster;
        if (monster->isReady()) monster->takeTurn(party);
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
    enterUpSinceVictory = !key[KEY_ENTER];
    if (party) {
        party->shareXp(xpReward);
        party->addGold(gpReward);
    }
    stopMusic();
    freeMusic(music);
    music = load_midi("./data/music/victory.mid");
    playLoopingMusic(music);
    delete banner;
    banner = new FloatingText();
    int left = screenWidth() / 2 - static_cast<int>(strlen(victoryBannerText)) * 8 / 2;
    banner->init(left, screenHeight() / 2 + 16, victoryBannerText, colour::yellow, colour::black, 0);
    if (party) {
        for (Character* member : party->members) member->clearBattleStates();
    }
}

void Battle::leaveDownMember() {
    if (activeMember && activeMember->isDown()) {
        activeMember = nullptr;
        menuTarget = 0;
        phase = Command;
    }
}

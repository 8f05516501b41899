/*
 * Builds a fight from a monster group and takes it apart again. The constructor makes the monsters
 * with their positions and rewards first, then notes where the party leader stands, then loads the
 * pictures and starts the tune; ticks and drawing work on what it leaves in the object. Drawing
 * moves the members' sprites into the battle panels, so the destructor sets them all down where
 * the leader stood. The party stays owned by game and must outlive the battle.
 */
#include "game/battle/Battle.h"

#include <cstdlib>

#include "game/battle/Monster.h"
#include "game/data/Catalogue.h"
#include "game/data/MonsterType.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "common/SaturatingSum.h"
#include "game/data/StatBlock.h"
#include "game/shell/Bitmaps.h"
#include "game/shell/Game.h"
#include "game/shell/Music.h"

// Area 2 and every other index not named here get the desert.
const char* backgroundPathFor(int areaIndex) {
    if (areaIndex == 0) return "./data/images/valley.pcx";
    if (areaIndex == 1) return "./data/images/cave.pcx";
    if (areaIndex == 3) return "./data/images/saba.pcx";
    return "./data/images/desert.pcx";
}

namespace {
BITMAP* loadBackgroundOrDie(const char* path) { return loadBitmapOrDie(path, nullptr); }
}  // namespace

// The constructor calls through this pointer, so a replacement must be set before a Battle is
// made.
BITMAP* (*loadBattleBackground)(const char* path) = loadBackgroundOrDie;

Battle::Battle(const MonsterGroup& source, const char* musicPath) {
    group.id = source.id;
    group.weight = source.weight;
    // The positions are not copied here: createMonsters adds them, one per monster made instead of
    // one per entry.
    group.monsterIds = source.monsterIds;
    createMonsters(source);
    setUpMembers();
    background = loadBattleBackground(backgroundPathFor(game.areaIndex));
    overlay = createBitmapOrDie(screenWidth(), screenHeight());
    commandBox = createBitmapOrDie(180, 100);
    music = load_midi(musicPath);
    playLoopingMusic(music);
    if (game.tutorialPending) {
        // Time stands still in this phase; once it ends, the darkening loses 2 a tick and is gone
        // after 64 ticks.
        phase = Tutorial;
        tutorialAlpha = 128;
    }
}

// Every monster type with the entry's id makes a monster; the position of
// the entry goes with each of them, so an entry that no type matches leaves
// no hole in the position lists and a shared id never outruns them.
void Battle::createMonsters(const MonsterGroup& source) {
    for (size_t entry = 0; entry < source.monsterIds.size(); ++entry) {
        std::vector<MonsterType*> types = findMonsterTypes(source.monsterIds[entry]);
        if (types.empty()) {
            allegro_message("A monster did not have an ID in the global listing...");
            continue;
        }
        for (MonsterType* type : types) {
            Monster* monster = new Monster(*type);
            monster->stats->battleCounter = rand() % 40;
            monsters.push_back(monster);
            group.monsterX.push_back(entry < source.monsterX.size() ? source.monsterX[entry] : 0);
            group.monsterY.push_back(entry < source.monsterY.size() ? source.monsterY[entry] : 0);
            gpReward = saturatingSum(gpReward, monster->stats->price);
            xpReward = saturatingSum(xpReward, monster->stats->xp);
        }
    }
}

void Battle::setUpMembers() {
    party = game.party.get();
    if (!party) return;
    if (party->leader) {
        savedLeaderX = party->leader->sprite.x;
        savedLeaderY = party->leader->sprite.y;
    }
    for (Character* member : party->members) {
        // Bars start at 0 to 99, short of the 100 that fills the bar on screen.
        member->setBar(static_cast<float>(rand() % 100));
        member->sprite.face(0, 2);
    }
}

Battle::~Battle() {
    for (Monster* monster : monsters) delete monster;
    monsters.clear();
    freeMusic(music);
    destroyBitmapIfAny(background);
    destroyBitmapIfAny(overlay);
    destroyBitmapIfAny(commandBox);
    if (party) {
        for (Character* member : party->members) {
            member->sprite.x = savedLeaderX;
            member->sprite.y = savedLeaderY;
        }
    }
}

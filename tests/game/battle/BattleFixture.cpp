/*
 * Sets up and clears away the small world the battle tests run in: a temporary working folder with
 * background pictures, a new party, and monster types reached through the global game object.
 * Members and types have to be added before startBattle, because the battle makes its monsters
 * from game.monsterTypes while it is being built. After that, time moves only through tick, which
 * needs a battle to update. TearDown undoes the folder and the globals so that the next test
 * starts from the same place.
 */
#include "BattleFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"

namespace {
void writePicture(const char* path, int colour) {
    BITMAP* picture = create_bitmap(64, 48);
    clear_to_color(picture, colour);
    ASSERT_EQ(0, save_bitmap(path, picture, nullptr)) << path;
    destroy_bitmap(picture);
}
}  // namespace

void BattleFixture::SetUp() {
    headless::resetInput();
    // A fixed seed makes the random draws of a test repeat from run to run.
    srand(1);
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    oldDirectory = cwd;
    folder = std::make_unique<TempDir>();
    // The battle finds its backgrounds by relative path (./data/images/...), so the move comes
    // before the folders and pictures are made.
    ASSERT_EQ(0, chdir(folder->path().c_str()));
    ASSERT_EQ(0, mkdir("data", 0755));
    ASSERT_EQ(0, mkdir("data/images", 0755));
    writePicture("data/images/valley.pcx", makecol(0, 0, 0));
    writePicture("data/images/cave.pcx", makecol(0, 0, 0));
    writePicture("data/images/desert.pcx", makecol(0, 0, 0));
    writePicture("data/images/saba.pcx", makecol(0, 0, 0));
    game.areaIndex = 0;
    game.tutorialPending = false;
    game.state = Walking;
    game.party = std::make_unique<Party>();
    party = game.party.get();
}

void BattleFixture::TearDown() {
    endSession();
    battle = nullptr;
    party = nullptr;
    // The fixture owns the types; game.monsterTypes holds the same pointers and is only cleared,
    // or each type would be deleted twice.
    for (MonsterType* type : types) delete type;
    types.clear();
    game.monsterTypes.clear();
    releaseKeys();
    // Step out of the temporary folder before its owner is destroyed.
    ASSERT_EQ(0, chdir(oldDirectory.c_str()));
    folder.reset();
}

Character* BattleFixture::addMember(const char* name, int hp, int maxHp) {
    Character* member = new Character();
    member->stats->setName(name);
    member->stats->hp = hp;
    member->stats->maxHp = maxHp;
    member->stats->xpNext = 1000000;
    party->addMember(member);
    // The first member added leads; later ones leave an existing leader alone.
    if (!party->leader) party->setLeaderByIndex(0);
    return member;
}

MonsterType* BattleFixture::addType(int id, int hp, int behaviour, int width, int height) {
    MonsterType* type = new MonsterType();
    type->id = id;
    if (!type->stats) type->stats = new StatBlock();
    type->stats->hp = hp;
    type->stats->maxHp = hp;
    type->behaviour = behaviour;
    type->image = create_bitmap(width, height);
    clear_to_color(type->image, makecol(90, 90, 90));
    types.push_back(type);
    game.monsterTypes.push_back(type);
    return type;
}

MonsterGroup BattleFixture::makeGroup(const std::vector<int>& ids, const std::vector<int>& xs) {
    MonsterGroup group;
    group.id = 1;
    group.weight = 1;
    group.monsterIds = ids;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Places not given fall back to 100 plus 120 for each index: the third monster stands at
        // 100 + 240 = 340.
        group.monsterX.push_back(i < xs.size() ? xs[i] : 100 + 120 * static_cast<int>(i));
        group.monsterY.push_back(100);
    }
    return group;
}

Battle* BattleFixture::startBattle(const std::vector<int>& ids, const std::vector<int>& xs) {
    MonsterGroup group = makeGroup(ids, xs);
    game.battle = std::make_unique<Battle>(group);
    battle = game.battle.get();
    for (Character* member : party->members) {
        member->stats->timeBar = 0.0f;
        member->stats->speed = 0.0f;
    }
    // Done after the battle is built, since new monsters come with random bars that would let them
    // act.
    for (Monster* monster : battle->monsters) {
        monster->stats->timeBar = -100000.0f;
        monster->stats->speed = 0.0f;
    }
    return battle;
}

void BattleFixture::tick(int count) {
    for (int i = 0; i < count; ++i) {
        tickCounter += 1;
        battle->update();
    }
}

void BattleFixture::openTargetChoice(Character* member, int code) {
    member->stats->timeBar = 100.0f;
    // The box must open in a tick of its own, so that the key goes down with the menu already
    // there.
    tick();
    ASSERT_EQ(member, battle->activeMember);
    holdKey(code);
    tick();
    releaseKeys();
    ASSERT_EQ(Target, battle->phase);
}

void BattleFixture::releaseKeys() {
    for (int i = 0; i < KEY_MAX; ++i) key[i] = 0;
}

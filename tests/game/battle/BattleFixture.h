#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/Battle.h"
#include "game/battle/Monster.h"
#include "game/data/MonsterGroup.h"
#include "game/data/MonsterType.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/data/StatBlock.h"
#include "support/PopUpText.h"
#include "support/TempDir.h"

// A battle-ready world for tests: a party of plain members (no sprite sheets),
// monster types with small pictures in game.monsterTypes, and a temporary
// working folder holding the three background pictures.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A member with the given hit points; speed 0 keeps its bar still.
    Character* addMember(const char* name, int hp, int maxHp);
    // A monster type; its picture is width x height, filled with one colour.
    MonsterType* addType(int id, int hp, int behaviour = 0, int width = 40, int height = 30);
    MonsterGroup makeGroup(const std::vector<int>& ids, const std::vector<int>& xs = {});
    // Builds the battle into game.battle and stills every bar (members at 0,
    // monsters far below 0) so that nothing acts unless a test says so.
    Battle* startBattle(const std::vector<int>& ids, const std::vector<int>& xs = {});
    // One frame-loop tick: the counter rises, then the battle updates.
    void tick(int count = 1);
    void holdKey(int code) { key[code] = 1; }
    void releaseKeys();
    // The member's bar fills and its box opens; `code` (A: Attack, S: Special)
    // is held for a tick and let go, and the battle waits for a target. Its
    // checks stop only itself: call it inside ASSERT_NO_FATAL_FAILURE.
    void openTargetChoice(Character* member, int code = KEY_A);

    // The game's party and battle (game.party, game.battle).
    Party* party = nullptr;
    Battle* battle = nullptr;
    std::vector<MonsterType*> types;
    std::string oldDirectory;
    std::unique_ptr<TempDir> folder;
};

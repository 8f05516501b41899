/*
 * Checks how walking builds up the chance of a fight and how a fight begins, then how a zone picks
 * its monster group and which tiles it covers. The walking tests share one area with a single zone
 * and work on the global game.encounterChance, either by calling checkEncounter directly or by
 * running whole ticks with a key held. Setting that chance to 5000 makes a fight certain, so those
 * tests do not depend on the random draw.
 */
#include <cstdlib>

#include "support/HeadlessAllegro.h"
#include "support/MapAreaFixture.h"
#include "game/battle/Battle.h"
#include "game/world/EncounterZone.h"

namespace {

using worldfiles::Records;

class EncounterTest : public MapAreaFixture {
protected:
    // Zone covering tiles (0..20, 0..20), group 7.
    MapArea& inZone() {
        // After the keyword come the number of zones, then left, top, right and bottom, the number
        // of groups and their ids. The leader's tile (10, 10) lies inside and is pixel (160, 160),
        // the position the tests pass on.
        Records r;
        r.text("MAREA").number(1).number(0).number(0).number(20).number(20).number(1).number(7);
        MapArea& area = enter(40, 30, r);
        // The chance does not grow while a title is up, so the one shown on entering has to go
        // first.
        game.areaTitle.reset();  // the valley's title has floated away
        area.placeLeader(10, 10);
        return area;
    }
};

TEST_F(EncounterTest, ChanceCrossesOneHalfOnTheHundredAndTwentyFifthStep) {
    MapArea& area = inZone();
    // The chance grows outside a zone as well, which lets the steps be counted without a fight
    // cutting in.
    area.zones[0]->left = 30;  // the leader is outside the zone: no draws
    for (int step = 1; step <= 124; ++step) area.checkEncounter(160, 160);
    EXPECT_LE(game.encounterChance, 0.5f);
    area.checkEncounter(160, 160);
    EXPECT_GT(game.encounterChance, 0.5f);
    EXPECT_EQ(Walking, game.state);
}

TEST_F(EncounterTest, NoChanceGrowsWhileATitleFloats) {
    MapArea& area = inZone();
    game.areaTitle = std::make_unique<FloatingText>();
    for (int step = 0; step < 10; ++step) area.checkEncounter(160, 160);
    EXPECT_EQ(0.0f, game.encounterChance);
}

TEST_F(EncounterTest, HoldingRPreventsTheFightButTheChanceKeepsGrowing) {
    MapArea& area = inZone();
    game.encounterChance = 5000.0f;  // above every draw
    key[KEY_R] = 1;
    headless::nextTick();
    area.checkEncounter(160, 160);
    EXPECT_EQ(Walking, game.state);
    EXPECT_GT(game.encounterChance, 5000.0f);
    // The fight was only held back: the chance was not used up, so the first check after the key
    // is released starts it.
    key[KEY_R] = 0;
    headless::nextTick();
    area.checkEncounter(160, 160);
    EXPECT_EQ(BattleIntro, game.state);
}

TEST_F(EncounterTest, AWalkingStepStartsTheFightWithItsBanner) {
    inZone();
    game.encounterChance = 5000.0f;
    key[KEY_RIGHT] = 1;
    tick();
    EXPECT_EQ(BattleIntro, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
    ASSERT_NE(nullptr, game.battle);
    EXPECT_EQ(7, game.battle->group.id);
    EXPECT_EQ(Walking, game.battle->returnState);
    EXPECT_EQ(0.0f, game.encounterChance);
    // The banner takes the same slot as an area's title. Its length is asserted first because the
    // lines below index into it.
    ASSERT_NE(nullptr, game.areaTitle);
    ASSERT_EQ(17u, game.areaTitle->letters.size());
    EXPECT_EQ('F', game.areaTitle->letters[2]->character);
    EXPECT_EQ(250, game.areaTitle->letters[0]->x);
    EXPECT_EQ(240, game.areaTitle->letters[0]->y);
    EXPECT_EQ(midi_pos, game.savedMusicPos);
}

TEST_F(EncounterTest, StandingStillNeverFights) {
    inZone();
    game.encounterChance = 5000.0f;
    for (int i = 0; i < 100; ++i) tick();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(5000.0f, game.encounterChance);
}

TEST(EncounterZoneDraw, WeightedDrawFavoursHeavyGroupsAndTheEarlierOnTies) {
    MonsterGroup light, heavy;
    light.weight = 1;
    heavy.weight = 10;
    EncounterZone zone;
    zone.groups = {&light};
    srand(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(&light, zone.chooseGroup());

    zone.groups = {&light, &heavy};
    srand(11);
    int heavyWins = 0;
    // The heavy draw is 0 about once in 10, so some 900 wins in 1000 are expected. The bounds lie
    // 50 to either side, over five standard deviations of about 9.5.
    for (int i = 0; i < 1000; ++i) heavyWins += zone.chooseGroup() == &heavy;
    // The heavy group loses only when its draw is 0 (a tie goes to the first).
    EXPECT_GT(heavyWins, 850);
    EXPECT_LT(heavyWins, 950);

    zone.groups = {};
    EXPECT_EQ(nullptr, zone.chooseGroup());
}

TEST(EncounterZoneDraw, ContainsIsInclusive) {
    EncounterZone zone;
    zone.left = 2;
    zone.top = 3;
    zone.right = 4;
    zone.bottom = 5;
    struct Case {
        int col, row;
        // Two opposite corners are inside, and one tile past each of the four sides is outside.
        bool inside;
    } cases[] = {{2, 3, true}, {4, 5, true}, {1, 3, false}, {5, 5, false}, {3, 6, false}, {3, 2, false}};
    for (const Case& c : cases) EXPECT_EQ(c.inside, zone.contains(c.col, c.row)) << c.col << "," << c.row;
}

}  // namespace

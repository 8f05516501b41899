/*
 * Checks what an area puts on the screen and how its people move. Tests load an area, draw it on
 * an off-screen bitmap and read single pixels, telling hero, person, wall and grass apart by their
 * plain colours. Some set sprite positions or the game state directly and draw without a tick, so
 * that only the drawing is tested. Others run many ticks and check after each one that a wandering
 * person keeps within its bounds.
 */
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "support/MapAreaFixture.h"
#include "game/world/MapPerson.h"
#include "game/party/Sprite.h"

namespace {

using worldfiles::Records;

class MapDrawingTest : public MapAreaFixture {
protected:
    BITMAP* canvas = nullptr;
    // A pixel that still has this colour was not drawn on.
    static constexpr int background = 0x101010;

    void SetUp() override {
        // The fixture is set up before the bitmap is made and taken down after it is destroyed, so
        // the bitmap exists only while the fixture is ready.
        MapAreaFixture::SetUp();
        canvas = create_bitmap(640, 480);
        clear_to_color(canvas, background);
    }
    void TearDown() override {
        destroy_bitmap(canvas);
        MapAreaFixture::TearDown();
    }
    Records oneElder(int col, int row) {
        Records r;
        r.text("NPC").number(1).number(0).number(col).number(row).text("./data/images/person.bmp");
        r.text("Elder").number(1).text("Hi");
        return r;
    }
};

TEST_F(MapDrawingTest, SmallMapSitsInTheMiddleWithTheLeaderOnItsFirstTile) {
    // The single wall on the last tile shows that the map is drawn right to its far corner.
    MapArea& area = enter(30, 20, Records(), {{{29, 19}, worldfiles::Wall}});
    area.placeLeader(0, 0);
    area.draw(canvas);
    EXPECT_EQ(80, area.viewX);
    EXPECT_EQ(80, area.viewY);
    EXPECT_EQ(background, getpixel(canvas, 79, 300)) << "left of the viewport";
    EXPECT_EQ(background, getpixel(canvas, 560, 300)) << "right of the viewport";
    // The middle of tile (29, 19) behind the 80-pixel margins is (552, 392).
    EXPECT_EQ(worldfiles::wallColour, getpixel(canvas, 80 + 29 * 16 + 8, 80 + 19 * 16 + 8));
    EXPECT_EQ(heroColour, getpixel(canvas, 80, 80)) << "leader at screen (80, 80)";
    // The figure is 24 x 32 pixels: (23, 31) is its last pixel, and column 24 already shows the
    // grass.
    EXPECT_EQ(heroColour, getpixel(canvas, 80 + 23, 80 + 31));
    EXPECT_EQ(worldfiles::grassColour, getpixel(canvas, 80 + 24, 80 + 10));
}

TEST_F(MapDrawingTest, LeaderIsDrawnOnlyWhileWalkingOrTalking) {
    struct Case {
        int state;
        bool shown;
    } cases[] = {{Walking, true},      {MapTransition, true}, {Dialogue, true}, {RunningSequence, true},
                 {InMenu, false},      {SavePrompt, false},   {SaveSlots, false},
                 {BattleIntro, false}};
    MapArea& area = enter(40, 30, Records());
    area.placeLeader(10, 10);
    for (const Case& c : cases) {
        game.state = c.state;
        clear_to_color(canvas, background);
        area.draw(canvas);
        // The map fills the screen without an offset, so the leader covers 160 to 183 across and
        // 160 to 191 down, and (170, 170) lies inside it.
        EXPECT_EQ(c.shown, getpixel(canvas, 170, 170) == heroColour) << c.state;
    }
}

TEST_F(MapDrawingTest, APersonBelowTheLeaderIsDrawnOverIt) {
    // Leader at map (160, 160); the elder overlaps it 8 pixels lower or higher.
    MapArea& lower = enter(40, 30, oneElder(10, 10));
    lower.placeLeader(10, 10);
    // The elder now covers rows 168 to 199 and the leader 160 to 191, so both share row 180 and
    // its colour tells who is in front.
    lower.people[0]->sprite->y = 168;
    lower.draw(canvas);
    EXPECT_EQ(personColour, getpixel(canvas, 170, 180));
    game.mapArea.reset();

    MapArea& higher = enter(40, 30, oneElder(10, 10));
    higher.placeLeader(10, 10);
    // Now the elder covers rows 152 to 183, which still include row 180.
    higher.people[0]->sprite->y = 152;
    clear_to_color(canvas, background);
    higher.draw(canvas);
    EXPECT_EQ(heroColour, getpixel(canvas, 170, 180));
}

TEST_F(MapDrawingTest, PeopleInTheWrongOrderAreSwappedByTheNextUpdate) {
    Records r;
    r.text("NPC").number(2);
    r.number(0).number(5).number(9).text("./data/images/person.bmp").text("Low").number(0);
    r.number(0).number(8).number(3).text("./data/images/person.bmp").text("High").number(0);
    MapArea& area = enter(40, 30, r);
    area.placeLeader(20, 20);
    ASSERT_STREQ("Low", area.people[0]->name);
    // One tick is enough here because the list holds a single pair to swap.
    tick();
    EXPECT_STREQ("High", area.people[0]->name);
    EXPECT_STREQ("Low", area.people[1]->name);
}

TEST_F(MapDrawingTest, SavePointAndChestAreDrawnAtTheirTiles) {
    Records r;
    r.text("SAVE").number(6).number(7);
    r.text("TREASURE").number(1).number(3).number(12).number(12).number(1).number(1);
    MapArea& area = enter(40, 30, r);
    // The leader stands far off so that it does not cover the pixels read below.
    area.placeLeader(30, 25);
    area.draw(canvas);
    // The save point's picture starts 12 pixels left of and 16 above its tile, at (84, 96).
    EXPECT_EQ(0x2040C0, getpixel(canvas, 6 * 16 - 12, 7 * 16 - 16)) << "save point corner";
    EXPECT_EQ(0xA07020, getpixel(canvas, 12 * 16 + 1, 12 * 16 + 1)) << "chest";
}

TEST_F(MapDrawingTest, StillPersonOnlyAnimatesAndAWanderingOneTurnsBackAtWalls) {
    Records r;
    r.text("NPC").number(2);
    r.number(0).number(5).number(5).text("./data/images/person.bmp").text("Still").number(0);
    r.number(1).number(20).number(10).text("./data/images/person.bmp").text("Walker").number(0);
    // Placed on (20, 10), the walker's middle (x + 12, y + 16) and feet
    // (x + 12, y + 30) are in cell (20, 11). Cells 19..21 x 11..12 are free;
    // every cell around them has a wall, of one direction only.
    worldfiles::Cells walls;
    // The walls form a ring two cells thick around the free cells. They carry one direction's bit
    // only, so the walker is expected to turn back at a cell with any wall, whichever way it
    // comes.
    for (int col = 17; col <= 23; ++col)
        for (int row = 9; row <= 14; ++row)
            if (col < 19 || col > 21 || row < 11 || row > 12) walls[{col, row}] = worldfiles::LeftOnly;
    MapArea& area = enter(40, 30, r, walls);
    area.placeLeader(2, 2);
    // The seed makes the walk repeat from run to run.
    srand(5);
    const MapPerson& still = *area.people[0];
    const MapPerson& walker = *area.people[1];
    std::set<std::pair<int, int>> walkerSpots;
    std::set<int> stillColumns;
    for (int i = 0; i < 600; ++i) {
        tick();
        walkerSpots.insert({walker.sprite->x, walker.sprite->y});
        stillColumns.insert(still.sprite->column);
        const int col = (walker.sprite->x + 12) / 16;
        ASSERT_GE(col, 19);
        ASSERT_LE(col, 21);
        // The middle must not rise above row 11 and the feet must not sink below row 12, so the
        // two limits use different points.
        ASSERT_GE((walker.sprite->y + 16) / 16, 11);
        ASSERT_LE((walker.sprite->y + 30) / 16, 12);
    }
    EXPECT_EQ(80, still.sprite->x);
    EXPECT_EQ(80, still.sprite->y);
    // The sprite steps through three picture columns while its position stays the same.
    EXPECT_EQ(3u, stillColumns.size()) << "animates in place";
    // Without this, a walker that never moved would pass every check in the loop.
    EXPECT_GT(walkerSpots.size(), 3u) << "the walker does wander";
}

// In open ground a wanderer keeps within three tiles of where it stood, and
// never onto a chest's tiles.
TEST_F(MapDrawingTest, AWandererStaysNearHomeAndOffChests) {
    Records r;
    r.text("NPC").number(1);
    r.number(1).number(20).number(10).text("./data/images/person.bmp").text("Walker").number(0);
    // The chest stands right beside the walker's starting tile, well within its range, so it is in
    // the way from the start.
    r.text("TREASURE").number(1).number(5).number(21).number(10).number(1).number(1);
    MapArea& area = enter(40, 30, r);
    area.placeLeader(2, 2);
    srand(11);
    const MapPerson& walker = *area.people[0];
    int farthest = 0;
    for (int i = 0; i < 3000; ++i) {
        tick();
        const int col = (walker.sprite->x + 12) / 16;
        const int row = (walker.sprite->y + 16) / 16;
        const int feetRow = (walker.sprite->y + 30) / 16;
        ASSERT_LE(std::abs(col - 20), 3);
        // Home is row 11, not 10, because the middle of a figure placed on row 10 is at 160 + 16 =
        // 176.
        ASSERT_LE(std::abs(row - 11), 3);
        // The chest takes up two rows, 10 and 11, and both the middle and the feet have to keep
        // off them.
        ASSERT_FALSE(col == 21 && (row == 10 || row == 11 || feetRow == 10 || feetRow == 11)) << "on the chest";
        farthest = std::max(farthest, std::abs(col - 20) + std::abs(row - 11));
    }
    EXPECT_GE(farthest, 2) << "it does wander";
}

}  // namespace

namespace {

// People and leader by their feet: a taller figure whose picture starts
// higher but whose feet are lower stands in front; the list's order (put
// right one swap per tick) does not matter.
TEST_F(MapDrawingTest, PeopleAndLeaderAreDrawnInTheOrderOfTheirFeet) {
    Records r;
    r.text("NPC").number(2);
    r.number(0).number(10).number(10).text("./data/images/person.bmp").text("Near").number(0);
    r.number(0).number(10).number(8).text("./data/images/person.bmp").text("Far").number(0);
    MapArea& area = enter(40, 30, r);
    area.placeLeader(10, 10);  // leader at map (160, 160), feet at 192
    MapPerson* near = area.people[0];
    // Its picture starts 10 pixels above the leader's, so sorting by the top edge would put it
    // behind. The feet decide: 150 + 48 = 198 against 192.
    near->sprite->y = 150;
    near->sprite->frameHeight = 48;  // feet at 198: in front of the leader
    area.people[1]->sprite->y = 190;  // feet at 222 but listed after: in front of both
    // Moved aside so that it does not cover the pixel under test.
    area.people[1]->sprite->x = 400;
    area.draw(canvas);
    EXPECT_EQ(personColour, getpixel(canvas, 170, 170)) << "the tall one over the leader";
    // The feet move up to 150 + 32 = 182, above the leader's 192, though the sprite's y is
    // unchanged.
    near->sprite->frameHeight = 32;  // feet at 182: now behind the leader
    clear_to_color(canvas, background);
    area.draw(canvas);
    EXPECT_EQ(heroColour, getpixel(canvas, 170, 170));
}

// A gate opens on the screen in the tick its stage comes, as it opens in the
// walls: the ground picture the map keeps is drawn again where it was.
TEST_F(MapDrawingTest, AGateOpensOnTheScreenInTheTickItsStageComes) {
    Records gate;
    gate.text("GATE").number(1).number(4).number(3).number(5).number(3).number(2);
    const worldfiles::Cells rocks = {{{4, 3}, worldfiles::Wall}, {{5, 3}, worldfiles::Wall}};
    game.storyStage = 1;
    // The ground layer has no walls; the rocks are in the upper layer, so clearing them uncovers
    // grass.
    MapArea& area = enter(40, 30, gate, {}, &rocks);
    area.placeLeader(20, 20);
    // Clears and draws the whole area each time, so no rock can remain from an earlier picture,
    // then reads the middle of a tile in row 3.
    const auto rockAt = [&area, this](int col) {
        clear_to_color(canvas, background);
        area.draw(canvas);
        return getpixel(canvas, area.mapToScreenX(col * 16 + 8), area.mapToScreenY(3 * 16 + 8));
    };
    tick();
    EXPECT_EQ(worldfiles::wallColour, rockAt(4)) << "shut: the rocks are drawn";
    game.storyStage = 2;  // a scene's advance
    tick();
    // Both rocks have to be gone after the same tick, not one after the other.
    EXPECT_EQ(worldfiles::grassColour, rockAt(4));
    EXPECT_EQ(worldfiles::grassColour, rockAt(5));
}

}  // namespace

#include "support/HeadlessAllegro.h"
#include "game/shell/Colours.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/Ticks.h"
#include "game/world/MapPerson.h"
#include "support/MapAreaFixture.h"

namespace {

using worldfiles::Records;

// The map states as the frame loop runs them: a tick is update(), a frame
// drawFrame() into the off-screen buffer.
class WorldFrameLoopTest : public MapAreaFixture {
protected:
    void SetUp() override {
        MapAreaFixture::SetUp();
        buffer = create_bitmap(640, 480);
        clear_bitmap(buffer);
        game.fadeAlpha = 255;
        game.lastFadeTick = 0;
    }
    void TearDown() override {
        destroy_bitmap(buffer);
        buffer = nullptr;
        pendingTicks = 0;
        MapAreaFixture::TearDown();
    }
    void frameTick() {
        headless::nextTick();
        update();
    }
    // A valley whose tile (4, 4) leads to the cave's (10, 12); the cave has a
    // wall at (3, 3). The leader steps onto the tile for one tick.
    MapArea& stepOntoTheCavesTeleport() {
        worldfiles::writeMap("./data/maps/cave.fmp", 30, 20, {{{3, 3}, worldfiles::Wall}});
        Records cave;
        cave.text("./data/maps/cave.fmp").number(1);
        cave.write("./data/areas/cave.dat");
        Records r;
        r.text("TELEPORT").number(1).number(4).number(5).number(10).number(12).text("./data/areas/cave.dat");
        MapArea& valley = enter(40, 30, r);
        game.areaTitle.reset();
        valley.placeLeader(4, 4);
        frameTick();
        return valley;
    }
};

TEST_F(WorldFrameLoopTest, ATeleportFadesOutThenLoadsTheOtherAreaWithItsTitle) {
    MapArea& valley = stepOntoTheCavesTeleport();
    ASSERT_EQ(MapTransition, game.state);
    int frames = 0;
    while (frames < 200) {
        frameTick();
        if (game.fadeAlpha <= 0) break;
        drawFrame();
        ASSERT_EQ(&valley, game.mapArea.get()) << "the old map shows while the picture darkens";
        ++frames;
    }
    EXPECT_GT(frames, 90);
    drawFrame();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(FadeIn, game.fadeDirection);
    ASSERT_NE(nullptr, game.mapArea);
    EXPECT_STREQ("./data/areas/cave.dat", game.mapArea->fileName);
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(10, col);
    EXPECT_EQ(12, row);
    EXPECT_EQ(1, game.areaIndex);
    ASSERT_NE(nullptr, game.areaTitle);
    EXPECT_EQ('T', game.areaTitle->letters[10]->character) << "Tulkarm's Cavern";
    drawFrame();
    EXPECT_EQ(worldfiles::wallColour, getpixel(buffer, 80 + 3 * 16 + 8, 80 + 3 * 16 + 8));
}

// The next map comes in the tick that finds the picture dark, whether frames
// are drawn or not. The frame after that tick is the turn: no map in it yet.
TEST_F(WorldFrameLoopTest, TheNextMapComesInTheTickThatFindsThePictureDark) {
    stepOntoTheCavesTeleport();
    ASSERT_EQ(MapTransition, game.state);
    for (int ticks = 0; ticks < 300 && game.state == MapTransition; ++ticks) {
        frameTick();
        if (game.state == MapTransition) {
            ASSERT_GT(game.fadeAlpha, 0) << "a dark picture waits for nothing";
        }
    }
    ASSERT_EQ(Walking, game.state);
    EXPECT_EQ(0, game.fadeAlpha);
    EXPECT_EQ(FadeIn, game.fadeDirection);
    EXPECT_STREQ("./data/areas/cave.dat", game.mapArea->fileName);
    const int wallX = 80 + 3 * 16 + 8, wallY = 80 + 3 * 16 + 8;
    drawFrame();
    EXPECT_EQ(0, getpixel(buffer, wallX, wallY)) << "the turn's frame";
    drawFrame();
    EXPECT_EQ(worldfiles::wallColour, getpixel(buffer, wallX, wallY));
}

// The ticks that came while the next map loaded are dropped: played at once,
// a key held through the door would walk the party on before a frame shows.
TEST_F(WorldFrameLoopTest, TicksThatCameWhileTheNextMapLoadedAreNotPlayed) {
    stepOntoTheCavesTeleport();
    ASSERT_EQ(MapTransition, game.state);
    for (int ticks = 0; ticks < 300 && game.state == MapTransition; ++ticks) {
        pendingTicks = 40;
        frameTick();
        if (game.state == MapTransition) {
            ASSERT_EQ(40, pendingTicks.load()) << "a fading tick keeps the others";
        }
    }
    ASSERT_EQ(Walking, game.state);
    EXPECT_EQ(0, pendingTicks.load());
}

TEST_F(WorldFrameLoopTest, TalkingShowsTheBoxOverTheMapUntilItCloses) {
    Records r;
    r.text("NPC").number(1).number(0).number(11).number(10).text("./data/images/person.bmp");
    r.text("Elder").number(1).text("Welcome.");
    MapArea& area = enter(40, 30, r);
    area.placeLeader(10, 9);
    key[KEY_ENTER] = 1;
    frameTick();
    key[KEY_ENTER] = 0;
    ASSERT_EQ(Dialogue, game.state);
    game.messageBox->setFrameColour(colour::darkGreen);
    game.messageBox->setCentred(1);
    for (int i = 0; i < 60; ++i) frameTick();
    drawFrame();
    MessageBox& box = *game.messageBox;
    EXPECT_EQ(colour::white, getpixel(buffer, box.left, box.top)) << "the box over the map";
    EXPECT_EQ(heroColour, getpixel(buffer, 165, 170)) << "the leader still shows";
    key[KEY_ENTER] = 1;
    frameTick();
    key[KEY_ENTER] = 0;
    for (int i = 0; i < 60 && game.state == Dialogue; ++i) frameTick();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(colour::darkBlue, box.frameColour);
    EXPECT_EQ(0, box.centred);
}

TEST_F(WorldFrameLoopTest, WithoutTheMenuASavePointHealsAndLeavesTheLeaderThere) {
    Records r;
    r.text("SAVE").number(6).number(7);
    MapArea& area = enter(40, 30, r);
    area.placeLeader(5, 8);
    frameTick();
    area.placeLeader(5, 5);
    frameTick();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(120, leader().stats->hp);
    int col = 0, row = 0;
    area.leaderTile(col, row);
    EXPECT_EQ(5, col);
    EXPECT_EQ(5, row);
    frameTick();
    EXPECT_EQ(Walking, game.state) << "not asked again while standing there";
}

}  // namespace

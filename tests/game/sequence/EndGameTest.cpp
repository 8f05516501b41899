// The end of the game: the ending's last scene command and the game-over
// screen both fade out and leave a clean title menu behind.
#include <memory>
#include <string>

#include "support/HeadlessAllegro.h"
#include "game/menu/GameMenu.h"
#include "game/sequence/Sequence.h"
#include "game/shell/Config.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/SaveAndLoad.h"
#include "game/world/MapPerson.h"
#include "support/FileBytes.h"
#include "support/MapAreaFixture.h"
#include "support/ScopedGameConfig.h"

namespace {

using worldfiles::Records;

// An area with the Elder on tile (10, 5) whose scene is the ending, played by
// the frame loop: a tick is update(), a frame drawFrame().
class EndGameTest : public MapAreaFixture {
protected:
    Config config;
    ScopedGameConfig usingConfig{&config};

    void SetUp() override {
        MapAreaFixture::SetUp();
        buffer = create_bitmap(640, 480);
        game.fadeBuffer = create_bitmap(640, 480);
        game.fadeAlpha = 255;
        game.lastFadeTick = 0;
        config.musicVolume = 200;
        game.midiVolume = 200;
    }
    void TearDown() override {
        destroy_bitmap(buffer);
        destroy_bitmap(game.fadeBuffer);
        buffer = game.fadeBuffer = nullptr;
        MapAreaFixture::TearDown();
    }

    // The area with the Elder, his scene holding `commands`, a game menu and
    // a story well under way (stage 3, a chest opened, a scene played).
    void enterEnding(int commandCount, const Records& commands) {
        Records sections;
        sections.text("NPC").number(1);
        sections.number(0).number(10).number(5).text("./data/images/person.bmp").text("Elder");
        sections.number(1).text("The star!");
        sections.text("SEQUENCE").number(1).number(0).text("Elder").number(commandCount);
        Records head;
        head.text("./data/maps/test.fmp").number(3);
        worldfiles::writeMap("./data/maps/test.fmp", 40, 30, {});
        EXPECT_TRUE(writeBytes("./data/areas/test.dat", head.bytes() + sections.bytes() + commands.bytes()));
        game.mapArea = std::make_unique<MapArea>("./data/areas/test.dat");
        game.gameMenu = std::make_unique<GameMenu>(game.party.get());
        game.storyStage = 3;
        game.openedChests = {60, 61};
        game.startedScenes = {{"./data/areas/gate.dat#0", 2}};
        game.areaIndex = 3;
    }

    // The title menu's pictures are not loaded here: its frames are not drawn.
    void frame() {
        headless::nextTick();
        update();
        if (game.state != TitleMenu) drawFrame();
    }

    // Enter beside the Elder: his talk starts the scene.
    void talkToElder() {
        game.mapArea->placeLeader(11, 6);
        key[KEY_ENTER] = 1;
        frame();
        key[KEY_ENTER] = 0;
    }

    // Runs frames while the state stays `state`; returns how many ran.
    int framesWhile(int state, int limit = 400) {
        int frames = 0;
        while (game.state == state && frames < limit) {
            frame();
            ++frames;
        }
        return frames;
    }

    void expectCleanTitleMenu() {
        EXPECT_EQ(TitleMenu, game.state);
        EXPECT_EQ(FadeIn, game.fadeDirection);
        EXPECT_EQ(nullptr, game.mapArea);
        EXPECT_EQ(nullptr, game.gameMenu);
        EXPECT_EQ(nullptr, game.gameOverScreen);
        EXPECT_EQ(nullptr, game.battle);
        ASSERT_NE(nullptr, game.party);
        EXPECT_EQ(0, game.party->memberCount());
        EXPECT_EQ(nullptr, game.party->leader);
        EXPECT_EQ(0, game.storyStage);
        EXPECT_TRUE(game.openedChests.empty());
        EXPECT_TRUE(game.startedScenes.empty());
        EXPECT_EQ(-1, game.areaIndex);
        EXPECT_EQ(200, game.midiVolume) << "the title plays at the configured volume";
    }
};

TEST_F(EndGameTest, TheEndingFadesOutOverTheMapAndOpensACleanTitleMenu) {
    Records commands;
    commands.number(2).text("Elder").text("Farewell!");
    commands.number(14).number(40).number(60).number(1);  // the music quietens
    commands.number(17);
    enterEnding(3, commands);
    talkToElder();
    ASSERT_EQ(RunningSequence, game.state);
    frame();
    ASSERT_FALSE(game.messageBox->isClosed()) << "the Elder says farewell";
    game.messageBox->close();
    int beforeFade = 0;
    while (game.state == RunningSequence && game.fadeDirection == Hold && beforeFade < 200) {
        frame();
        ++beforeFade;
    }
    ASSERT_EQ(RunningSequence, game.state);
    EXPECT_GT(beforeFade, 60) << "the volume fades for 60 ticks first";
    EXPECT_EQ(40, game.midiVolume);
    EXPECT_GE(game.fadeAlpha, 250);

    // The screen darkens over the map; the scene's map area lives until black.
    const MapArea* area = game.mapArea.get();
    int lastAlpha = game.fadeAlpha;
    int fadeFrames = 0;
    while (game.state == RunningSequence && fadeFrames < 300) {
        frame();
        ++fadeFrames;
        if (game.state != RunningSequence) break;
        ASSERT_EQ(area, game.mapArea.get());
        ASSERT_LE(game.fadeAlpha, lastAlpha) << "the fade only darkens";
        EXPECT_EQ(FadeOut, game.fadeDirection);
        lastAlpha = game.fadeAlpha;
    }
    EXPECT_GE(fadeFrames, 100) << "255 in steps of 5 every second tick";
    EXPECT_LE(fadeFrames, 110);
    EXPECT_EQ(0, game.fadeAlpha);
    expectCleanTitleMenu();
}

TEST_F(EndGameTest, TheEndingAfterAFadedScreenStillEndsAtTheTitleMenu) {
    // A scene that faded the screen itself: the command finishes the fade.
    Records commands;
    commands.number(15).number(17);
    enterEnding(2, commands);
    talkToElder();
    game.messageBox->close();
    const int frames = framesWhile(RunningSequence);
    EXPECT_LT(frames, 400);
    expectCleanTitleMenu();
}

// Both ways out of a game leave the same title menu behind.
TEST_F(EndGameTest, GameOverAndTheEndingLeaveTheSameCleanState) {
    for (bool ending : {true, false}) {
        SCOPED_TRACE(ending ? "ending" : "game over");
        Records commands;
        commands.number(17);
        enterEnding(1, commands);
        if (ending) {
            talkToElder();
            game.messageBox->close();
            framesWhile(RunningSequence);
        } else {
            game.state = GameOver;
            game.fadeAlpha = 255;
            game.fadeDirection = Hold;
            frame();  // shown a frame before: it takes only a fresh press
            key[KEY_ENTER] = 1;
            frame();
            key[KEY_ENTER] = 0;
            ASSERT_EQ(GameOverFade, game.state);
            framesWhile(GameOverFade);
        }
        expectCleanTitleMenu();
        // The next New builds everything afresh on the empty party.
        worldfiles::writeStartingGame();
        loadGame("./data/tally_new.dat");
        ASSERT_NE(nullptr, game.gameMenu);
        EXPECT_EQ(1, game.party->memberCount());
        EXPECT_EQ(0, game.storyStage);
        // The next round's area and menu are made for the loaded party.
        game.mapArea.reset();
        game.gameMenu.reset();
        game.messageBox->close();
        game.state = Walking;
        game.fadeAlpha = 255;
        game.fadeDirection = Hold;
    }
}

}  // namespace

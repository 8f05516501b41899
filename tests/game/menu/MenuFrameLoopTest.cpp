#include "support/HeadlessAllegro.h"
#include "MenuFixture.h"
#include "game/shell/InputEvents.h"
#include "game/menu/GameOverScreen.h"
#include "game/menu/SavePromptScreen.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/GameEnd.h"

namespace {

using namespace menutest;

// The frame loop with the game's party, menu and game-over screen in the
// Game context, as a loaded game has them.
class MenuFrameLoop : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        game.gameMenu = std::move(ownMenu);
        game.gameOverScreen = std::make_unique<GameOverScreen>();
        game.party = std::move(ownParty);
        game.fadeAlpha = 255;
        buffer = create_bitmap(640, 480);
        clear_to_color(buffer, pack(40, 40, 40));
        caspar->sprite.x = 200;
        caspar->sprite.y = 150;
    }
    void TearDown() override {
        endSession();
        destroy_bitmap(buffer);
        buffer = nullptr;
        MenuFixture::TearDown();
    }
    void loopTick() {
        headless::nextTick();
        update();
    }
};

// M or Esc on the map opens the menu, which stays open: the menu, updated in
// the same tick, does not take that Esc as its own way back.
TEST_F(MenuFrameLoop, MOrEscOnTheMapOpensTheMenuAndRemembersTheLeader) {
    for (int code : {KEY_M, KEY_ESC}) {
        SCOPED_TRACE(code);
        game.state = Walking;
        receiveKeyEvent(code);
        receiveKeyEvent(code | 0x80);
        loopTick();
        EXPECT_EQ(InMenu, game.state);
        EXPECT_EQ(200, menu->leaderMapX);
        EXPECT_EQ(150, menu->leaderMapY);
        for (int i = 0; i < 5; ++i) loopTick();
        EXPECT_EQ(InMenu, game.state);
    }
}

// The Esc that closes "Saved!" returns to the map and does not open the menu there.
TEST_F(MenuFrameLoop, TheEscThatClosesTheSaveNoticeDoesNotOpenTheMenu) {
    game.savePrompt = std::make_unique<SavePromptScreen>([](const char*) { return true; });
    game.savePrompt->showNotice(true);
    game.state = SavePrompt;
    loopTick();
    receiveKeyEvent(KEY_ESC);
    receiveKeyEvent(KEY_ESC | 0x80);
    for (int i = 0; i < 5; ++i) loopTick();
    EXPECT_EQ(Walking, game.state);
}

TEST_F(MenuFrameLoop, TheMenuTakesItsKeysAndDrawsInTheMenuState) {
    game.state = InMenu;
    key[KEY_I] = 1;
    loopTick();
    key[KEY_I] = 0;
    EXPECT_EQ(ItemList, menu->mode);
    drawFrame();
    EXPECT_EQ(colour::white, getpixel(buffer, 220, 78));
    EXPECT_EQ(colour::white, getpixel(buffer, 450, 460));
}

TEST_F(MenuFrameLoop, GameOverShowsTheMenuAloneAndEnterFadesOut) {
    game.state = GameOver;
    drawFrame();
    EXPECT_EQ(colour::white, getpixel(buffer, 220, 78));
    // A tick with Enter up comes first, because the screen takes only a fresh press.
    loopTick();
    key[KEY_ENTER] = 1;
    loopTick();
    key[KEY_ENTER] = 0;
    EXPECT_EQ(GameOverFade, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
}

}  // namespace

#include "support/HeadlessAllegro.h"
#include "MenuFixture.h"
#include "game/menu/GameOverScreen.h"

namespace {

using namespace menutest;

// The game-over screen alone, on the menu tests' canvas.
class GameOverScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        game.state = GameOver;
    }
    // One tick of the frame loop, which updates the screen only while it shows.
    void tick() {
        headless::nextTick();
        if (game.state == GameOver) over.update();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Holds the key for exactly one tick.
    void press(int k) {
        key[k] = 1;
        tick();
        key[k] = 0;
    }
    void redrawOver(int background) {
        clear_to_color(canvas, background);
        over.draw(canvas);
    }
    int listFill() const { return pixel(x0 + 195, y0 + 95); }

    GameOverScreen over;
};

TEST_F(GameOverScreenTest, EnterFadesOutToTheTitleMenu) {
    tick();
    press(KEY_ENTER);
    EXPECT_EQ(GameOverFade, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
}

// An Enter still held from the battle that was lost does not skip the
// game-over screen: it must be let go and pressed again.
TEST_F(GameOverScreenTest, TakesOnlyAFreshEnter) {
    game.state = InBattle;
    key[KEY_ENTER] = 1;
    tick();
    game.state = GameOver;
    ticks(60);
    EXPECT_EQ(GameOver, game.state);
    key[KEY_ENTER] = 0;
    tick();
    EXPECT_EQ(GameOver, game.state);
    press(KEY_ENTER);
    EXPECT_EQ(GameOverFade, game.state);
}

TEST_F(GameOverScreenTest, BoxIsDarkRedAndTurnsBlueWhileItFades) {
    redrawOver(pack(200, 200, 200));
    EXPECT_GT(redOf(listFill()), blueOf(listFill()) + 40);
    EXPECT_TRUE(showsText("Game Over...", colour::white, x0 + 62, y0 + 20));
    EXPECT_TRUE(showsText("Press Enter to continue.", colour::yellow, x0 + 5, y0 + 90));
    EXPECT_NE(colour::white, pixel(190, 460)) << "no status panel";
    game.state = GameOverFade;
    redrawOver(pack(200, 200, 200));
    EXPECT_GT(blueOf(listFill()), redOf(listFill()) + 40);
    EXPECT_TRUE(showsText("Game Over...", colour::white, x0 + 62, y0 + 20));
}

}  // namespace

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "game/menu/GameMenu.h"
#include "game/shell/Colours.h"
#include "support/MapAreaFixture.h"

namespace {

// A map with a save point at (6, 7) and the menu for the party standing on it.
class SavePromptTest : public MapAreaFixture {
protected:
    // The test's menu, until a test hands it to the game.
    std::unique_ptr<GameMenu> ownMenu;
    GameMenu* menu = nullptr;
    BITMAP* canvas = nullptr;

    void SetUp() override {
        MapAreaFixture::SetUp();
        worldfiles::Records r;
        r.text("SAVE").number(6).number(7);
        enter(40, 30, r).placeLeader(5, 5);
        ownMenu = std::make_unique<GameMenu>(game.party.get());
        menu = ownMenu.get();
        game.state = SavePrompt;
        canvas = create_bitmap(640, 480);
    }
    void TearDown() override {
        ownMenu.reset();
        destroy_bitmap(canvas);
        game.state = Title;
        MapAreaFixture::TearDown();
    }
    void press(int k) {
        for (int i = 0; i <= menu->inputDelay; ++i) {
            ++tickCounter;
            menu->update();
        }
        key[k] = 1;
        ++tickCounter;
        menu->update();
        key[k] = 0;
    }
    void redraw() {
        clear_to_color(canvas, pack(40, 40, 40));
        menu->draw(canvas);
    }
    int countColour(int colour, int x, int y, int w, int h) const {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (getpixel(canvas, xx, yy) == colour) ++n;
        return n;
    }
};

TEST_F(SavePromptTest, NoLeavesTheLeaderOnTheCrystalAndReturnsToTheMap) {
    redraw();
    EXPECT_GT(countColour(colour::yellow, 285, 80, 80, 8), 20) << "Save Game? at (285, 80)";
    press(KEY_N);
    EXPECT_EQ(Walking, game.state);
    int col = 0, row = 0;
    game.mapArea->leaderTile(col, row);
    EXPECT_EQ(5, col);
    EXPECT_EQ(5, row);
    EXPECT_EQ(nullptr, std::fopen("./data/tally_old.dat", "rb"));
}

TEST_F(SavePromptTest, YesSavesShowsSavedAndEnterReturnsToTheMap) {
    press(KEY_Y);
    EXPECT_EQ(Saved, menu->mode);
    EXPECT_TRUE(menu->saveSucceeded);
    FILE* saved = std::fopen("./data/tally_old.dat", "rb");
    ASSERT_NE(nullptr, saved);
    std::fclose(saved);
    redraw();
    EXPECT_GT(countColour(colour::green, 287, 110, 48, 8), 20) << "Saved! in green";
    EXPECT_EQ(0, countColour(colour::red, 220, 110, 200, 8));
    press(KEY_ENTER);
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(MainMenu, menu->mode);
    EXPECT_EQ(10, menu->inputDelay);
}

TEST_F(SavePromptTest, AFailedSaveSaysSoInRed) {
    // A folder where the save file belongs: nothing can be written there.
    ASSERT_EQ(0, mkdir("./data/tally_old.dat", 0755));
    press(KEY_Y);
    EXPECT_EQ(Saved, menu->mode);
    EXPECT_FALSE(menu->saveSucceeded);
    redraw();
    EXPECT_GT(countColour(colour::red, 272, 110, 96, 8), 30) << "Save failed! in red";
    EXPECT_EQ(0, countColour(colour::green, 220, 110, 200, 8)) << "no Saved!";
    press(KEY_ESC);
    EXPECT_EQ(Walking, game.state);
}

TEST_F(SavePromptTest, ShopkeeperOpensTheShopWithTheGreeting) {
    worldfiles::Records r;
    r.text("SHOP").number(1).number(3).number(3).text("./data/images/person.bmp").text("Trader")
        .text("Fine wares!").number(2).number(1).number(2);
    game.mapArea.reset();
    enter(40, 30, r).placeLeader(3, 4);
    game.gameMenu = std::move(ownMenu);
    game.state = Walking;
    game.mapArea->search(game.party->leader->sprite.x, game.party->leader->sprite.y);
    EXPECT_EQ(InMenu, game.state);
    EXPECT_TRUE(menu->shopOpen);
    EXPECT_EQ(ShopMenu, menu->mode);
    EXPECT_EQ(2u, menu->shopStock.size());
}

}  // namespace

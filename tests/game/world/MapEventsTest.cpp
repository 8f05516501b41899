#include <string>

#include "support/HeadlessAllegro.h"
#include "game/menu/GameMenu.h"
#include "game/shell/Input.h"
#include "game/menu/GameOverScreen.h"
#include "game/menu/SavePromptScreen.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/SaveAndLoad.h"
#include "support/MapAreaFixture.h"
#include "game/world/MapPerson.h"
#include "game/party/Sprite.h"
#include "support/CaseNames.h"

namespace {

using worldfiles::Records;

TEST_F(MapAreaFixture, TwoTeleportsOnOneTileTheLastListedDecides) {
    Records r;
    r.text("TELEPORT").number(2);
    r.number(4).number(5).number(1).number(2).text("./data/areas/a.dat");
    r.number(4).number(5).number(3).number(4).text("./data/areas/b.dat");
    MapArea& area = enter(40, 30, r);
    area.placeLeader(4, 3);
    tick();
    EXPECT_EQ(Walking, game.state);
    // The teleport is taken under the leader's middle: placed on row 4, its
    // probe point lies in row 5.
    area.placeLeader(4, 4);
    tick();
    EXPECT_EQ(MapTransition, game.state);
    EXPECT_EQ(FadeOut, game.fadeDirection);
    EXPECT_STREQ("./data/areas/b.dat", game.pendingFile);
    EXPECT_EQ(3, game.pendingCol);
    EXPECT_EQ(4, game.pendingRow);
}

TEST_F(MapAreaFixture, SavePointRestoresHitPointsNotMagicAndOpensThePrompt) {
    Records r;
    r.text("SAVE").number(6).number(7);
    MapArea& area = enter(40, 30, r);
    // The crystal is drawn at (6*16-12, 7*16-16), 24 x 32 pixels, over tiles
    // 5..6 x 6..7; the leader placed at (5, 5) stands on (5, 6).
    area.placeLeader(5, 4);
    tick();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(100, leader().stats->hp);
    area.placeLeader(5, 5);
    tick();
    EXPECT_EQ(SavePrompt, game.state);
    for (Character* member : game.party->members) {
        EXPECT_EQ(120, member->stats->hp);
        EXPECT_EQ(30, member->stats->mp);
    }
}

struct CrystalStep {
    int col, row;  // where the leader is placed; it stands on the row below
    bool asks;
};

class SaveCrystal : public MapAreaFixture, public ::testing::WithParamInterface<CrystalStep> {};

// Every tile the crystal is drawn over answers; the tiles around it do not.
TEST_P(SaveCrystal, AnswersWhereItIsDrawn) {
    Records r;
    r.text("SAVE").number(6).number(7);
    MapArea& area = enter(40, 30, r);
    area.placeLeader(10, 10);
    tick();
    area.placeLeader(GetParam().col, GetParam().row);
    tick();
    EXPECT_EQ(GetParam().asks ? SavePrompt : Walking, game.state);
}

void PrintTo(const CrystalStep& c, std::ostream* out) {
    *out << casenames::of("col", c.col, "row", c.row, c.asks ? "asks" : "walks on");
}

INSTANTIATE_TEST_SUITE_P(Tiles, SaveCrystal,
                         ::testing::Values(CrystalStep{5, 5, true}, CrystalStep{6, 5, true}, CrystalStep{5, 6, true},
                                           CrystalStep{6, 6, true}, CrystalStep{4, 6, false},
                                           CrystalStep{7, 6, false}, CrystalStep{5, 4, false},
                                           CrystalStep{6, 7, false}));

TEST_F(MapAreaFixture, SaveCrystalAsksOncePerVisitAndAgainAfterLeaving) {
    Records r;
    r.text("SAVE").number(6).number(7);
    MapArea& area = enter(40, 30, r);
    area.placeLeader(5, 6);  // arriving on it (a game saved there) asks nothing
    tick();
    EXPECT_EQ(Walking, game.state);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        area.placeLeader(5, 8);
        tick();
        EXPECT_EQ(Walking, game.state);
        area.placeLeader(6, 6);
        tick();
        EXPECT_EQ(SavePrompt, game.state);
        game.state = Walking;  // the prompt answered; the leader still stands there
        tick();
        area.placeLeader(5, 6);  // a step on the crystal
        tick();
        EXPECT_EQ(Walking, game.state);
    }
}

class SearchTest : public MapAreaFixture {
protected:
    MapArea& withElder() {
        Records r;
        r.text("NPC").number(1).number(0).number(10).number(10).text("./data/images/person.bmp");
        r.text("Elder").number(2).text("Welcome.").text("Go well.");
        return enter(40, 30, r);
    }
    void pressEnter() {
        key[KEY_ENTER] = 1;
        tick();
        key[KEY_ENTER] = 0;
    }
};

TEST_F(SearchTest, EnterDiagonallyNextToAPersonTalks) {
    MapArea& area = withElder();
    area.placeLeader(9, 9);  // search tile (9, 9): diagonal to (10, 10)
    pressEnter();
    EXPECT_EQ(Dialogue, game.state);
    EXPECT_EQ(area.people[0], area.talkingTo);
    EXPECT_EQ("Elder", game.messageBox->title);
    EXPECT_EQ("Welcome.", game.messageBox->text);
    // The box stands 50 pixels above the person's screen position.
    EXPECT_EQ(160, game.messageBox->left);
    EXPECT_EQ(160 - 50, game.messageBox->top);
    EXPECT_EQ(200, game.messageBox->targetWidth);
}

// The Enter that loaded the game, still down as the map appears, talks to
// nobody; a fresh press does.
TEST_F(SearchTest, AnEnterHeldFromTheSlotListSearchesOnlyWhenPressedAgain) {
    MapArea& area = withElder();
    area.placeLeader(9, 9);
    // Pressed in a tick the slot list had, before the map's first.
    key[KEY_ENTER] = 1;
    headless::nextTick();
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(Walking, game.state);
    EXPECT_TRUE(game.messageBox->isClosed());
    key[KEY_ENTER] = 0;
    tick();
    pressEnter();
    EXPECT_EQ(Dialogue, game.state);
    EXPECT_EQ("Welcome.", game.messageBox->text);
}

TEST_F(SearchTest, TwoTilesAwayNothingHappens) {
    MapArea& area = withElder();
    area.placeLeader(8, 10);
    pressEnter();
    EXPECT_EQ(Walking, game.state);
    EXPECT_EQ(nullptr, area.talkingTo);
    EXPECT_TRUE(game.messageBox->isClosed());
}

TEST_F(SearchTest, TheLineFollowsTheStoryStage) {
    MapArea& area = withElder();
    game.storyStage = 1;
    area.placeLeader(10, 9);
    pressEnter();
    EXPECT_EQ("Go well.", game.messageBox->text);
}

// Enter held on screens other than the map: the screen takes the key and the
// search does nothing, for a person and for a chest in reach. A search there
// used to start a talk that left the game-over screen or the "Saved!" notice
// waiting forever, and a shop's talk opened the chest beside it too.
TEST_F(SearchTest, EnterSearchesOnlyWhileWalking) {
    enum Reach { PersonInReach, ChestInReach };
    struct Screen {
        const char* what;
        int state;
        MenuMode mode;
        bool savedNotice;  // the save point shows "Saved!"
        int stateAfter;    // what the screen itself makes of Enter
    } screens[] = {
        {"save prompt", SavePrompt, MainMenu, false, SavePrompt},
        {"Saved! notice", SavePrompt, MainMenu, true, Walking},
        {"game over", GameOver, MainMenu, false, GameOverFade},
        {"shop just opened", Walking, ShopMenu, false, InMenu},
    };
    for (Reach reach : {PersonInReach, ChestInReach}) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.what) + (reach == PersonInReach ? ", person" : ", chest"));
            const bool shop = screen.mode == ShopMenu;
            Records r;
            if (shop) {
                r.text("SHOP").number(1).number(10).number(8).text("./data/images/person.bmp");
                r.text("Trader").text("Buy something!").number(0);
            }
            if (reach == PersonInReach) {
                r.text("NPC").number(1).number(0).number(10).number(10).text("./data/images/person.bmp");
                r.text("Elder").number(1).text("Welcome.");
            } else {
                r.text("TREASURE").number(1).number(3).number(10).number(10).number(1).number(1);
            }
            MapArea& area = enter(40, 30, r);
            area.placeLeader(10, 9);
            game.gameMenu = std::make_unique<GameMenu>(game.party.get());
            GameMenu* menu = game.gameMenu.get();
            game.savePrompt = std::make_unique<SavePromptScreen>(saveGame);
            game.gameOverScreen = std::make_unique<GameOverScreen>();
            if (screen.savedNotice) game.savePrompt->showNotice(true);
            if (!shop) menu->mode = screen.mode;
            game.state = screen.state;
            game.fadeAlpha = 255;
            if (screen.state == GameOver) {  // shown a tick before: it takes only a fresh press
                headless::nextTick();
                update();
            }
            key[KEY_ENTER] = 1;
            for (int i = 0; i < 3; ++i) {  // held over a few ticks, as a player holds it
                headless::nextTick();
                update();
            }
            key[KEY_ENTER] = 0;
            headless::nextTick();  // the release arrives
            input.beginTick();
            EXPECT_EQ(screen.stateAfter, game.state);
            EXPECT_TRUE(game.messageBox->isClosed()) << "no talk, no chest's message";
            EXPECT_TRUE(game.openedChests.empty());
            EXPECT_EQ(shop, menu->shop.isOpen());
            if (!shop) {
                EXPECT_EQ(MainMenu, menu->mode) << "the menu is left ready for the next visit";
            }
            game.gameMenu.reset();
            game.savePrompt.reset();
            game.gameOverScreen.reset();
            game.mapArea.reset();
        }
    }
}

TEST(MapPersonLines, LineByStoryStage) {
    struct Case {
        int stage;
        int lineCount;
        std::string said;
    } cases[] = {{3, 2, "line 2"}, {3, 5, "line 4"}, {0, 5, "line 1"}, {9, 1, "line 1"}, {2, 0, ""}};
    for (const Case& c : cases) {
        MapPerson person;
        for (int i = 1; i <= c.lineCount; ++i) person.lines.push_back("line " + std::to_string(i));
        EXPECT_EQ(c.said, person.lineFor(c.stage)) << c.stage << " " << c.lineCount;
    }
}

}  // namespace

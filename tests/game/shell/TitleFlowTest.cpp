#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "game/data/SaveSlots.h"
#include "game/menu/SlotList.h"
#include "game/shell/Colours.h"
#include "game/shell/FloatingText.h"
#include "game/shell/FrameLoop.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/ParticleField.h"
#include "game/shell/Ticks.h"
#include "game/shell/TitleButton.h"
#include "game/shell/TitleScreen.h"
#include "game/shell/Version.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/world/MapArea.h"
#include "support/HeadlessAllegro.h"
#include "support/FileBytes.h"
#include "support/Pixels.h"
#include "support/WorldFiles.h"

namespace {

// The title screens as the resource loading leaves them, with stand-in pictures.
class TitleFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::resetInput();
        srand(11);
        mouse_x = mouse_y = mouse_b = 0;
        game.state = Title;
        game.fadeDirection = FadeIn;
        game.fadeAlpha = 0;
        game.lastFadeTick = 0;
        game.idleSince = 0;
        game.quitRequested = false;
        game.areaTitle.reset();
        makeTitleEffects();
        makeTitleButtons();
        game.eventLogo = create_bitmap(640, 480);
        clear_to_color(game.eventLogo, colour::magenta);
        rectfill(game.eventLogo, 100, 100, 199, 149, pack(30, 60, 200));
        game.titleImage = create_bitmap(640, 480);
        clear_to_color(game.titleImage, pack(200, 200, 200));
        buffer = create_bitmap(640, 480);
        clear_bitmap(buffer);
    }
    void TearDown() override {
        game.snow.reset();
        game.description.reset();
        game.areaTitle.reset();
        for (Owned<TitleButton>& button : game.titleButtons) button.reset();
        destroy_bitmap(game.eventLogo);
        destroy_bitmap(game.titleImage);
        destroy_bitmap(buffer);
        game.eventLogo = game.titleImage = buffer = nullptr;
        mouse_x = mouse_y = mouse_b = 0;
        key[KEY_ENTER] = 0;
        game.quitRequested = false;
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            headless::nextTick();
            update();
        }
    }
    // Runs until the state changes or the limit passes; returns the ticks run.
    int tickUntilStateLeaves(int state, int limit) {
        int ticks = 0;
        while (game.state == state && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
    void pointAt(int button) {
        mouse_x = 320;
        mouse_y = 255 + 40 * button;
        mouse_b = 1;
    }
    // Back to the title menu's condition after a game was started.
    void endGame() { endSession(); }
    // Enter on the slot list that Load opened (on slot 1), then the fade-out
    // and the game's start.
    void loadFromSlotList() {
        ASSERT_EQ(LoadSlots, game.state);
        key[KEY_ENTER] = 1;
        tick();
        key[KEY_ENTER] = 0;
        tick(110);
    }
    // The title menu at full strength with no choice made.
    void enterTitleMenu() {
        game.state = TitleMenu;
        game.fadeDirection = Hold;
        game.fadeAlpha = 255;
        game.titleChoice = -1;
    }
};

TEST_F(TitleFlowTest, TitleFadesInAndStaysWithoutInput) {
    tick(104);
    EXPECT_EQ(Title, game.state);
    EXPECT_EQ(255, game.fadeAlpha);
    EXPECT_EQ(Hold, game.fadeDirection);
    EXPECT_EQ(104u, game.snow->particles.size());
    EXPECT_GT(game.description->letters.front()->size, 0.0f);
}

TEST_F(TitleFlowTest, EnterFadesTheTitleOutIntoTheMenu) {
    tick(150);
    key[KEY_ENTER] = 1;
    tick();  // tick 151: the fade-out starts with its first step
    key[KEY_ENTER] = 0;
    EXPECT_EQ(FadeOut, game.fadeDirection);
    EXPECT_EQ(250, game.fadeAlpha);
    tick(100);  // tick 251: black
    EXPECT_EQ(Title, game.state);
    EXPECT_EQ(0, game.fadeAlpha);
    tick();
    EXPECT_EQ(TitleMenu, game.state);
    EXPECT_EQ(FadeIn, game.fadeDirection);
    EXPECT_EQ(-1, game.titleChoice);
    tick(2);
    EXPECT_EQ(5, game.fadeAlpha) << "the menu comes up from black";
}

TEST_F(TitleFlowTest, EnterHeldFromTheStartLeavesInTheFirstTick) {
    key[KEY_ENTER] = 1;
    tick();
    EXPECT_EQ(TitleMenu, game.state);
    EXPECT_EQ(FadeIn, game.fadeDirection);
}

TEST_F(TitleFlowTest, TitleLeavesByItselfAfter1200IdleTicks) {
    tick(1200);
    EXPECT_EQ(Title, game.state);
    EXPECT_NE(FadeOut, game.fadeDirection);
    tick();  // 1201 ticks idle
    EXPECT_EQ(FadeOut, game.fadeDirection);
    // 51 steps from tick 1201 reach black in tick 1301; the change comes in 1302.
    EXPECT_EQ(101, tickUntilStateLeaves(Title, 500));
    EXPECT_EQ(TitleMenu, game.state);
}

TEST_F(TitleFlowTest, IdleTimeCountsFromWhenTheTitleBegan) {
    tickCounter = 5000;
    game.lastFadeTick = 5000;
    game.idleSince = 5000;
    tick(1200);
    EXPECT_NE(FadeOut, game.fadeDirection);
    tick();
    EXPECT_EQ(FadeOut, game.fadeDirection);
}

TEST_F(TitleFlowTest, QuitFadesOutThenRequestsTheEndAndStaysInTheMenu) {
    enterTitleMenu();
    pointAt(2);
    tick();
    mouse_b = 0;
    EXPECT_EQ(2, game.titleChoice);
    EXPECT_EQ(FadeOut, game.fadeDirection);
    EXPECT_FALSE(game.quitRequested);
    int ticks = 1;
    while (!game.quitRequested && ticks < 300) {
        EXPECT_EQ(TitleMenu, game.state);
        tick();
        ++ticks;
    }
    EXPECT_TRUE(game.quitRequested);
    EXPECT_EQ(103, ticks) << "51 steps of two ticks, then the change";
    EXPECT_EQ(TitleMenu, game.state);
    EXPECT_EQ(-1, game.titleChoice);
    EXPECT_EQ(FadeIn, game.fadeDirection);
}

TEST_F(TitleFlowTest, TwoButtonsPressedInOneTickChooseTheFirstInOrder) {
    worldfiles::GameFolder folder;
    worldfiles::writeStartingGame();
    enterTitleMenu();
    // Quit laid over Load, so that one press is inside both.
    game.titleButtons[2]->y = game.titleButtons[1]->y;
    pointAt(1);
    tick();
    EXPECT_TRUE(game.titleButtons[1]->pressed);
    EXPECT_TRUE(game.titleButtons[2]->pressed);
    EXPECT_EQ(1, game.titleChoice);
    tick(110);
    EXPECT_FALSE(game.quitRequested);
    loadFromSlotList();
    EXPECT_EQ(Walking, game.state) << "the saved game was loaded";
    endGame();
}

TEST_F(TitleFlowTest, PressDuringTheFadeOutChangesNothing) {
    worldfiles::GameFolder folder;
    worldfiles::writeStartingGame();
    enterTitleMenu();
    pointAt(0);  // New
    tick();
    pointAt(2);  // the button held and moved onto Quit while the fade runs
    tick(50);
    EXPECT_EQ(0, game.titleChoice);
    tick(50);
    EXPECT_EQ(0, game.titleChoice);
    mouse_b = 0;
    tick(10);
    EXPECT_FALSE(game.quitRequested) << "New stayed the choice";
    EXPECT_EQ(-1, game.titleChoice);
    EXPECT_EQ(Walking, game.state);
    endGame();
}

TEST_F(TitleFlowTest, ButtonPressedOnTheBorderDoesNotCount) {
    enterTitleMenu();
    mouse_x = 270;  // the left border of every button
    mouse_y = 255;
    mouse_b = 1;
    tick(5);
    EXPECT_EQ(-1, game.titleChoice);
    EXPECT_EQ(Hold, game.fadeDirection);
}

TEST_F(TitleFlowTest, NewAndLoadStartTheGameFromTheirFiles) {
    worldfiles::GameFolder folder;
    worldfiles::writeStartingGame();
    const struct {
        int choice;
        const char* leader;
        int gold;
    } cases[] = {{0, "Caspar", 10}, {1, "Melchior", 99}};
    for (const auto& c : cases) {
        enterTitleMenu();
        pointAt(c.choice);
        tick();
        mouse_b = 0;
        tick(110);
        if (c.choice == 1) loadFromSlotList();
        EXPECT_EQ(Walking, game.state) << c.choice;
        EXPECT_FALSE(game.quitRequested);
        EXPECT_EQ(-1, game.titleChoice);
        ASSERT_NE(nullptr, game.mapArea);
        EXPECT_STREQ("./data/areas/start.dat", game.mapArea->fileName);
        ASSERT_NE(nullptr, game.party->leader);
        EXPECT_STREQ(c.leader, game.party->leader->stats->name);
        EXPECT_EQ(c.gold, game.party->gold);
        endGame();
    }
}

// Load with no saved game, or with one that cannot start a game once chosen
// in the slot list (its area is no map area), keeps the title menu up with a
// message on a dark red panel below the buttons; New starts a game after it
// and the message goes.
TEST_F(TitleFlowTest, LoadThatCannotStartAGameStaysOnTheTitleMenuWithAMessage) {
    worldfiles::GameFolder folder;
    worldfiles::writeStartingGame();
    const std::string saved = fileBytes("./data/tally_old.dat");
    // The same save naming the new-game file as its area: whole, but no area.
    const std::string noArea = worldfiles::Records().text("./data/tally_new.dat").bytes() +
                               saved.substr(worldfiles::Records().text("./data/areas/start.dat").bytes().size());
    const struct {
        const char* what;
        bool save;
        const char* message;
        int panelLeft;      // 320 - (8 x letters / 2 + 8)
    } cases[] = {
        {"no save", false, "No saved game yet.", 240},
        {"a save whose area does not load", true, "The saved game is damaged.", 208},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("./data/tally_old.dat");
        if (c.save) writeBytes("./data/tally_old.dat", noArea);
        enterTitleMenu();
        pointAt(1);
        tick();
        mouse_b = 0;
        tick(110);
        if (c.save) loadFromSlotList();
        EXPECT_EQ(TitleMenu, game.state);
        EXPECT_FALSE(game.quitRequested);
        EXPECT_EQ(c.message, game.titleMessage);
        EXPECT_EQ(nullptr, game.mapArea);
        EXPECT_TRUE(!game.party || game.party->memberCount() == 0);
        if (c.save) {
            EXPECT_EQ(noArea, fileBytes("./data/tally_old.dat")) << "the file is untouched";
        }
        tick(110);
        drawFrame();
        // Below the Options button (y 360 to 390).
        EXPECT_EQ(pack(139, 0, 0), getpixel(buffer, c.panelLeft + 2, 406));
        EXPECT_EQ(pack(255, 255, 255), getpixel(buffer, c.panelLeft, 406)) << "the panel's white edge";
        EXPECT_EQ(pack(200, 200, 200), getpixel(buffer, c.panelLeft - 2, 406));
        const int textWidth = 8 * static_cast<int>(std::strlen(c.message));
        EXPECT_GT(countColour(buffer, 320 - textWidth / 2, 407, 320 + textWidth / 2, 414, pack(255, 255, 255)), 50);
    }
    enterTitleMenu();
    pointAt(0);  // New
    tick();
    EXPECT_EQ("", game.titleMessage) << "a new choice clears the message";
    mouse_b = 0;
    tick(110);
    EXPECT_EQ(Walking, game.state);
    endGame();
}

// A save cut short or one that cannot be read opens the slot list, which
// calls it damaged and never loads it; Back returns to the title menu at
// once, and the file is as it was.
TEST_F(TitleFlowTest, ADamagedSaveIsListedButNeverLoads) {
    worldfiles::GameFolder folder;
    worldfiles::writeStartingGame();
    enum SaveKind { CutSave, UnreadableSave };
    for (SaveKind kind : {CutSave, UnreadableSave}) {
        SCOPED_TRACE(kind == CutSave ? "cut save" : "unreadable save");
        std::remove("./data/tally_old.dat");
        if (kind == CutSave) worldfiles::Records().text("./data/areas/start.dat").write("./data/tally_old.dat");
        if (kind == UnreadableSave) {
            ASSERT_EQ(0, mkdir("./data/tally_old.dat", 0755));
        }
        const std::string before = kind == CutSave ? fileBytes("./data/tally_old.dat") : "";
        enterTitleMenu();
        pointAt(1);
        tick();
        mouse_b = 0;
        tick(110);
        ASSERT_EQ(LoadSlots, game.state);
        ASSERT_NE(nullptr, game.slotList);
        EXPECT_EQ(SlotSummary::State::Damaged, game.slotList->summary(1).state);
        key[KEY_ENTER] = 1;
        tick();
        key[KEY_ENTER] = 0;
        tick(110);
        EXPECT_EQ(LoadSlots, game.state) << "a damaged slot never loads";
        EXPECT_EQ(nullptr, game.mapArea);
        key[KEY_R] = 1;
        tick();
        key[KEY_R] = 0;
        EXPECT_EQ(TitleMenu, game.state);
        EXPECT_EQ(nullptr, game.slotList);
        if (kind == CutSave) {
            EXPECT_EQ(before, fileBytes("./data/tally_old.dat"));
        }
        rmdir("./data/tally_old.dat");
    }
}

TEST_F(TitleFlowTest, TitleScreenIsGreyWithSnowLogoAndDescription) {
    tick(600);  // a full field of snow and the whole description grown
    drawFrame();
    const int grey = pack(50, 50, 50);
    EXPECT_GT(countColour(buffer, 0, 0, 639, 479, grey), 640 * 480 / 2);
    EXPECT_EQ(50 * 100, countColour(buffer, 100, 100, 199, 149, pack(30, 60, 200)))
        << "the logo lies over the snow";
    int flakes = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            int pixel = getpixel(buffer, x, y);
            if (getr(pixel) > 50 && getr(pixel) == getg(pixel) && getg(pixel) == getb(pixel)) ++flakes;
        }
    EXPECT_GT(flakes, 1000) << "400 translucent white flakes";
    EXPECT_GT(countColour(buffer, 2, 442, 634, 449, pack(255, 250, 250)), 200)
        << "the description stands on y 450";
    EXPECT_GT(countColour(buffer, 2, 452, 634, 453, pack(139, 0, 0)), 300) << "its underline";
}

TEST_F(TitleFlowTest, TitleMenuShowsBackgroundButtonsAndCreditLine) {
    enterTitleMenu();
    drawFrame();
    EXPECT_EQ(pack(200, 200, 200), getpixel(buffer, 5, 5));
    // Each button's raised face, beside its label.
    EXPECT_EQ(pack(142, 3, 3), getpixel(buffer, 290, 255)) << "New";
    EXPECT_EQ(pack(3, 103, 3), getpixel(buffer, 290, 295)) << "Load";
    EXPECT_EQ(pack(3, 3, 142), getpixel(buffer, 290, 335)) << "Quit";
    EXPECT_EQ(pack(50, 82, 82), getpixel(buffer, 290, 375)) << "Options";
    EXPECT_EQ(pack(200, 200, 200), getpixel(buffer, 290, 395)) << "below Options";
    EXPECT_EQ(pack(200, 200, 200), getpixel(buffer, 269, 255));
    int width = 8 * static_cast<int>(std::strlen(creditLine));
    int left = 320 - width / 2;
    EXPECT_GT(countColour(buffer, left, 468, left + width - 1, 475, pack(0, 0, 0)), 100);
    EXPECT_EQ(0, countColour(buffer, 0, 0, 639, 467, pack(0, 0, 0)));
    EXPECT_EQ(0, countColour(buffer, 0, 476, 639, 479, pack(0, 0, 0)));
}

// The fourth button opens the options over the menu at once, without the
// fade of a choice; Esc brings the menu back with no choice made.
TEST_F(TitleFlowTest, OptionsButtonOpensTheOptionsAndEscReturns) {
    enterTitleMenu();
    pointAt(3);
    tick();
    EXPECT_EQ(Options, game.state);
    EXPECT_EQ(-1, game.titleChoice);
    EXPECT_EQ(Hold, game.fadeDirection);
    mouse_b = 0;
    tick(5);
    EXPECT_EQ(Options, game.state);
    drawFrame();
    EXPECT_NE(pack(200, 200, 200), getpixel(buffer, 5, 5)) << "the menu is dimmed behind the options";
    key[KEY_ESC] = 1;
    tick();
    key[KEY_ESC] = 0;
    tick();
    EXPECT_EQ(TitleMenu, game.state);
    EXPECT_FALSE(game.quitRequested);
    tick(110);
    EXPECT_EQ(TitleMenu, game.state) << "no choice was made";
}

TEST_F(TitleFlowTest, CreditLineNamesTheVersion) {
    EXPECT_NE(nullptr, std::strstr(creditLine, "Ambergate " FM_VERSION "  -  made by")) << creditLine;
}

TEST_F(TitleFlowTest, DescriptionFitsTheScreenInOneLine) {
    int length = static_cast<int>(std::strlen(titleDescription));
    EXPECT_GE(length, 60);
    EXPECT_LE(2 + 8 * length, 640);
    EXPECT_LE(8 * static_cast<int>(std::strlen(creditLine)), 640);
}

TEST_F(TitleFlowTest, AreaTitleFadesAfter400TicksAndIsThenDropped) {
    enterTitleMenu();
    game.areaTitle = std::make_unique<FloatingText>();
    game.areaTitle->init(0, 100, "Hello", colour::white, colour::black, 0);
    game.areaTitleTick = tickCounter;
    tick(400);
    ASSERT_NE(nullptr, game.areaTitle);
    EXPECT_FALSE(game.areaTitle->fading);
    tick();
    ASSERT_NE(nullptr, game.areaTitle);
    EXPECT_TRUE(game.areaTitle->fading);
    EXPECT_EQ(0, game.areaTitleTick);
    tick(30);
    EXPECT_EQ(nullptr, game.areaTitle) << "destroyed once no longer alive";
}

}  // namespace

namespace {

// Snow falls behind the story line's band, and in front of the sky above it.
TEST_F(TitleFlowTest, SnowFallsBehindTheStoryLine) {
    clear_to_color(game.eventLogo, pack(255, 0, 255));
    const int grey = makecol(50, 50, 50);
    for (auto& letter : game.description->letters) letter->size = 0.0f;
    game.snow->particles.clear();
    for (int y : {400, 446}) {
        Particle flake;
        flake.x = 300.0f;
        flake.y = static_cast<float>(y);
        flake.fallSpeed = 3;
        flake.alpha = 254;
        game.snow->particles.push_back(flake);
    }
    drawTitle(buffer);
    int inBand = 0, above = 0;
    for (int x = 290; x <= 310; ++x) {
        for (int y = 440; y <= 451; ++y) inBand += getpixel(buffer, x, y) != grey;  // the underline lies below
        for (int y = 395; y <= 405; ++y) above += getpixel(buffer, x, y) != grey;
    }
    EXPECT_EQ(0, inBand);
    EXPECT_GT(above, 0) << "the flake above the band is drawn";
}

// The logo drawn from its runs of pixels leaves the same picture as the
// logo bitmap itself, snow and all.
TEST_F(TitleFlowTest, LogoFromItsRunsDrawsTheSamePicture) {
    putpixel(game.eventLogo, 639, 479, pack(250, 10, 10));
    putpixel(game.eventLogo, 0, 0, pack(10, 250, 10));
    tick(300);  // snow everywhere, the description on its way
    BITMAP* plain = create_bitmap(640, 480);
    drawTitle(plain);
    prepareTitleLogo();
    drawTitle(buffer);
    releaseTitleLogo();
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) differing += getpixel(plain, x, y) != getpixel(buffer, x, y);
    EXPECT_EQ(0, differing);
    EXPECT_EQ(pack(30, 60, 200), getpixel(buffer, 150, 120));
    EXPECT_EQ(pack(250, 10, 10), getpixel(buffer, 639, 479));
    EXPECT_EQ(pack(10, 250, 10), getpixel(buffer, 0, 0));
    destroy_bitmap(plain);
}

}  // namespace

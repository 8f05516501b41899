/*
 * Draws battles into a bitmap in memory and checks the picture pixel by pixel at fixed places. A
 * test adds members and monster types, starts the battle, sets the state it cares about by hand,
 * calls drawBattle and then reads the canvas. Bars, flags and phase are set after startBattle, so
 * the picture shows just those values; ticks run only where the reward box or the tutorial needs
 * them. The tests with parameters derive from the same fixture and run one drawing over several
 * states.
 */
#include <cstdlib>

#include "BattleFixture.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "support/CaseNames.h"
#include "support/Pixels.h"

namespace {

class BattleScreen : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Made after the base set-up and destroyed before the base tear-down, so the canvas lives
        // wholly within the base fixture's span.
        canvas = create_bitmap(640, 480);
    }
    void TearDown() override {
        destroy_bitmap(canvas);
        BattleFixture::TearDown();
    }
    // The canvas is wiped to black first, so black at a point means the battle drew nothing
    // visible there, and a second call in one test does not blend over the first picture.
    void drawBattle() {
        clear_to_color(canvas, colour::black);
        battle->draw(canvas);
    }
    int count(int colourWanted, int x1, int y1, int x2, int y2) const {
        return countColour(canvas, x1, y1, x2, y2, colourWanted);
    }
    // Pixels of any yellowish shade (a floating text brightens in).
    int countYellowish(int x1, int y1, int x2, int y2) const {
        // Red equal to green with no blue takes in dim yellows that an exact match with
        // colour::yellow would miss, and leaves out greys and white. Shades of 60 or less count as
        // not there. Both edges of the rectangle are included.
        int found = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                int c = getpixel(canvas, x, y);
                if (redOf(c) > 60 && redOf(c) == greenOf(c) && blueOf(c) == 0) ++found;
            }
        return found;
    }
    // Every monster beaten and faded; the ticks after remove them and win.
    void winBattle() {
        // Sets the state only; the caller must tick afterwards and check for Victory before it
        // draws, as both reward tests do with tick(3).
        for (Monster* monster : battle->monsters) {
            monster->stats->hp = 0;
            monster->alpha = 0;
        }
    }
    BITMAP* canvas = nullptr;
};

// Used for channels of blended fills, where an exact value would be too strict: for 70, anything
// from 66 to 74 passes.
bool near(int value, int wanted) { return std::abs(value - wanted) <= 4; }

// Panels are 180 wide and share their borders: three take 540 of the 640 pixels, which leaves 50
// on each side. Hence the left edges 50, 230 and 410, with 590 closing the last one. The top edge
// is at 350 and the bottom at 470; the black points lie just outside.
TEST_F(BattleScreen, ThreePanelsSitSideBySideInTheMiddle) {
    addMember("Caspar", 50, 50);
    addMember("Melchior", 50, 50);
    addMember("Balthasar", 50, 50);
    addType(1, 10);
    startBattle({1});
    drawBattle();
    for (int left : {50, 230, 410, 590}) EXPECT_EQ(colour::white, getpixel(canvas, left, 400)) << left;
    for (int left : {50, 230, 410}) EXPECT_EQ(colour::white, getpixel(canvas, left + 100, 350)) << left;
    EXPECT_EQ(colour::black, getpixel(canvas, 48, 400));
    EXPECT_EQ(colour::black, getpixel(canvas, 593, 400));
    EXPECT_EQ(colour::white, getpixel(canvas, 100, 470));
    EXPECT_EQ(colour::black, getpixel(canvas, 100, 472));
}

// A single panel of 180 starts at (640 - 180) / 2 = 230 and ends at 410.
TEST_F(BattleScreen, OnePanelIsCentred) {
    addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1});
    drawBattle();
    EXPECT_EQ(colour::white, getpixel(canvas, 230, 400));
    EXPECT_EQ(colour::white, getpixel(canvas, 410, 400));
    EXPECT_EQ(colour::black, getpixel(canvas, 228, 400));
    EXPECT_EQ(colour::black, getpixel(canvas, 413, 400));
}

TEST_F(BattleScreen, PanelColourTellsDownReadyAndWaiting) {
    Character* waiting = addMember("Caspar", 50, 50);
    Character* ready = addMember("Melchior", 50, 50);
    Character* down = addMember("Balthasar", 50, 50);
    addType(1, 10);
    startBattle({1});
    waiting->stats->timeBar = 10.0f;
    ready->stats->timeBar = 100.0f;
    down->stats->hp = 0;
    drawBattle();
    // Each probe sits 170 pixels into its 180 wide panel, inside the right border and far from the
    // text's start at 5, so it reads the fill.
    int w = getpixel(canvas, 50 + 170, 420), r = getpixel(canvas, 230 + 170, 420), d = getpixel(canvas, 410 + 170, 420);
    EXPECT_TRUE(near(blueOf(w), 70) && redOf(w) == 0) << std::hex << w;
    EXPECT_TRUE(near(blueOf(r), 128) && redOf(r) == 0) << std::hex << r;
    EXPECT_TRUE(near(redOf(d), 70) && blueOf(d) == 0) << std::hex << d;
}

TEST_F(BattleScreen, StruckMemberFlashesWhite) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1});
    member->stats->hitFlag = 1;
    drawBattle();
    // With one member the panel starts at 230, so this is the same spot in the panel where the
    // colour test reads blue or red.
    EXPECT_EQ(colour::white, getpixel(canvas, 230 + 170, 420));
}

// The limit itself still counts as healthy: 30 of 100 stays white and 29 turns red.
struct HealthCase {
    int hp, maxHp;
    bool red;
};

class HealthLine : public BattleScreen, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthLine, TurnsRedBelowThirtyPercent) {
    addMember("Caspar", GetParam().hp, GetParam().maxHp);
    addType(1, 10);
    startBattle({1});
    drawBattle();
    // Rows 440 to 447 hold one line of 8 pixel text. Asking for many pixels of one colour and none
    // of the other shows that the line is drawn and that all of it changes colour.
    int reds = count(colour::red, 235, 440, 235 + 120, 447);
    int whites = count(colour::white, 235, 440, 235 + 120, 447);
    if (GetParam().red) {
        EXPECT_GT(reds, 20);
        EXPECT_EQ(0, whites);
    } else {
        EXPECT_EQ(0, reds);
        EXPECT_GT(whites, 20);
    }
}

void PrintTo(const HealthCase& c, std::ostream* out) { *out << casenames::of("hp", c.hp, "of", c.maxHp); }

INSTANTIATE_TEST_SUITE_P(Shares, HealthLine,
                         ::testing::Values(HealthCase{29, 100, true}, HealthCase{30, 100, false},
                                           HealthCase{100, 100, false}, HealthCase{0, 100, true}));

struct BarColourCase {
    bool rush, weak;
    int fill;
};

class MemberBar : public BattleScreen, public ::testing::WithParamInterface<BarColourCase> {};

TEST_P(MemberBar, FillsByTheBarInTheColourOfTheState) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1});
    member->stats->timeBar = 50.0f;
    member->stats->hasteFlag = GetParam().rush;
    member->stats->slowFlag = GetParam().weak;
    drawBattle();
    // The text and the bar start 5 pixels inside the panel's left edge at 230. The bar's white
    // frame ends 165 further on, so a bar at 50 fills to about 82: that pixel is still coloured
    // and the one at 84 is black.
    const int textX = 235;
    EXPECT_EQ(GetParam().fill, getpixel(canvas, textX + 40, 365));
    EXPECT_EQ(GetParam().fill, getpixel(canvas, textX + 82, 365));
    EXPECT_EQ(colour::black, getpixel(canvas, textX + 84, 365));
    EXPECT_EQ(colour::white, getpixel(canvas, textX + 165, 365));
}

void PrintTo(const BarColourCase& c, std::ostream* out) {
    *out << casenames::fromText(c.rush ? "rush" : c.weak ? "weak" : "neither rush nor weak");
}

INSTANTIATE_TEST_SUITE_P(States, MemberBar,
                         ::testing::Values(BarColourCase{false, false, colour::yellow},
                                           BarColourCase{true, false, colour::red},
                                           BarColourCase{false, true, colour::blue}));

struct MonsterBarCase {
    int specialNext;
    bool weak;
    float bar;
    int fill;
};

class MonsterBar : public BattleScreen, public ::testing::WithParamInterface<MonsterBarCase> {};

// The bar reaches 5 pixels past the 40 wide picture on both sides, from 95 to the grey frame at
// 145. Half full it ends near 120, so 100 shows the fill and 130 is black.
TEST_P(MonsterBar, RedGreenOrBlueAcrossThePicturesTop) {
    addMember("Caspar", 50, 50);
    addType(1, 10, 0, 40, 30);
    startBattle({1}, {100});
    Monster* monster = battle->monsters[0];
    monster->stats->timeBar = GetParam().bar;
    monster->specialNext = GetParam().specialNext;
    monster->stats->slowFlag = GetParam().weak;
    drawBattle();
    EXPECT_EQ(95, monster->barX);
    EXPECT_EQ(100, monster->barY);
    EXPECT_EQ(GetParam().fill, getpixel(canvas, 100, 102));
    EXPECT_EQ(colour::black, getpixel(canvas, 130, 102));
    EXPECT_EQ(colour::grey, getpixel(canvas, 145, 102));
    EXPECT_EQ(makecol(90, 90, 90), getpixel(canvas, 100, 110)) << "the picture below the bar";
}

void PrintTo(const MonsterBarCase& c, std::ostream* out) {
    *out << casenames::of("special next", c.specialNext, c.weak ? "weak" : "", "bar", c.bar);
}

// The last case has a bar below zero: it must draw as empty, with no colour at the left end.
INSTANTIATE_TEST_SUITE_P(States, MonsterBar,
                         ::testing::Values(MonsterBarCase{0, false, 50.0f, colour::red},
                                           MonsterBarCase{1, false, 50.0f, colour::green},
                                           MonsterBarCase{0, true, 50.0f, colour::blue},
                                           MonsterBarCase{0, false, -30.0f, colour::black}));

TEST_F(BattleScreen, TargetIsOutlinedInYellowWhileChoosing) {
    addMember("Caspar", 50, 50);
    addType(1, 10, 0, 40, 30);
    startBattle({1, 1}, {100, 300});
    // Target and phase are set directly, without a key press or a tick. The outline is looked for
    // on the left and right edges of the second picture, 300 and 340, and must be missing from the
    // first monster's left edge.
    battle->target = battle->monsters[1];
    battle->phase = Target;
    drawBattle();
    EXPECT_EQ(colour::yellow, getpixel(canvas, 300, 120));
    EXPECT_EQ(colour::yellow, getpixel(canvas, 340, 120));
    EXPECT_NE(colour::yellow, getpixel(canvas, 100, 120));
}

struct LabelCase {
    int height;
    int visible;  // labels shown from the top
};

class CommandLabels : public BattleScreen, public ::testing::WithParamInterface<LabelCase> {};

// The box grows upwards from the panel's top at 350 and the labels ride up with it. A label shows
// once its top row is above 350: at height 60 label 4 is at 340 and shows, while label 5 at 350
// does not.
TEST_P(CommandLabels, AppearOneByOneAsTheBoxGrows) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 10);
    startBattle({1});
    battle->activeMember = member;
    battle->menuHeight = GetParam().height;
    drawBattle();
    const int textX = 235;
    for (int i = 0; i < 6; ++i) {
        int y = 360 + 10 * i - GetParam().height;
        // The first letter, 8 pixels wide, is green and the rest of the label white.
        int greens = count(colour::green, textX, y, textX + 7, y + 7);
        int whites = count(colour::white, textX + 8, y, textX + 30, y + 7);
        if (i < GetParam().visible) {
            EXPECT_GT(greens, 5) << "label " << i;
            EXPECT_GT(whites, 5) << "label " << i;
        } else {
            // Only green is checked for a hidden label, because its place can fall on the panel
            // below, whose own border is white.
            EXPECT_EQ(0, greens) << "label " << i;
        }
    }
    int box = getpixel(canvas, 230 + 170, 350 - GetParam().height + 5);
    EXPECT_TRUE(near(blueOf(box), 128) && redOf(box) == 0) << std::hex << box;
    EXPECT_EQ(colour::black, getpixel(canvas, 230 + 170, 350 - GetParam().height - 3));
}

void PrintTo(const LabelCase& c, std::ostream* out) { *out << casenames::of("height", c.height); }

INSTANTIATE_TEST_SUITE_P(Heights, CommandLabels,
                         ::testing::Values(LabelCase{26, 2}, LabelCase{60, 5}, LabelCase{98, 6}, LabelCase{12, 1}));

// The gold, then each member standing at the victory with the experience he
// got (101 shared by two: 50 each); a member who was down is not listed.
TEST_F(BattleScreen, RewardBoxShowsTheGoldAndEachLivingMembersShare) {
    addMember("Caspar", 50, 50);
    addMember("Melchior", 0, 50);
    addMember("Balthasar", 50, 50);
    MonsterType* type = addType(1, 10);
    // The rewards are set on the type before the battle starts. Melchior has 0 hit points, so 101
    // is divided by two and rounded down to 50.
    type->stats->xp = 101;
    type->stats->price = 123;
    startBattle({1});
    winBattle();
    tick(3);
    ASSERT_EQ(Victory, battle->phase);
    drawBattle();
    // The expected text is drawn with the same font on a second bitmap, with -1 for no background.
    // Comparing white against not white in both directions catches stray pixels as well as missing
    // ones. The compared area stops short of the frame and of the yellow lines above and below.
    BITMAP* expected = create_bitmap(640, 480);
    clear_to_color(expected, colour::black);
    textprintf_ex(expected, font, 230, 210, colour::white, -1, "GP:   123");
    textprintf_ex(expected, font, 230, 220, colour::white, -1, "Caspar");
    textprintf_ex(expected, font, 325, 220, colour::white, -1, "XP:   50");
    textprintf_ex(expected, font, 230, 230, colour::white, -1, "Balthasar");
    textprintf_ex(expected, font, 325, 230, colour::white, -1, "XP:   50");
    for (int y = 208; y < 275; ++y) {
        for (int x = 226; x < 418; ++x) {
            bool wantWhite = getpixel(expected, x, y) == colour::white;
            ASSERT_EQ(wantWhite, getpixel(canvas, x, y) == colour::white) << x << "," << y;
        }
    }
    destroy_bitmap(expected);
    EXPECT_GT(count(colour::yellow, 225, 200, 300, 207), 20) << "Rewards:";
    EXPECT_GT(count(colour::yellow, 225, 280, 420, 287), 60) << "Press Enter to continue.";
    int fill = getpixel(canvas, 400, 240);
    EXPECT_TRUE(near(blueOf(fill), 70) && redOf(fill) == 0) << std::hex << fill;
    int border = getpixel(canvas, 221, 240);
    EXPECT_TRUE(near(redOf(border), 128) && near(greenOf(border), 128)) << "a half-strength white frame";
}

// Between the members' lines and "Press Enter to continue." the box holds
// nothing, however long it has been shown.
TEST_F(BattleScreen, RewardBoxHoldsNothingBelowTheExperience) {
    addMember("Caspar", 50, 50);
    MonsterType* type = addType(1, 10);
    type->stats->xp = 12;
    startBattle({1});
    winBattle();
    tick(3);
    ASSERT_EQ(Victory, battle->phase);
    // The ticks add up over the loop: the box is looked at 1, 21, 81 and 381 ticks after the
    // victory was checked. Faint shades count too, so a text that is only starting to fade in
    // would be found.
    for (int shown : {1, 20, 60, 300}) {
        tick(shown);
        drawBattle();
        // With one member the last line of experience is at 220 to 227 and the closing yellow line
        // starts at 280; this area lies between them.
        EXPECT_EQ(0, countYellowish(221, 232, 419, 278)) << "after " << shown << " more ticks";
    }
}

TEST_F(BattleScreen, TutorialDarkensTheBattle) {
    addMember("Caspar", 50, 50);
    // Must be set before startBattle. The words are then sought in 8 pixel character cells:
    // "Taunt" takes cells 27 to 31 of a line that starts at 68.
    game.tutorialPending = true;
    startBattle({});
    drawBattle();
    EXPECT_GT(count(colour::yellow, 226, 80, 226 + 18 * 8, 87), 50) << "Your first battle!";
    EXPECT_GT(count(colour::green, 156, 130, 156 + 40, 137), 10) << "green";
    EXPECT_GT(count(colour::cyan, 68 + 27 * 8, 210, 68 + 32 * 8, 217), 10) << "Taunt";
    EXPECT_EQ(colour::white, getpixel(canvas, 58, 150));
    EXPECT_EQ(colour::black, getpixel(canvas, 583, 150));
}

// Time stands still while the tutorial's text is on screen: no bar moves and
// no monster acts. Once Enter has started the battle the text is gone and only
// the darkening fades while the bars run.
TEST_F(BattleScreen, NoBarMovesWhileTheTutorialsTextIsShown) {
    Character* member = addMember("Caspar", 50, 50);
    addType(1, 1000);
    game.tutorialPending = true;
    startBattle({1});
    member->stats->timeBar = 10.0f;
    member->stats->speed = 1.0f;
    Monster* monster = battle->monsters[0];
    // One step short of full, so even a single tick let through under the text would change the
    // bar or let the monster strike.
    monster->stats->timeBar = 99.0f;
    monster->stats->speed = 1.0f;
    // Judges by the drawn picture, not by the battle's state, so the checks below cover just the
    // ticks in which a player would see the text.
    auto textShown = [&]() {
        drawBattle();
        return count(colour::yellow, 226, 80, 226 + 18 * 8, 87) > 50;  // "Your first battle!"
    };
    int shownTicks = 0;
    for (int i = 0; i < 100; ++i) {
        // Enter goes down for one tick after 30 ticks of waiting; the remaining ticks let the text
        // go and the bars start.
        if (i == 30) holdKey(KEY_ENTER);
        if (i == 31) releaseKeys();
        tick();
        if (!textShown()) continue;
        ++shownTicks;
        EXPECT_EQ(10.0f, member->stats->timeBar) << "tick " << i;
        EXPECT_EQ(99.0f, monster->stats->timeBar) << "tick " << i;
        EXPECT_EQ(50, member->stats->hp) << "tick " << i;
    }
    // Without this the test would also pass if the text never appeared, since the checks in the
    // loop would all be skipped.
    EXPECT_GE(shownTicks, 30);
    EXPECT_GT(member->stats->timeBar, 10.0f) << "the battle runs once the text is gone";
}

}  // namespace

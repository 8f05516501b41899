// The options: each row's steps and limits, what is written to config.ini
// and done to the running game, the key list's rebinding with its refusals
// and reset, and the picture on a 640 x 480 screen. The input is the key
// array and the pad, held by the test tick by tick.
#include <gtest/gtest.h>

#include <allegro.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/menu/OptionsScreen.h"
#include "game/shell/Config.h"
#include "game/shell/Input.h"
#include "game/shell/KeyBindings.h"
#include "game/shell/LiveSettings.h"
#include "game/shell/SettingsFile.h"
#include "support/HeadlessAllegro.h"
#include "support/TempDir.h"
#include "support/CaseNames.h"
#include "support/Pixels.h"
#include "support/ScopedGameConfig.h"

namespace {

// Records what the options asked of the running game.
class RecordedEffects : public SettingsEffects {
public:
    // Every call is appended, so a test can check how often the options asked as well as what for.
    std::vector<int> music, sound;
    int screensShown = 0;
    // Set to false to play a display that turns the mode down.
    bool displayAccepts = true;
    // The largest window scale the pretended desktop has room for.
    int largestScale = 4;
    int shown = 1;

    void musicVolume(int volume) override { music.push_back(volume); }
    void soundVolume(int volume) override { sound.push_back(volume); }
    // Counts the request even when it is refused, and a refusal leaves the shown scale as it was.
    // Scale 0, which is "fit", and anything too large both give the largest scale: 3 on a desktop
    // that holds 2 is accepted but shown at 2.
    bool showScreen(const Config& config) override {
        ++screensShown;
        if (!displayAccepts) return false;
        shown = config.scale == 0 || config.scale > largestScale ? largestScale : config.scale;
        return true;
    }
    int shownScale() const override { return shown; }
};

// The tests count from these values: sound 200, music 180 and the window at fit. The comment and
// the mode line are there to show that a save leaves the rest of the file alone, and there is no
// [keys] section until a test adds one.
const char* const shippedFile =
    "[graphics]\nwindowed = TRUE\nmode = 640 480 32\n# the window's scale\nscale = 0\n\n"
    "[audio]\nsfx = 200\nmusic = 180\n";

class OptionsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path;
    Config config;
    // The running game's bindings, which the input reads.
    KeyBindings& live = input.bindings;
    RecordedEffects effects;
    // Declared last and so destroyed first, while the config and effects it was given still exist.
    std::unique_ptr<OptionsScreen> options;

    // The order matters: the file must exist before it is read, and the config must be read before
    // its keys are copied. The bindings belong to the global input, so copying them afresh also
    // undoes whatever an earlier test rebound.
    void SetUp() override {
        headless::resetInput();
        dir.write("config.ini", shippedFile);
        path = dir.file("config.ini");
        readConfig(config, path.c_str());
        live = config.keys;
        // The last argument is the state that returnState() gives back once the player leaves.
        options = std::make_unique<OptionsScreen>(config, live, path, effects, TitleMenu);
    }
    void TearDown() override { headless::resetInput(); }

    // Moves the input and the tick counter on before the update, so the screen sees the keys as
    // they are set for this tick.
    void tick() {
        headless::nextTick();
        options->update(tickCounter);
    }
    // The key held for one tick, then let go for one.
    void press(int scancode) {
        // The tick with the key up is needed: without it, two presses in a row would look like one
        // held key and the second would wait for the repeat.
        key[scancode] = 1;
        tick();
        key[scancode] = 0;
        tick();
    }
    // Walks with the real arrow keys, in the order of the OptionRow values. At most one of the
    // loops does anything, and it ends only when the cursor arrives, so it relies on the arrows
    // working.
    void goToRow(OptionRow row) {
        while (options->row() > static_cast<int>(row)) press(KEY_UP);
        while (options->row() < static_cast<int>(row)) press(KEY_DOWN);
    }
    // Reads into a fresh Config, so the result shows what reached the file and not what is in
    // memory.
    Config reread() const {
        Config again;
        readConfig(again, path.c_str());
        return again;
    }
    std::string file() const { return dir.read("config.ini"); }
};

struct StepCase {
    const char* what;
    OptionRow row;
    int presses;  // Right when positive, Left when negative
    const char* value;
};

class OptionSteps : public OptionsTest, public ::testing::WithParamInterface<StepCase> {};

// The sign of presses picks the arrow. Presses beyond a limit are part of the test, as they must
// leave the value where it is.
TEST_P(OptionSteps, StepAndStopAtTheLimits) {
    const StepCase& c = GetParam();
    goToRow(c.row);
    for (int i = 0; i < (c.presses < 0 ? -c.presses : c.presses); ++i) press(c.presses < 0 ? KEY_LEFT : KEY_RIGHT);
    EXPECT_EQ(c.value, options->valueText(c.row)) << c.what;
}

void PrintTo(const StepCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

// Volumes move between multiples of 15. From 200 that gives 195 down and 210 up; from 180 the
// fifth press reaches 255 and the sixth changes nothing. Battle mode has two values and either
// arrow swaps them, while speed starts in the middle, one press from each end.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionSteps,
    ::testing::Values(StepCase{"music from 180 up", OptionRow::MusicVolume, 1, "195"},
                      StepCase{"music up to the top", OptionRow::MusicVolume, 6, "255"},
                      StepCase{"sound from 200, between two steps, down", OptionRow::SoundVolume, -1, "195"},
                      StepCase{"sound from 200 up", OptionRow::SoundVolume, 1, "210"},
                      StepCase{"sound down to silence and no further", OptionRow::SoundVolume, -20, "0"},
                      StepCase{"the window from fit to 2x", OptionRow::Window, 2, "2x"},
                      StepCase{"the window stops at 4x", OptionRow::Window, 9, "4x"},
                      StepCase{"the window stops at fit", OptionRow::Window, -1, "fit"},
                      StepCase{"full screen on", OptionRow::FullScreen, 1, "on"},
                      StepCase{"full screen on and off again", OptionRow::FullScreen, 2, "off"},
                      StepCase{"Wait, either arrow", OptionRow::BattleMode, -1, "Wait"},
                      StepCase{"and back to Active", OptionRow::BattleMode, 2, "Active"},
                      StepCase{"speed fast", OptionRow::BattleSpeed, 1, "fast"},
                      StepCase{"speed stops at fast", OptionRow::BattleSpeed, 4, "fast"},
                      StepCase{"speed stops at slow", OptionRow::BattleSpeed, -4, "slow"},
                      StepCase{"the key row has no value to step", OptionRow::Keys, 2, "Enter"}));

// Held, an arrow moves the cursor once, then again only after a hold a
// person means (24 ticks), then every 6; a person's 150 ms press is one step.
struct HeldCase {
    int key;
    int ticksHeld;
    // The row the cursor should end on, counted from 0, and below it the music volume expected
    // then.
    int row;
    const char* music;
};

class OptionHolds : public OptionsTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(OptionHolds, RepeatOnlyAfterAMeantHold) {
    const HeldCase& c = GetParam();
    // One tick with nothing held, so that the key is seen going down.
    tick();
    key[c.key] = 1;
    for (int i = 0; i < c.ticksHeld; ++i) tick();
    key[c.key] = 0;
    tick();
    EXPECT_EQ(c.row, options->row());
    EXPECT_EQ(c.music, options->valueText(OptionRow::MusicVolume));
}

void PrintTo(const HeldCase& c, std::ostream* out) {
    *out << casenames::of(c.key == KEY_DOWN ? "down" : "right", c.ticksHeld, "ticks");
}

// Traced for Down: the first tick moves to row 1, tick 25 to row 2, tick 31 to row 3 and tick 37
// to row 4, so 24 ticks still give a single step. For Right, ticks 1, 25 and 31 take the music
// from 180 to 195, 210 and 225.
INSTANTIATE_TEST_SUITE_P(Holds, OptionHolds,
                         ::testing::Values(HeldCase{KEY_DOWN, 9, 1, "180"}, HeldCase{KEY_DOWN, 24, 1, "180"},
                                           HeldCase{KEY_DOWN, 25, 2, "180"}, HeldCase{KEY_DOWN, 37, 4, "180"},
                                           HeldCase{KEY_RIGHT, 9, 0, "195"}, HeldCase{KEY_RIGHT, 31, 0, "225"}));

// A config.ini that gives Enter to Back (or an arrow to another action)
// cannot lock a player out: in the options the shipped keys mean what they
// mean as shipped.
TEST_F(OptionsTest, TheShippedKeysWorkWhateverConfigIniGaveThem) {
    dir.write("config.ini", std::string(shippedFile) + "\n[keys]\nback = ENTER\nup = DOWN\n");
    readConfig(config, path.c_str());
    // The bindings copied in SetUp() came from the old file, so they are copied again, and the
    // screen is then made anew on top of them.
    live = config.keys;
    // Makes sure the awkward binding was really read; without it the test would prove nothing.
    ASSERT_TRUE(live.hasKey(Action::Back, KEY_ENTER));
    options = std::make_unique<OptionsScreen>(config, live, path, effects, TitleMenu);
    tick();
    // Counted instead of using goToRow(), which would loop for ever if Down did not move the
    // cursor down.
    for (int i = 0; i < 10 && options->row() != static_cast<int>(OptionRow::Keys); ++i) press(KEY_DOWN);
    ASSERT_EQ(static_cast<int>(OptionRow::Keys), options->row()) << "Down goes down";
    press(KEY_ENTER);
    EXPECT_FALSE(options->isFinished()) << "Enter did not leave the options";
    EXPECT_TRUE(options->showingKeys()) << "Enter opened the key list";
    press(KEY_ESC);
    EXPECT_FALSE(options->showingKeys());
}

TEST_F(OptionsTest, EachChangeIsWrittenAtOnceAndReadsBack) {
    press(KEY_LEFT);  // music 180 -> 165
    goToRow(OptionRow::SoundVolume);
    press(KEY_RIGHT);  // sound 200 -> 210
    goToRow(OptionRow::Window);
    press(KEY_RIGHT);  // fit -> 1x
    goToRow(OptionRow::BattleMode);
    press(KEY_RIGHT);
    goToRow(OptionRow::BattleSpeed);
    press(KEY_LEFT);
    // All five rows are changed before the one reading, so each save must also have kept the
    // earlier changes. The options are still open here, so nothing waits for the player to leave.
    const Config read = reread();
    EXPECT_EQ(165, read.musicVolume);
    EXPECT_EQ(210, read.sfxVolume);
    EXPECT_EQ(1, read.scale);
    EXPECT_EQ(BattleMode::Wait, read.battleMode);
    EXPECT_EQ(BattleSpeed::Slow, read.battleSpeed);
    // The new scale stands right under its own comment, which shows that the line was changed in
    // place.
    EXPECT_NE(std::string::npos, file().find("# the window's scale\nscale = 1\n")) << file();
    EXPECT_NE(std::string::npos, file().find("mode = 640 480 32\n")) << file();
    EXPECT_EQ(BattleMode::Wait, config.battleMode) << "the running game's record";
    EXPECT_EQ(NoteKind::Done, options->noteKind());
}

TEST_F(OptionsTest, VolumesAreHeardAtOnceAndNothingHappensAtALimit) {
    press(KEY_RIGHT);
    goToRow(OptionRow::SoundVolume);
    press(KEY_LEFT);
    // A vector of exactly one value: one press makes one call.
    EXPECT_EQ(std::vector<int>{195}, effects.music);
    EXPECT_EQ(std::vector<int>{195}, effects.sound) << "a sound played at the new volume";
    // More presses than needed: 195 is 13 steps of 15 above silence.
    for (int i = 0; i < 20; ++i) press(KEY_LEFT);
    EXPECT_EQ(0, effects.sound.back());
    const size_t heard = effects.sound.size();
    const std::string before = file();
    // A press at the limit must neither play a sound nor change the file.
    press(KEY_LEFT);
    EXPECT_EQ(heard, effects.sound.size());
    EXPECT_EQ(before, file());
}

TEST_F(OptionsTest, AModeTheDisplayRefusesIsKeptForTheNextStart) {
    effects.displayAccepts = false;
    goToRow(OptionRow::FullScreen);
    press(KEY_RIGHT);
    // The display was asked once and not again after it refused.
    EXPECT_EQ(1, effects.screensShown);
    EXPECT_EQ(NoteKind::Refused, options->noteKind());
    EXPECT_NE(std::string::npos, options->note().find("next start")) << options->note();
    // The file holds the full-screen choice even though the display turned it down.
    EXPECT_EQ(GFX_AUTODETECT_FULLSCREEN, reread().card);
}

TEST_F(OptionsTest, AScaleTheDesktopCannotHoldSaysWhatIsShown) {
    effects.largestScale = 2;
    goToRow(OptionRow::Window);
    // From fit through 1x to 2x, which this desktop can still hold, so nothing is reported yet.
    for (int i = 0; i < 2; ++i) press(KEY_RIGHT);
    EXPECT_EQ(NoteKind::Done, options->noteKind()) << options->note();
    press(KEY_RIGHT);
    EXPECT_EQ(NoteKind::Refused, options->noteKind());
    // The scale in the note is the one the effects report as shown, not the 3x that was chosen.
    EXPECT_EQ("The desktop is too small: shown at 2x.", options->note());
    EXPECT_EQ(3, reread().scale) << "the choice is kept for a larger desktop";
}

TEST_F(OptionsTest, AScaleChangedInFullScreenWaitsForTheWindow) {
    goToRow(OptionRow::FullScreen);
    press(KEY_RIGHT);
    goToRow(OptionRow::Window);
    press(KEY_RIGHT);
    // The change of scale is saved but not shown, since a window's scale has no meaning while the
    // game fills the screen.
    EXPECT_EQ(1, effects.screensShown) << "only the full screen was shown";
    EXPECT_EQ(1, reread().scale);
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenIsSaidAndTheGameGoesOn) {
    // Taking away the write permission makes the save fail while the file can still be read for
    // the comparison below.
    chmod(path.c_str(), 0444);
    press(KEY_RIGHT);
    EXPECT_EQ(NoteKind::Failed, options->noteKind());
    EXPECT_EQ(shippedFile, file());
    // A failed save does not take the change back from the config in memory.
    EXPECT_EQ(195, config.musicVolume) << "the running game still has the change";
    chmod(path.c_str(), 0644);
}

// --- The key list -------------------------------------------------------------

class KeyListTest : public OptionsTest {
protected:
    // Every test of this class starts with the key list already open.
    void SetUp() override {
        OptionsTest::SetUp();
        goToRow(OptionRow::Keys);
        press(KEY_ENTER);
    }
    // Rows follow the order of listedActions(), so the index found is also the row to walk to. The
    // action has to be in the list, because the search has no other end; Action::FreeLevel is not
    // in it by default.
    void chooseAction(Action action) {
        const std::vector<Action>& listed = options->listedActions();
        int index = 0;
        while (listed[static_cast<size_t>(index)] != action) ++index;
        while (options->keyRow() > index) press(KEY_UP);
        while (options->keyRow() < index) press(KEY_DOWN);
    }
    // Enter on the action, then the key: held until the wait takes it.
    void rebind(Action action, int scancode) {
        chooseAction(action);
        // Enter is pressed and let go before the new key goes down, so it opens the wait and is
        // not itself taken as the binding.
        press(KEY_ENTER);
        // A failed ASSERT here leaves only rebind(); the test that called it goes on.
        ASSERT_TRUE(options->waitingForBinding());
        press(scancode);
    }
};

TEST_F(KeyListTest, ListsEveryActionAPlayerMeetsThenReset) {
    ASSERT_TRUE(options->showingKeys());
    const std::vector<Action>& listed = options->listedActions();
    EXPECT_EQ(actionCount - 1, static_cast<int>(listed.size())) << "all but the testing aid";
    EXPECT_EQ(listed.end(), std::find(listed.begin(), listed.end(), Action::FreeLevel));
    // The extra row is the reset, which comes after the last action.
    EXPECT_EQ(static_cast<int>(listed.size()) + 1, options->keyRowCount());
}

TEST_F(KeyListTest, ANewKeyActsAtOnceAndIsWritten) {
    rebind(Action::Up, KEY_W);
    EXPECT_FALSE(options->waitingForBinding());
    EXPECT_EQ(KEY_W, live.key(Action::Up, 0)) << "the running game's bindings";
    EXPECT_EQ(KEY_W, reread().keys.key(Action::Up, 0));
    // The shipped file has no [keys] section, so the save has to add one, holding the new binding.
    EXPECT_NE(std::string::npos, file().find("[keys]\nup = W\n")) << file();
    EXPECT_NE(std::string::npos, file().find("# the window's scale")) << "the rest of the file stays";
    EXPECT_EQ(Action::Up, options->listedActions()[static_cast<size_t>(options->keyRow())])
        << "the key that answered does not move the cursor";
}

struct ConflictCase {
    const char* what;
    Action action;
    int scancode;
    const char* note;
};

class KeyConflicts : public KeyListTest, public ::testing::WithParamInterface<ConflictCase> {};

// A refusal must leave everything alone, so the bindings and the file are both copied beforehand
// and compared afterwards.
TEST_P(KeyConflicts, AKeyAnotherActionOfTheScreenUsesIsRefusedByName) {
    const ConflictCase& c = GetParam();
    const KeyBindings before = live;
    const std::string fileBefore = file();
    rebind(c.action, c.scancode);
    EXPECT_EQ(NoteKind::Refused, options->noteKind()) << c.what;
    EXPECT_EQ(c.note, options->note()) << c.what;
    EXPECT_EQ(before.keysText(c.action), live.keysText(c.action)) << c.what;
    EXPECT_EQ(fileBefore, file()) << c.what;
}

void PrintTo(const ConflictCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

// A clash counts when both actions are used on the same screen, even if they have little to do
// with each other. The last case is no clash: a key without a name could not be written to
// config.ini.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyConflicts,
    ::testing::Values(ConflictCase{"S walks down: Special has it in battle", Action::Down, KEY_S, "S is taken by Special."},
                      ConflictCase{"M walks up: the map's menu key", Action::Up, KEY_M, "M is taken by Menu."},
                      ConflictCase{"Enter for Attack", Action::Attack, KEY_ENTER, "ENTER is taken by Confirm."},
                      ConflictCase{"a key without a name", Action::Up, KEY_PRTSCR,
                                   "That key has no name config.ini knows: choose another."}));

// A gamepad with eight buttons, one of them held (the game reads it once a tick).
void holdButton(int button, bool down) {
    // These are Allegro's own globals, filled in by hand. Whoever calls this has to clear them
    // again at the end of the test.
    num_joysticks = 1;
    joy[0].num_buttons = 8;
    joy[0].button[button].b = down;
}

TEST_F(KeyListTest, AGamepadButtonIsTakenOrRefusedByName) {
    chooseAction(Action::Defend);
    press(KEY_ENTER);
    // Buttons count from 0 here but from 1 in the note, so index 2 is reported as "Button 3".
    holdButton(2, true);  // Attack's
    tick();
    holdButton(2, false);
    tick();
    EXPECT_EQ("Button 3 is taken by Attack.", options->note());
    // Defend still has the button it was shipped with.
    EXPECT_EQ(4, live.button(Action::Defend));
    press(KEY_ENTER);
    holdButton(0, true);  // Confirm's, which is not a battle command's: still taken in battle
    tick();
    holdButton(0, false);
    tick();
    EXPECT_EQ(NoteKind::Refused, options->noteKind());
    chooseAction(Action::Lead);
    press(KEY_ENTER);
    // Lead may share the button because it and Defend are not used on the same screen. The two
    // checks below look at the running game and at the file.
    holdButton(4, true);  // Defend's, a battle button: free in the menu
    tick();
    holdButton(4, false);
    tick();
    EXPECT_EQ(4, live.button(Action::Lead));
    EXPECT_EQ(4, reread().keys.button(Action::Lead));
    // Takes the pad away again, so that later tests run without one.
    num_joysticks = 0;
    joy[0] = JOYSTICK_INFO();
}

TEST_F(KeyListTest, EscKeepsTheBindingAndOnlyEscLeaves) {
    chooseAction(Action::Menu);
    press(KEY_ENTER);
    // Three presses of Esc in this test each close one level: the wait for a key, the key list,
    // and the options themselves.
    press(KEY_ESC);
    EXPECT_FALSE(options->waitingForBinding());
    EXPECT_EQ(KEY_M, live.key(Action::Menu, 0));
    EXPECT_EQ("Kept as it was.", options->note());
    EXPECT_TRUE(options->showingKeys()) << "the Esc that ended the wait does not also leave the list";
    press(KEY_ESC);
    EXPECT_FALSE(options->showingKeys());
    press(KEY_ESC);
    EXPECT_TRUE(options->isFinished());
    // The state handed to the screen in SetUp().
    EXPECT_EQ(TitleMenu, options->returnState());
}

TEST_F(KeyListTest, TheShippedKeysStillWorkAfterTheirActionsMoved) {
    rebind(Action::Down, KEY_X);
    rebind(Action::Confirm, KEY_SPACE);
    // If this move had been refused, Enter would still be Confirm's key and the last check would
    // show nothing.
    ASSERT_EQ(KEY_SPACE, live.key(Action::Confirm, 0));
    // Up is the first row, so the two presses that follow should reach rows 1 and 2.
    chooseAction(Action::Up);
    press(KEY_DOWN);  // no longer Down's key, still the options'
    EXPECT_EQ(1, options->keyRow());
    press(KEY_X);  // Down's new key moves too
    EXPECT_EQ(2, options->keyRow());
    press(KEY_ENTER);
    EXPECT_TRUE(options->waitingForBinding());
}

TEST_F(KeyListTest, ResetBringsBackEveryDefaultAndWritesIt) {
    rebind(Action::Up, KEY_W);
    rebind(Action::Attack, KEY_F);
    while (options->keyRow() < options->keyRowCount() - 1) press(KEY_DOWN);
    // The loop above stopped on the last row, which is the reset.
    press(KEY_ENTER);
    EXPECT_EQ(KEY_UP, live.key(Action::Up, 0));
    EXPECT_EQ(KEY_A, live.key(Action::Attack, 0));
    const Config read = reread();
    // Goes through every action, including the one the list leaves out, and compares the file with
    // freshly made bindings.
    for (int index = 0; index < actionCount; ++index) {
        const auto action = static_cast<Action>(index);
        EXPECT_EQ(KeyBindings().keysText(action), read.keys.keysText(action)) << actionInfo(action).name;
        EXPECT_EQ(KeyBindings().button(action), read.keys.button(action)) << actionInfo(action).name;
    }
    EXPECT_EQ("Every key and button is back to its default.", options->note());
}

// --- The picture ------------------------------------------------------------------

// White pixels of the box's frame along a row between two columns.
int whiteAlong(BITMAP* bitmap, int y, int fromX, int toX) {
    // The area is a single row high, so this counts the white pixels of one line.
    return countColour(bitmap, fromX, y, toX, y, pack(255, 255, 255));
}

// The key list is the tallest picture: with the testing aid listed too, its
// box, every row and the note stay on a 640 x 480 screen, and the rows end
// above the note.
TEST_F(OptionsTest, TheKeyListFitsTheScreen) {
    // Adds the testing aid's row. The screen is made again afterwards so that it is built with
    // this setting.
    config.debugKeys = true;
    options = std::make_unique<OptionsScreen>(config, live, path, effects, TitleMenu);
    goToRow(OptionRow::Keys);
    press(KEY_ENTER);
    while (options->keyRow() < options->keyRowCount() - 1) press(KEY_DOWN);
    BITMAP* canvas = create_bitmap(640, 480);
    // A grey that is neither the white of the frame nor the blue of the cursor's bar.
    clear_to_color(canvas, pack(40, 40, 40));
    drawOptionsScreen(canvas, *options);
    // The frame's top and bottom edges, whole, somewhere on the screen.
    int frameRows = 0, lastFrame = -1, cursorTop = -1;
    for (int y = 0; y < 480; ++y) {
        // The row checked is 501 pixels wide, so more than 480 white ones can only be a frame line
        // and not letters.
        if (whiteAlong(canvas, y, 70, 570) > 480) {
            ++frameRows;
            lastFrame = y;
        }
        // The first blue pixel from the top is the upper edge of the cursor's bar. The cursor is
        // on the last row, so this is also where the last row begins.
        if (cursorTop < 0 && getpixel(canvas, 100, y) == pack(0, 0, 255)) cursorTop = y;
    }
    // A box running off the screen would lose its bottom line and leave only two.
    EXPECT_GE(frameRows, 3) << "the title strip's two edges and the box's bottom";
    ASSERT_GE(cursorTop, 0) << "the cursor's bar on Reset to defaults";
    EXPECT_LT(cursorTop + 40, lastFrame) << "room for the note and help below the last row";
    destroy_bitmap(canvas);
}

// --- In the running game ------------------------------------------------------------

class MenuOptions : public menutest::MenuFixture {
protected:
    Config config;
    // Stands after config because it takes its address, and is therefore undone before config goes
    // away.
    ScopedGameConfig usingConfig{&config};
};

TEST_F(MenuOptions, OOpensTheOptionsAndEscReturnsToTheMenu) {
    // The menu is handed to the running game, since this test goes through the game's states
    // instead of calling the menu alone.
    game.gameMenu = std::move(ownMenu);
    press(KEY_O);
    EXPECT_EQ(Options, game.state);
    // Set directly instead of through press(), because the key has to stay down across the change
    // of state.
    key[KEY_ESC] = 1;
    // Stops as soon as the options are left, and gives up after three ticks if they are not.
    for (int i = 0; i < 3 && game.state == Options; ++i) {
        headless::nextTick();
        updateOptions();
    }
    EXPECT_EQ(InMenu, game.state);
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(InMenu, game.state) << "the held Esc that left the options does not close the menu";
    // Letting go must not close the menu either.
    key[KEY_ESC] = 0;
    tick();
    EXPECT_EQ(InMenu, game.state);
    // The game is left without this test's menu.
    game.gameMenu.reset();
}

}  // namespace

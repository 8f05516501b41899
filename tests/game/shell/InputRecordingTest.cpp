// Recording a session's input and playing it again: the text written reads
// back as the same settings and the same ticks, a damaged, cut or foreign
// recording is refused with the line and what is wrong, the replay hands
// the ticks to the game's input and ends the game at the recording's end,
// and the command line asks for one or the other.
#include <gtest/gtest.h>

#include <allegro.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/CommandLine.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Input.h"
#include "game/shell/InputEvents.h"
#include "game/shell/InputRecording.h"
#include "game/shell/InputRecordingSession.h"
#include "game/shell/InputReplay.h"
#include "game/shell/Ticks.h"
#include "support/HeadlessAllegro.h"
#include "support/KeyArrayInput.h"
#include "support/TempDir.h"
#include "support/CaseNames.h"

namespace {

// The code is narrowed to one byte, so the scancode must be below 256 or its high bits are lost.
// Allegro's own scancodes fit.
InputEvent keyEvent(int scancode, bool down) {
    InputEvent event;
    event.device = InputDevice::Key;
    event.code = static_cast<std::uint8_t>(scancode);
    event.down = down;
    return event;
}

// Goes through keyEvent and then changes only the device, so the button number travels in the same
// code field as a scancode does.
InputEvent mouseEvent(int button, bool down) {
    InputEvent event = keyEvent(button, down);
    event.device = InputDevice::Mouse;
    return event;
}

// Settings unlike the defaults in every field, with two keys for Back.
RecordedSettings unusualSettings() {
    Config config;
    config.clockSpeed = 100;
    config.screenWidth = 800;
    config.screenHeight = 600;
    config.battleMode = BattleMode::Wait;
    config.battleSpeed = BattleSpeed::Fast;
    config.debugKeys = true;
    // EXPECT rather than ASSERT, because a function that returns a value cannot use gtest's ASSERT
    // macros. A refused key is reported and the settings are still returned.
    EXPECT_TRUE(config.keys.setKey(Action::Up, KEY_W));
    // Having no button is a setting of its own: it has to survive the text as well as a button
    // number does.
    EXPECT_TRUE(config.keys.setButton(Action::Taunt, noButton));
    EXPECT_TRUE(config.keys.setButton(Action::Confirm, 5));
    // 4294967295 is the largest 32-bit unsigned value, so a seed that passed through a signed int
    // on its way to the text or back would show up as a difference.
    RecordedSettings settings = recordedSettings(config, 4294967295u, 1700000000);
    // setKey takes a single key, so the second one is put straight into the copied settings. This
    // has to come after recordedSettings, which builds them from the config. Back then holds its
    // default R in slot 0 and Esc in slot 1.
    settings.keys[actionIndex(Action::Back)][1] = KEY_ESC;
    return settings;
}

// Ticks 1 to 400 of a made-up session: quiet stretches longer than a
// second, taps, a tick full of events, the pad and the mouse moving.
std::vector<TickInput> madeUpTicks() {
    // One element more than there are ticks: index 0 stays unused so that ticks[n] is the input of
    // tick n.
    std::vector<TickInput> ticks(401);
    ticks[3].add(keyEvent(KEY_ENTER, true));
    ticks[3].add(keyEvent(KEY_ENTER, false));
    ticks[3].add(mouseEvent(2, true));
    // Fills tick 150 to exactly the limit, the most a tick may hold and still be read back. Even
    // events press and odd ones let go; as 26 is even, a letter gets the same direction each time
    // it comes round, so A is pressed at 0, 26 and 52 with no release between.
    for (int i = 0; i < TickInput::maxEvents; ++i) ticks[150].add(keyEvent(KEY_A + i % 26, i % 2 == 0));
    // Held for 61 ticks without a change, with one button going down and up again within the hold
    // at tick 230. The reader must carry the pad's state across ticks that have no line.
    for (int tick = 200; tick <= 260; ++tick) ticks[tick].pad.right = true;
    ticks[230].pad.buttons[7] = true;
    for (int tick = 300; tick <= 400; ++tick) {
        // The first position lies outside the 800 by 600 screen and has a negative column. It
        // changes once, at tick 350, so the ticks on either side must keep the position they were
        // last given.
        ticks[tick].mouseX = tick < 350 ? -5 : 639;
        ticks[tick].mouseY = tick < 350 ? 4096 : 0;
    }
    ticks[400].add(mouseEvent(0, false));
    return ticks;
}

// Builds the text in the order the parser wants: settings, tick lines, end line. lastTick may lie
// beyond the ticks given: with 401 elements and lastTick 420 the loop stops after tick 400, and
// the end line alone says that the session went on to 420.
std::string recordingText(const RecordedSettings& settings, const std::vector<TickInput>& ticks, int lastTick) {
    std::string text = settingsText(settings);
    TickLineWriter writer(settings.clockSpeed);
    // Idle ticks are handed to the writer too, in order, since it is the writer that decides which
    // ticks get a line.
    for (int tick = 1; tick < static_cast<int>(ticks.size()) && tick <= lastTick; ++tick)
        text += writer.line(tick, ticks[tick]);
    return text + endLine(lastTick);
}

void expectSameInput(const TickInput& want, const TickInput& got, int tick) {
    // Stops before the loop if the counts differ, as the events could not be matched one to one.
    // ASSERT leaves only this helper, so the caller goes on to the next tick.
    ASSERT_EQ(want.eventCount, got.eventCount) << "tick " << tick;
    for (int i = 0; i < want.eventCount; ++i) {
        EXPECT_EQ(want.events[i].device, got.events[i].device) << "tick " << tick << " event " << i;
        EXPECT_EQ(want.events[i].code, got.events[i].code) << "tick " << tick << " event " << i;
        EXPECT_EQ(want.events[i].down, got.events[i].down) << "tick " << tick << " event " << i;
    }
    EXPECT_TRUE(want.pad == got.pad) << "tick " << tick;
    EXPECT_EQ(want.mouseX, got.mouseX) << "tick " << tick;
    EXPECT_EQ(want.mouseY, got.mouseY) << "tick " << tick;
}

TEST(InputRecording, ReadsBackTheSettingsAndEveryTicksInput) {
    const RecordedSettings settings = unusualSettings();
    const std::vector<TickInput> ticks = madeUpTicks();
    const std::string text = recordingText(settings, ticks, 420);
    Recording recording;
    std::string problem;
    ASSERT_TRUE(parseRecording(text, recording, problem)) << problem;
    // The settings are compared through their written text, which covers whatever a recording can
    // hold of them in one comparison and shows both texts on failure.
    EXPECT_EQ(settingsText(settings), settingsText(recording.settings));
    EXPECT_EQ(420, recording.lastTick);
    // Idle ticks have no line, but none goes a second without one.
    EXPECT_LT(recording.ticks.size(), 30u);
    // Starts at the second line because a gap needs a line before it. With the clock at 100, two
    // neighbouring lines may be at most 100 ticks apart.
    for (std::size_t i = 1; i < recording.ticks.size(); ++i)
        EXPECT_LE(recording.ticks[i].tick - recording.ticks[i - 1].tick, settings.clockSpeed);

    // After the last tick with input, the pad and the mouse stay as they were.
    TickInput idle = ticks.back();
    // ticks.back() is tick 400, whose only event is a mouse release. Setting the count to 0 drops
    // that event but keeps the pad and the mouse at 639, 0, which is what ticks 401 to 420 must
    // give.
    idle.eventCount = 0;
    InputReplay replay(recording);
    for (int tick = 1; tick <= 420; ++tick) {
        // A new TickInput for each tick, so a pad or mouse position that lasts over several ticks
        // must come from what the replay itself remembers and not from the last call's result.
        TickInput got;
        replay.read(tick, got);
        expectSameInput(tick < static_cast<int>(ticks.size()) ? ticks[tick] : idle, got, tick);
        // False up to tick 419 and true at 420: the end counts from the end line, not from tick
        // 400, the last one with input.
        EXPECT_EQ(tick >= 420, replay.finishedBy(tick)) << "tick " << tick;
    }
}

TEST(InputRecording, GivesAReplayTheRecordedPlaySettings) {
    const RecordedSettings settings = unusualSettings();
    Recording recording;
    std::string problem;
    // An end at tick 0 with no tick lines is a whole recording, of a session that stopped before
    // its first tick.
    ASSERT_TRUE(parseRecording(settingsText(settings) + endLine(0), recording, problem)) << problem;
    Config config;
    applyRecordedSettings(recording.settings, config);
    EXPECT_EQ(100, config.clockSpeed);
    EXPECT_EQ(800, config.screenWidth);
    EXPECT_EQ(600, config.screenHeight);
    EXPECT_EQ(BattleMode::Wait, config.battleMode);
    EXPECT_EQ(BattleSpeed::Fast, config.battleSpeed);
    EXPECT_TRUE(config.debugKeys);
    EXPECT_EQ(KEY_W, config.keys.key(Action::Up, 0));
    EXPECT_EQ(KEY_R, config.keys.key(Action::Back, 0));
    EXPECT_EQ(KEY_ESC, config.keys.key(Action::Back, 1));
    EXPECT_EQ(5, config.keys.button(Action::Confirm));
    EXPECT_EQ(noButton, config.keys.button(Action::Taunt));
    // Turns the config back into settings and compares the texts, which also covers the actions
    // not named above. The seed and the start time have no place in Config, so they are passed in
    // again.
    EXPECT_EQ(settingsText(settings), settingsText(recordedSettings(config, settings.seed, settings.startTime)));
}

// A good recording with one change: a line replaced or removed, or the
// file cut in it.
struct Damage {
    const char* what;
    const char* line;     // the first line starting so is changed
    const char* becomes;  // its new text (without a newline: the file ends there); nullptr removes it
    const char* problem;  // what the refusal says
};

// gtest calls this when it prints a parameter, so a case is shown by its description and not as
// the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << casenames::fromText(damage.what); }

// Builds a small good recording with input in ticks 5 and 9 and copies it line by line up to the
// first line that starts with damage.line. That line is swapped for the new text and the rest is
// appended unchanged. A replacement may hold several lines: "3 k+1\nend 9\n" in place of the end
// line slips a tick in before it.
std::string damaged(const Damage& damage) {
    RecordedSettings settings = unusualSettings();
    std::vector<TickInput> ticks(10);
    ticks[5].add(keyEvent(KEY_A, true));
    ticks[9].add(keyEvent(KEY_A, false));
    const std::string good = recordingText(settings, ticks, 9);
    std::string text;
    std::size_t at = 0;
    while (at < good.size()) {
        const std::size_t end = good.find('\n', at) + 1;
        const std::string line = good.substr(at, end - at);
        at = end;
        // rfind with position 0 can only match at the start of the line, so this is a test for a
        // prefix. "key" therefore picks the first key line, whichever action it belongs to, while
        // "key quit" picks that one.
        if (line.rfind(damage.line, 0) != 0) {
            text += line;
            continue;
        }
        const std::string becomes = damage.becomes ? damage.becomes : "";
        // Text without a newline stands for a file cut in that line, so nothing after it is added.
        // An empty replacement is left out of this test, otherwise removing a line would need a
        // case of its own.
        if (!becomes.empty() && becomes.back() != '\n') return text + becomes;
        return text + becomes + good.substr(at);
    }
    // Catches a table entry whose prefix matches nothing. Without it the undamaged recording would
    // come back and the refusal tests would fail with no hint of the cause.
    ADD_FAILURE() << "no line starts with " << damage.line;
    return text;
}

// A session that crashed leaves every whole line but the end: it replays
// to the last tick it holds.
TEST(CutRecording, WithoutItsEndLineItPlaysToItsLastTick) {
    Recording recording;
    std::string problem;
    // The problem text of this Damage is not looked at, because the recording must be accepted.
    // The nullptr takes out the end line, so the 9 below can only come from the last tick line.
    ASSERT_TRUE(parseRecording(damaged(Damage{"no end line", "end", nullptr, ""}), recording, problem)) << problem;
    EXPECT_TRUE(recording.cutShort);
    EXPECT_EQ(9, recording.lastTick);
    ASSERT_FALSE(recording.ticks.empty());
    EXPECT_EQ(9, recording.ticks.back().tick);
}

class RefusedRecording : public ::testing::TestWithParam<Damage> {};

// Only a part of the message has to match, so an entry can name the line number where it matters
// and leave it out where it does not.
TEST_P(RefusedRecording, SaysWhatIsWrongAndWhere) {
    const Damage& damage = GetParam();
    Recording recording;
    std::string problem;
    EXPECT_FALSE(parseRecording(damaged(damage), recording, problem)) << damage.what;
    EXPECT_NE(std::string::npos, problem.find(damage.problem)) << damage.what << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, RefusedRecording,
    ::testing::Values(
        Damage{"another program's file", "Frostmoot06", "[graphics]\n",
               "line 1: not an input recording of Frostmoot06"},
        Damage{"a later version", "Frostmoot06", "Frostmoot06 input recording 2\n",
               "line 1: a recording of version 2; this game replays version 1"},
        Damage{"bytes in place of the version", "Frostmoot06", "Frostmoot06 input recording \x01\xff\n",
               "line 1: a recording of an unknown version"},
        Damage{"cut in the last line", "end", "end 9", "cut short in the middle of the line"},
        Damage{"cut in the settings", "key", "key u", "cut short"},
        Damage{"no seed", "seed", nullptr, "no 'seed' line before the ticks"},
        Damage{"a second seed", "start", "seed 1\n", "a second 'seed' line"},
        Damage{"a seed too large", "seed", "seed 4294967296\n", "line 2: the seed is not a number"},
        Damage{"a negative start", "start", "start -1\n", "line 3: the start is not a time"},
        Damage{"a clock the game does not run at", "clock", "clock 4\n", "the clock is not 5 to 1000"},
        Damage{"a screen too small", "screen", "screen 100 600\n", "the screen's size"},
        Damage{"a screen without its height", "screen", "screen 800\n", "'screen' needs 2 value(s)"},
        Damage{"a battle mode unknown", "battle", "battle Slow fast\n", "the battle mode is not Active or Wait"},
        Damage{"a battle speed unknown", "battle", "battle Wait quick\n", "the battle speed"},
        Damage{"debug neither on nor off", "debug", "debug TRUE\n", "debug is not on or off"},
        Damage{"a setting the game does not know", "debug", "volume 3\n", "an unknown setting 'volume'"},
        Damage{"an action without keys", "key quit", nullptr, "no key line for 'quit'"},
        Damage{"an action without its pad line", "pad menu", nullptr, "no pad line for 'menu'"},
        Damage{"an action the game does not know", "key quit", "key jump SPACE\n", "a key line for no action"},
        Damage{"a key without a name", "key quit", "key quit KEY_Q\n", "no key is called 'KEY_Q'"},
        Damage{"three keys for one action", "key quit", "key quit Q W X\n", "'quit' needs one or two keys"},
        Damage{"no key for an action", "key quit", "key quit\n", "'quit' needs one or two keys"},
        Damage{"a second key line", "key menu", "key quit Q\n", "line 16: a second key line for 'quit'"},
        Damage{"a button the pad does not have", "pad menu", "pad menu 8\n", "'menu' needs a button from 0 to 7"},
        Damage{"a tick before the settings end", "key menu", "5 k+1\nkey menu M\n", "no pad line for 'up'"},
        Damage{"a setting among the ticks", "end", "seed 3\nend 9\n", "'seed' among the ticks"},
        Damage{"ticks out of order", "end", "3 k+1\nend 9\n", "tick 3 after tick 9"},
        Damage{"the same tick twice", "end", "9\nend 9\n", "tick 9 after tick 9"},
        Damage{"tick 0", "5 ", "0 k+30\n", "'0' is not a tick"},
        Damage{"a tick beyond any int", "5 ", "99999999999 k+30\n", "is not a tick"},
        Damage{"a key beyond the keyboard", "5 ", "5 k+127\n", "a wrong key 'k+127'"},
        Damage{"a key neither pressed nor let go", "5 ", "5 k30\n", "a wrong key 'k30'"},
        Damage{"a mouse button the mouse does not have", "5 ", "5 m+3\n", "a wrong mouse button 'm+3'"},
        Damage{"a pad with bits it does not have", "5 ", "5 p4096\n", "a wrong pad word 'p4096'"},
        Damage{"the pad twice in a tick", "5 ", "5 p1 p2\n", "a wrong pad word 'p2'"},
        Damage{"a mouse position without its row", "5 ", "5 @12\n", "a wrong mouse position '@12'"},
        Damage{"a mouse far off the screen", "5 ", "5 @0,99999\n", "a wrong mouse position"},
        Damage{"the mouse twice in a tick", "5 ", "5 @1,1 @2,2\n", "a second mouse position"},
        Damage{"input that is no input", "5 ", "5 x+1\n", "'x+1' is no input"},
        Damage{"an empty line", "5 ", "\n", "an empty line"},
        Damage{"an end without its tick", "end", "end\n", "the end line needs the last tick"},
        Damage{"an end before the last tick", "end", "end 7\n", "the end at tick 7 comes before tick 9"},
        Damage{"more after the end", "end", "end 9\n10 k+1\n", "more after the end line"}));

TEST(InputRecording, RefusesTooManyEventsInOneTick) {
    std::string line = "5";
    // The loop runs to maxEvents inclusive and so writes one event too many. Tick 150 in
    // madeUpTicks holds exactly maxEvents and is read without complaint, so the two tests together
    // fix the limit from both sides.
    for (int i = 0; i <= TickInput::maxEvents; ++i) line += i % 2 ? " k-30" : " k+30";
    Recording recording;
    std::string problem;
    const std::string text = settingsText(unusualSettings()) + line + "\nend 5\n";
    EXPECT_FALSE(parseRecording(text, recording, problem));
    EXPECT_NE(std::string::npos, problem.find("more than 64 events in one tick")) << problem;
}

TEST(InputRecording, AFileThatCannotBeReadIsNamedWithItsReason) {
    TempDir dir;
    dir.write("empty.rec", "");
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {dir.file("missing.rec"), "No such file or directory"},
        {dir.path(), "cannot be read"},
        {dir.file("empty.rec"), "the file is empty"},
    };
    for (const auto& c : cases) {
        Recording recording;
        std::string problem;
        EXPECT_FALSE(readRecording(c.path, recording, problem)) << c.path;
        // Position 0 means that the message begins with the path, followed by the reason.
        EXPECT_EQ(0u, problem.rfind(c.path + ": ", 0)) << problem;
        EXPECT_NE(std::string::npos, problem.find(c.problem)) << problem;
    }
}

// The session as the program runs it, through the game's own input.
class InputSessionTest : public ::testing::Test {
protected:
    void SetUp() override { headless::resetInput(); }
    // The session, the observer, the input source and the quit flag are shared by the whole
    // program and outlive a test. They are put back here so that a replay left running cannot feed
    // its ticks to the next test.
    void TearDown() override {
        std::string ignored;
        prepareInputSession(InputSession::Live, "", ignored);
        setTickInputObserver(nullptr);
        headless::useKeyArrayInput();
        headless::resetInput();
        game.quitRequested = false;
    }
    TempDir dir;
};

TEST_F(InputSessionTest, ARecordedSessionReplaysItsPressesAndQuitsAtItsEnd) {
    std::string problem;
    // Preparing comes first: it fixes the seed read on the next line and opens the way for
    // beginInputSession.
    ASSERT_TRUE(prepareInputSession(InputSession::Record, dir.file("session.rec"), problem)) << problem;
    const unsigned seed = sessionSeed();
    beginInputSession();
    std::vector<int> recordedPresses;
    for (int tick = 1; tick <= 90; ++tick) {
        if (tick == 10 || tick == 70) receiveKeyEvent(KEY_ENTER);
        // Allegro marks a key's release by adding 0x80 to its scancode. Events sent before
        // nextTick belong to the tick it starts, so the press is seen in tick 10 itself.
        if (tick == 12 || tick == 71) receiveKeyEvent(KEY_ENTER | 0x80);
        headless::nextTick();
        if (input.pressed(Action::Confirm)) recordedPresses.push_back(tick);
    }
    // While recording, the clock is the start's plus the ticks played.
    const long long clockAtTheEnd = sessionTime();
    endInputSession();
    // The list is wrapped in parentheses because the macro would otherwise split it at the comma.
    // ASSERT, since a replay compared with wrong presses would prove nothing.
    ASSERT_EQ((std::vector<int>{10, 70}), recordedPresses);
    Recording recorded;
    ASSERT_TRUE(readRecording(dir.file("session.rec"), recorded, problem)) << problem;
    // The number of ticks played, not the tick of the last key event, which is 71.
    EXPECT_EQ(90, recorded.lastTick);
    EXPECT_EQ(seed, recorded.settings.seed);
    // 90 ticks at a clock of 60 are one whole second, and the half second left over is dropped.
    EXPECT_EQ(recorded.settings.startTime + 1, clockAtTheEnd);
    EXPECT_EQ(settingsText(recordedSettings(*game.config, seed, recorded.settings.startTime)),
              settingsText(recorded.settings));

    // The replay takes its seed, clock and settings from the file alone.
    std::string text = dir.read("session.rec");
    // Values unlike those of the running game, so a replay that took them from anywhere but the
    // file would be noticed. If one of these texts were not in the file, find would give npos and
    // replace would throw, which fails the test.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"seed " + std::to_string(seed), "seed 12345"},
                                   {"start " + std::to_string(recorded.settings.startTime), "start 1000000"},
                                   {"clock 60", "clock 30"},
                                   {"battle Active normal", "battle Wait slow"}})
        text.replace(text.find(from), from.size(), to);
    dir.write("session.rec", text);
    // The replay's presses are noted by tickCounter, so the count has to start over here for them
    // to match ticks 10 and 70.
    headless::resetInput();
    ASSERT_TRUE(prepareInputSession(InputSession::Replay, dir.file("session.rec"), problem)) << problem;
    EXPECT_EQ(12345u, sessionSeed());
    Config config;
    applySessionSettings(config);
    EXPECT_EQ(30, config.clockSpeed);
    EXPECT_EQ(BattleMode::Wait, config.battleMode);
    EXPECT_EQ(BattleSpeed::Slow, config.battleSpeed);
    beginInputSession();
    std::vector<int> replayedPresses;
    int lastTick = 0;
    // The player's own key is not the recording's: it is ignored.
    receiveKeyEvent(KEY_ENTER);
    // The limit of 200 ends the loop if the replay does not ask to quit; lastTick is then 200 and
    // the check for 90 fails instead of the test hanging.
    while (!game.quitRequested && lastTick < 200) {
        headless::nextTick();
        lastTick = tickCounter;
        if (input.pressed(Action::Confirm)) replayedPresses.push_back(tickCounter);
    }
    EXPECT_EQ(recordedPresses, replayedPresses);
    EXPECT_EQ(90, lastTick) << "the replay asks to quit once the recording's last tick has been played";
    // Both save at the recording's start plus the ticks played.
    tickCounter = 600;
    // 600 ticks at the file's clock of 30 are 20 seconds, so 1000020. At the 60 the session was
    // recorded with it would be 10 seconds.
    EXPECT_EQ(1000000 + 600 / 30, static_cast<long long>(sessionTime()));
}

TEST_F(InputSessionTest, AReplayThatCannotBeReadIsRefusedBeforeTheGameStarts) {
    dir.write("cut.rec", settingsText(unusualSettings()) + "5 k+3");
    std::string problem;
    EXPECT_FALSE(prepareInputSession(InputSession::Replay, dir.file("cut.rec"), problem));
    // The settings' lines: the first, six settings, a key and a pad line for every action.
    const int cutLine = 1 + 6 + 2 * actionCount + 1;
    EXPECT_EQ("cannot replay " + dir.file("cut.rec") + ": line " + std::to_string(cutLine) +
                  ": cut short in the middle of the line",
              problem);
    // The folder does not exist, so the file cannot be created. Recording reports this when it is
    // prepared, before any tick is played.
    EXPECT_FALSE(prepareInputSession(InputSession::Record, dir.file("no folder/session.rec"), problem));
    EXPECT_NE(std::string::npos, problem.find("cannot write the recording " + dir.file("no folder/session.rec")))
        << problem;
}

// pathOrProblem is the file's path when read is true and the whole refusal when it is false. The
// session of a refused case is only a filler and is not compared.
struct Arguments {
    std::vector<const char*> words;
    bool read;
    InputSession session;
    const char* pathOrProblem;
};

void PrintTo(const Arguments& c, std::ostream* out) {
    std::string words = c.words.empty() ? "no arguments" : "";
    // An empty argument would leave no trace in the case's name, so it is written as "blank".
    for (const char* word : c.words) words += std::string(*word ? word : "blank") + " ";
    *out << casenames::of(words);
}

class CommandLineTest : public ::testing::TestWithParam<Arguments> {};

TEST_P(CommandLineTest, TakesOneRecordingOrNone) {
    const Arguments& c = GetParam();
    // The program's own name takes the first place, as in main, and must not be taken for an
    // argument.
    std::vector<const char*> argv = {"Frostmoot06"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    CommandLine line;
    std::string problem;
    ASSERT_EQ(c.read, readCommandLine(static_cast<int>(argv.size()), argv.data(), line, problem)) << problem;
    if (c.read) {
        EXPECT_EQ(c.session, line.session);
        EXPECT_EQ(c.pathOrProblem, line.path);
    } else {
        EXPECT_EQ(c.pathOrProblem, problem);
    }
}

// An option followed by an empty path is refused like one with no path at all, and a shortened
// option such as --replay is not completed to the full one.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineTest,
    ::testing::Values(Arguments{{}, true, InputSession::Live, ""},
                      Arguments{{"--record-input", "a.rec"}, true, InputSession::Record, "a.rec"},
                      Arguments{{"--replay-input", "b.rec"}, true, InputSession::Replay, "b.rec"},
                      Arguments{{"--replay"}, false, InputSession::Live, "unknown argument '--replay'"},
                      Arguments{{"b.rec"}, false, InputSession::Live, "unknown argument 'b.rec'"},
                      Arguments{{"--replay-input"}, false, InputSession::Live,
                                "--replay-input needs the recording's file"},
                      Arguments{{"--record-input", ""}, false, InputSession::Live,
                                "--record-input needs the recording's file"},
                      Arguments{{"--record-input", "a.rec", "--replay-input", "b.rec"}, false, InputSession::Live,
                                "one recording at a time: either --record-input or --replay-input, once"}));

}  // namespace

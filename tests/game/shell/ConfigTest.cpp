/*
 * Writes small config.ini files into a temporary directory, reads them into a fresh Config and
 * compares the fields and the printed messages. The parameterised test checks the main settings at
 * once for a table of files; the others each take one setting through its accepted, limited and
 * refused values. What readConfig prints is captured on the way, so a message too many fails a
 * test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/shell/Config.h"
#include "support/HeadlessAllegro.h"
#include "support/CaseNames.h"

namespace {

// Compared with the whole captured output, so it has to match to the letter, with two spaces after
// the colon and no line break at the end.
const char* const modeMessage = "ERROR:  Incorrect amount of arguments in graphics.mode in config.ini";

// Rows are filled by position, so a new field or a changed order means changing every row of the
// table. The numbers after the depth are the two volumes, the pan, the MIDI speed, the clock speed
// and the framerate switch.
struct ConfigCase {
    const char* name;
    const char* text;  // null: no file at all
    int card, width, height, depth;
    int sfx, music, pan, midiSpeed, clockSpeed, framerate;
    const char* level;
    bool modeMessageShown;
};

// A graphics section that is accepted in silence, for tests that look at another setting.
const char* const completeGraphics = "[graphics]\nwindowed = TRUE\nmode = 640 480 32\n";

// The rest follows directly on the graphics section: a bare line such as "scale = 2" still belongs
// to [graphics], while text that opens with its own section name starts a new one.
std::string withGraphics(const char* rest) { return std::string(completeGraphics) + rest; }

// Serves both kinds of test. Those declared with TEST_F run once, without a parameter, and must
// not call GetParam.
class ConfigTest : public ::testing::TestWithParam<ConfigCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/fm-config-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir = pattern;
        path = dir + "/config.ini";
    }
    void TearDown() override {
        // The file goes first because a directory can only be removed when it is empty. If no file
        // was written, this call fails without effect.
        std::remove(path.c_str());
        std::remove(dir.c_str());
    }
    void write(const std::string& text) {
        // Opening with "w" empties the file, so a loop can write one case after another to the
        // same path.
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(nullptr, file);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    // Reads the file into a fresh record; returns what was printed meanwhile.
    std::string read(Config& config) {
        ::testing::internal::CaptureStdout();
        readConfig(config, path.c_str());
        // Text still waiting in the stdio buffer would otherwise be missing from the captured
        // output.
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }

    std::string dir, path;
};

TEST_P(ConfigTest, ReadsEveryKeyWithDefaultsAndLimits) {
    const ConfigCase& c = GetParam();
    // Without a text no file is made, and readConfig gets a path that leads nowhere. It is
    // expected to give the same defaults and message as an empty file.
    if (c.text) write(c.text);
    Config config;
    std::string printed = read(config);
    EXPECT_EQ(c.card, config.card);
    EXPECT_EQ(c.width, config.screenWidth);
    EXPECT_EQ(c.height, config.screenHeight);
    EXPECT_EQ(c.depth, config.colourDepth);
    EXPECT_EQ(c.sfx, config.sfxVolume);
    EXPECT_EQ(c.music, config.musicVolume);
    EXPECT_EQ(c.pan, config.pan);
    EXPECT_EQ(c.midiSpeed, config.midiSpeed);
    EXPECT_EQ(c.clockSpeed, config.clockSpeed);
    EXPECT_EQ(c.framerate, config.showFramerate);
    EXPECT_STREQ(c.level, config.graphicsLevel);
    // The message is due whenever mode does not hold exactly three words, which includes a mode
    // that is absent or stands in another section.
    if (c.modeMessageShown)
        EXPECT_EQ(modeMessage, printed) << "the message, once";
    else
        EXPECT_EQ("", printed);
}

// Full screen is 1, a window 2.
void PrintTo(const ConfigCase& c, std::ostream* out) { *out << casenames::fromText(c.name); }

// Only "false", in any case, or no windowed key gives full screen; "no" and "0" still give a
// window. Volumes and pan are held to 0..255 and the MIDI speed to 0..2000, so music = 300 becomes
// 255. The clock speed is held to 5..1000, so 2 becomes 5, but zero, negative numbers and words
// become 60 instead of the lower limit.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigTest,
    ::testing::Values(
        ConfigCase{"NoFile", nullptr, 1, 640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", true},
        ConfigCase{"EmptyFile", "", 1, 640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", true},
        ConfigCase{"Shipped",
                   "[graphics]\nwindowed = TRUE\nmode = 640 480 32\nlevel = HIGH\n"
                   "[audio]\nsfx = 200\nmusic = 180\npan = 128\nmspeed = 0\n"
                   "[time]\nframerate = 0\nclock_speed = 60\n",
                   2, 640, 480, 32, 200, 180, 128, 0, 60, 0, "HIGH", false},
        ConfigCase{"WindowedFalse", "[graphics]\nwindowed = false\nmode = 640 480 32\n", 1, 640,
                   480, 32, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"WindowedFalseMixedCase", "[graphics]\nwindowed = False\nmode = 640 480 32\n", 1,
                   640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"WindowedNo", "[graphics]\nwindowed = no\nmode = 640 480 32\n", 2, 640, 480, 32,
                   0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"WindowedZero", "[graphics]\nwindowed = 0\nmode = 640 480 32\n", 2, 640, 480, 32,
                   0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"ModeThreeWords", "[graphics]\nwindowed = TRUE\nmode = 800 600 16\n", 2, 800, 600,
                   16, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"ModeTwoWords", "[graphics]\nwindowed = TRUE\nmode = 800 600\n", 2, 640, 480, 32,
                   0, 0, 0, 0, 60, 0, "LOW", true},
        ConfigCase{"ModeFourWords", "[graphics]\nwindowed = TRUE\nmode = 800 600 16 1\n", 2, 640,
                   480, 32, 0, 0, 0, 0, 60, 0, "LOW", true},
        ConfigCase{"ClockTooSlow", "[graphics]\nmode = 640 480 32\n[time]\nclock_speed = 2\n", 1, 640,
                   480, 32, 0, 0, 0, 0, 5, 0, "LOW", false},
        ConfigCase{"ClockTooFast", "[graphics]\nmode = 640 480 32\n[time]\nclock_speed = 5000\n", 1,
                   640, 480, 32, 0, 0, 0, 0, 1000, 0, "LOW", false},
        ConfigCase{"ClockZeroIsTheUsualSixty", "[graphics]\nmode = 640 480 32\n[time]\nclock_speed = 0\n", 1,
                   640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"ClockNegativeIsTheUsualSixty", "[graphics]\nmode = 640 480 32\n[time]\nclock_speed = -30\n",
                   1, 640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"ClockInWordsIsTheUsualSixty", "[graphics]\nmode = 640 480 32\n[time]\nclock_speed = fast\n",
                   1, 640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"ClockAndFramerate",
                   "[graphics]\nmode = 640 480 32\n[time]\nclock_speed = 120\nframerate = 1\n", 1,
                   640, 480, 32, 0, 0, 0, 0, 120, 1, "LOW", false},
        ConfigCase{"AudioAboveLimits",
                   "[graphics]\nmode = 640 480 32\n[audio]\nmusic = 300\nsfx = 256\npan = 999\n"
                   "mspeed = 2500\n",
                   1, 640, 480, 32, 255, 255, 255, 2000, 60, 0, "LOW", false},
        ConfigCase{"AudioBelowLimits",
                   "[graphics]\nmode = 640 480 32\n[audio]\nmusic = -1\nsfx = -4\npan = -7\n"
                   "mspeed = -1\n",
                   1, 640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", false},
        ConfigCase{"LevelKeepsFifteenCharacters",
                   "[graphics]\nmode = 640 480 32\nlevel = ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 1, 640,
                   480, 32, 0, 0, 0, 0, 60, 0, "ABCDEFGHIJKLMNO", false},
        ConfigCase{"KeysInTheWrongSection", "[audio]\nmode = 800 600 16\nclock_speed = 100\n", 1,
                   640, 480, 32, 0, 0, 0, 0, 60, 0, "LOW", true}));

// "mode": a size of each side outside 320..4096 or a colour depth Allegro
// cannot draw in is refused with its message, and 640 x 480 x 32 used.
TEST_F(ConfigTest, ModeWithinLimits) {
    const std::string size = "ERROR:  Incorrect screen size in graphics.mode in config.ini";
    const std::string depth = "ERROR:  Incorrect colour depth in graphics.mode in config.ini";
    // An empty message means the mode is accepted in silence. A refused one falls back as a whole:
    // "319 480 32" is one short in width only, yet all three values return to the defaults. Words
    // and numbers too long for an int are expected to end as a wrong size as well.
    struct Case {
        const char* mode;
        int width, height, depth;
        std::string message;
    } cases[] = {
        {"320 320 8", 320, 320, 8, ""},
        {"4096 4096 15", 4096, 4096, 15, ""},
        {"1024 768 24", 1024, 768, 24, ""},
        {"800 600 16", 800, 600, 16, ""},
        {"0 0 32", 640, 480, 32, size},
        {"319 480 32", 640, 480, 32, size},
        {"640 4097 32", 640, 480, 32, size},
        {"99999 99999 32", 640, 480, 32, size},
        {"-640 -480 32", 640, 480, 32, size},
        {"99999999999999999999 480 32", 640, 480, 32, size},
        {"wide tall 32", 640, 480, 32, size},
        {"640 480 12", 640, 480, 32, depth},
        {"640 480 0", 640, 480, 32, depth},
        {"640 480 -32", 640, 480, 32, depth},
        {"640 480 64", 640, 480, 32, depth},
    };
    for (const Case& c : cases) {
        write(std::string("[graphics]\nwindowed = TRUE\nmode = ") + c.mode + "\n");
        Config config;
        const std::string printed = read(config);
        EXPECT_EQ(c.width, config.screenWidth) << c.mode;
        EXPECT_EQ(c.height, config.screenHeight) << c.mode;
        EXPECT_EQ(c.depth, config.colourDepth) << c.mode;
        EXPECT_EQ(c.message, printed) << c.mode;
    }
}

// "scale": absent is the picture's own size; 0 asks for the largest that
// fits; beyond 1..4 the nearest sensible value.
TEST_F(ConfigTest, ScaleOfTheWindow) {
    // The two ends differ: 7 comes down to 4, the largest fixed scale, while -3 becomes 0, the
    // largest that fits, and not 1.
    struct Case {
        const char* line;
        int scale;
    } cases[] = {{"", 1}, {"scale = 0\n", 0}, {"scale = 2\n", 2}, {"scale = 4\n", 4},
                 {"scale = 7\n", 4}, {"scale = -3\n", 0}};
    for (const Case& c : cases) {
        write(withGraphics(c.line));
        Config config;
        read(config);
        EXPECT_EQ(c.scale, config.scale) << c.line;
    }
    // This file has no mode, so reading it also prints the mode message; read() captures it and
    // the result is not looked at here.
    write("[time]\nscale = 3\n");
    Config config;
    read(config);
    EXPECT_EQ(1, config.scale) << "only the graphics section counts";
}

// The testing aids stay off unless [debug] keys says TRUE (in any case).
TEST_F(ConfigTest, DebugKeysOnlyWhenAskedFor) {
    struct Case {
        const char* lines;
        bool on;
    } cases[] = {{"", false},
                 {"[debug]\nkeys = TRUE\n", true},
                 {"[debug]\nkeys = true\n", true},
                 {"[debug]\nkeys = FALSE\n", false},
                 {"[debug]\nkeys = 1\n", false},
                 {"[debug]\nkeys = yes\n", false},
                 {"[time]\nkeys = TRUE\n", false}};
    for (const Case& c : cases) {
        write(withGraphics(c.lines));
        Config config;
        read(config);
        EXPECT_EQ(c.on, config.debugKeys) << c.lines;
    }
}

// Absent or unknown words keep time running at the normal speed.
TEST_F(ConfigTest, BattleModeAndSpeed) {
    // The key mode also exists in [graphics], where it holds the screen size; the section keeps
    // the two apart. Words are compared whole and without regard to case, so "Waiting" does not
    // pass for Wait.
    struct Case {
        const char* lines;
        BattleMode mode;
        BattleSpeed speed;
    } cases[] = {{"", BattleMode::Active, BattleSpeed::Normal},
                 {"[battle]\nmode = Wait\n", BattleMode::Wait, BattleSpeed::Normal},
                 {"[battle]\nmode = wait\nspeed = FAST\n", BattleMode::Wait, BattleSpeed::Fast},
                 {"[battle]\nmode = Active\nspeed = slow\n", BattleMode::Active, BattleSpeed::Slow},
                 {"[battle]\nmode = Waiting\nspeed = 3\n", BattleMode::Active, BattleSpeed::Normal},
                 {"[battle]\nspeed = normal\n", BattleMode::Active, BattleSpeed::Normal},
                 {"[audio]\nmode = Wait\nspeed = fast\n", BattleMode::Active, BattleSpeed::Normal}};
    for (const Case& c : cases) {
        write(withGraphics(c.lines));
        Config config;
        read(config);
        EXPECT_EQ(c.mode, config.battleMode) << c.lines;
        EXPECT_EQ(c.speed, config.battleSpeed) << c.lines;
    }
}

TEST_F(ConfigTest, LeavesAllegrosOwnConfigurationAsItWas) {
    write(withGraphics("[time]\nclock_speed = 90\n"));
    static const char own[] = "[time]\nclock_speed = 33\n";
    // Makes this text Allegro's current configuration before the file is read. The size leaves out
    // the terminating zero of the array.
    set_config_data(own, sizeof own - 1);
    Config config;
    read(config);
    EXPECT_EQ(90, config.clockSpeed);
    // Reading the file has to put the current configuration back. 90 here would mean the file's
    // settings were left in place, and -1, the fallback, that the earlier ones were lost.
    EXPECT_EQ(33, get_config_int("time", "clock_speed", -1));
}

}  // namespace

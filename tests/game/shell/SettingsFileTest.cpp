// The settings writer: one setting changed in config.ini, every other line
// kept; what it writes is read back by the game's one reader; a failure
// leaves the old file whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <allegro.h>

#include <string>

#include "game/shell/Config.h"
#include "game/shell/KeyBindings.h"
#include "game/shell/SettingsFile.h"
#include "support/TempDir.h"
#include "support/CaseNames.h"

namespace {

// Each test puts a config.ini into a fresh TempDir, changes settings through writeSetting or
// through a SettingsFile that is loaded, set and saved, and then checks the result. Tests of the
// writing compare the whole file as text, so a lost comment, blank or line end fails them; tests
// of the meaning pass the file to readConfig and look at the Config it fills. The text below is
// the start for several of them and mixes comments, empty lines and both "key = value" and
// "key=value". The expected texts repeat it in full, so a change here must be made there too.
const char* const playerFile =
    "# my settings\n"
    "[graphics]\n"
    "windowed = TRUE\n"
    "# 1 to 4\n"
    "scale = 0\n"
    "\n"
    "[audio]\n"
    "sfx=200\n"
    "music = 180\n"
    "\n"
    "[time]\n"
    "clock_speed = 60\n";

// One run of writeSetting: before and after are whole file contents, and what names the case in
// test output and in failure messages.
struct WriteCase {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class SettingsWriting : public ::testing::TestWithParam<WriteCase> {};

// An ASSERT guards the write because after a failed one the comparison of the file would only add
// a misleading second failure.
TEST_P(SettingsWriting, ChangesOneLineAndKeepsTheRest) {
    const WriteCase& c = GetParam();
    TempDir dir;
    dir.write("config.ini", c.before);
    ASSERT_TRUE(writeSetting(dir.file("config.ini"), c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(c.after, dir.read("config.ini")) << c.what;
}

// Must stay in the namespace of WriteCase, since googletest finds PrintTo by the type of its
// argument; without it a case would print as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << casenames::fromText(c.what); }

// These cases fix the layout rules. A new key goes before the empty line that ends its section, so
// level lands right under scale = 0. A new section gets an empty line before it, except in an
// empty file. The file's own spelling, blanks and line ends win over the caller's: Music stays
// Music, and an added line ends in \r\n where the others do. Line ends inside a value are dropped,
// so "1\n[b]\nx = 2" becomes the single line k = 1[b]x = 2 and opens no section b.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriting,
    ::testing::Values(
        WriteCase{"a key in place", playerFile, "graphics", "scale", "3",
                  "# my settings\n[graphics]\nwindowed = TRUE\n# 1 to 4\nscale = 3\n\n[audio]\nsfx=200\nmusic = 180\n"
                  "\n[time]\nclock_speed = 60\n"},
        WriteCase{"a key written without blanks stays so", playerFile, "audio", "sfx", "15",
                  "# my settings\n[graphics]\nwindowed = TRUE\n# 1 to 4\nscale = 0\n\n[audio]\nsfx=15\nmusic = 180\n"
                  "\n[time]\nclock_speed = 60\n"},
        WriteCase{"a missing key goes after its section's last line", playerFile, "graphics", "level", "HIGH",
                  "# my settings\n[graphics]\nwindowed = TRUE\n# 1 to 4\nscale = 0\nlevel = HIGH\n\n[audio]\nsfx=200\n"
                  "music = 180\n\n[time]\nclock_speed = 60\n"},
        WriteCase{"a missing section is appended", playerFile, "battle", "mode", "Wait",
                  "# my settings\n[graphics]\nwindowed = TRUE\n# 1 to 4\nscale = 0\n\n[audio]\nsfx=200\nmusic = 180\n"
                  "\n[time]\nclock_speed = 60\n\n[battle]\nmode = Wait\n"},
        WriteCase{"names in another letter case are the same", "[Audio]\nMusic = 1\n", "audio", "music", "30",
                  "[Audio]\nMusic = 30\n"},
        WriteCase{"the first of two keys of a name, as the reader takes", "[a]\nk = 1\nk = 2\n", "a", "k", "9",
                  "[a]\nk = 9\nk = 2\n"},
        WriteCase{"a key of the same name in another section is not it", "[keys]\nup = W\n[gamepad]\n", "gamepad",
                  "up", "none", "[keys]\nup = W\n[gamepad]\nup = none\n"},
        WriteCase{"Windows line ends stay", "[audio]\r\nmusic = 1\r\n", "audio", "sfx", "2",
                  "[audio]\r\nmusic = 1\r\nsfx = 2\r\n"},
        WriteCase{"a last line without its line end", "[audio]\nmusic = 1", "audio", "music", "2",
                  "[audio]\nmusic = 2"},
        WriteCase{"an empty file", "", "audio", "music", "45", "[audio]\nmusic = 45\n"},
        WriteCase{"a value cannot break the file's lines", "[a]\n", "a", "k", "1\n[b]\nx = 2",
                  "[a]\nk = 1[b]x = 2\n"}));

TEST(SettingsFile, MissingFileIsMadeWithTheSetting) {
    TempDir dir;
    // No file exists in the new folder, and the result has no leading empty line, just as for an
    // empty file.
    ASSERT_TRUE(writeSetting(dir.file("config.ini"), "battle", "speed", "fast"));
    EXPECT_EQ("[battle]\nspeed = fast\n", dir.read("config.ini"));
}

TEST(SettingsFile, WhatItWritesTheReaderReadsBack) {
    TempDir dir;
    dir.write("config.ini", playerFile);
    const std::string path = dir.file("config.ini");
    SettingsFile file(path);
    ASSERT_TRUE(file.load());
    // Six settings go through one object and one save, covering keys changed in place and a battle
    // section that has to be added, whose second key must join the first.
    file.set("graphics", "scale", "3");
    file.set("graphics", "windowed", "FALSE");
    file.set("audio", "music", "90");
    file.set("audio", "sfx", "255");
    file.set("battle", "mode", "Wait");
    file.set("battle", "speed", "slow");
    ASSERT_TRUE(file.save());
    Config config;
    readConfig(config, path.c_str());
    EXPECT_EQ(3, config.scale);
    // windowed = FALSE reaches Config as the Allegro graphics driver to ask for, not as a flag.
    EXPECT_EQ(GFX_AUTODETECT_FULLSCREEN, config.card);
    EXPECT_EQ(90, config.musicVolume);
    EXPECT_EQ(255, config.sfxVolume);
    EXPECT_EQ(BattleMode::Wait, config.battleMode);
    EXPECT_EQ(BattleSpeed::Slow, config.battleSpeed);
    EXPECT_EQ(60, config.clockSpeed) << "a line the writer did not touch";
}

TEST(SettingsFile, BadValuesReadBackAsDefaultsOrLimits) {
    TempDir dir;
    const std::string path = dir.file("config.ini");
    SettingsFile file(path);
    // Loading succeeds although the file does not exist yet; a missing file counts as an empty
    // one.
    ASSERT_TRUE(file.load());
    file.set("graphics", "scale", "banana");
    file.set("audio", "music", "-40");
    // Too large for an int, so the check below accepts any volume from 0 to 255 instead of one
    // exact number.
    file.set("audio", "sfx", "99999999999999999999");
    file.set("battle", "mode", "Sideways");
    file.set("battle", "speed", "7");
    file.set("keys", "up", "NOSUCHKEY");
    // A very long value must come through the writer and the reader without harm; as it names no
    // key, Down keeps KEY_DOWN.
    file.set("keys", "down", std::string(5000, 'X'));
    file.set("gamepad", "confirm", "-3");
    ASSERT_TRUE(file.save());
    Config config;
    readConfig(config, path.c_str());
    EXPECT_EQ(0, config.scale) << "not a number reads as 0, the scale that fits";
    EXPECT_EQ(0, config.musicVolume);
    EXPECT_TRUE(config.sfxVolume >= 0 && config.sfxVolume <= 255) << "a number too long for an int";
    // Unknown words, and a number where a word belongs, give the defaults, while the volume of -40
    // above is raised to the limit 0.
    EXPECT_EQ(BattleMode::Active, config.battleMode);
    EXPECT_EQ(BattleSpeed::Normal, config.battleSpeed);
    EXPECT_EQ(KEY_UP, config.keys.key(Action::Up, 0));
    EXPECT_EQ(KEY_DOWN, config.keys.key(Action::Down, 0));
    EXPECT_EQ(0, config.keys.button(Action::Confirm));
}

TEST(SettingsFile, KeyBindingsKeepTheFilesCommentsAndOtherSections) {
    TempDir dir;
    dir.write("config.ini", "# keys of my own\n[keys]\n# walking\nup = W\n\n[audio]\nmusic = 180\n");
    KeyBindings bindings;
    ASSERT_TRUE(bindings.setKey(Action::Down, KEY_X));
    SettingsFile file(dir.file("config.ini"));
    ASSERT_TRUE(file.load());
    // Only Down is written, so up = W survives although these bindings were never read from the
    // file. One action writes two lines: its key under [keys] and its button under [gamepad], with
    // none where no button is bound.
    bindings.write(file, Action::Down);
    ASSERT_TRUE(file.save());
    EXPECT_EQ("# keys of my own\n[keys]\n# walking\nup = W\ndown = X\n\n[audio]\nmusic = 180\n\n[gamepad]\ndown = none\n",
              dir.read("config.ini"));
}

// A file the writer cannot replace is left as it was, and so is the folder.
TEST(SettingsFile, FailureLeavesTheOldFileWhole) {
    TempDir dir;
    dir.write("config.ini", playerFile);
    const std::string path = dir.file("config.ini");
    chmod(path.c_str(), 0444);
    EXPECT_FALSE(writeSetting(path, "audio", "music", "0")) << "a file its owner made read-only";
    EXPECT_EQ(playerFile, dir.read("config.ini"));
    chmod(path.c_str(), 0644);

    // The writer does not create missing folders on the way to the file; it reports failure.
    EXPECT_FALSE(writeSetting(dir.file("no-such-folder/config.ini"), "audio", "music", "0"));
    mkdir(dir.file("folder.ini").c_str(), 0755);
    EXPECT_FALSE(writeSetting(dir.file("folder.ini"), "audio", "music", "0")) << "a folder where the file should be";
}

}  // namespace

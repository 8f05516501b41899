#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdio>
#include <string>

#include "common/RecordStream.h"
#include "game/data/SaveSlots.h"
#include "game/data/SavedGameRecord.h"
#include "game/data/StatBlock.h"
#include "game/shell/PlayTime.h"
#include "game/shell/SaveAndLoad.h"
#include "support/FileBytes.h"
#include "support/MapAreaFixture.h"

namespace {

using worldfiles::Records;

// A save as the game wrote them before it kept the play time and the date:
// one member at level 4 in the valley (area 0) with 321 gold.
Records olderSave() {
    Records r;
    // The order is area file, column 4, row 5, area index 0, gold 321 and leader index 0.
    r.text("./data/areas/test.dat").number(4).number(5).number(0).number(321).number(0);
    r.text("PLAYER").text("./data/images/hero.bmp").text("Caspar");
    // The eighteen numbers are the member's stats in file order. The eighth to eleventh are luck
    // 3, clutch 20, speed 30 in hundredths and level 4.
    for (int value : {50, 50, 10, 10, 8, 6, 0, 3, 20, 30, 4, 0, 10, 0, 0, 0, 0, 0}) r.number(value);
    // Each section is a tag followed by its values. No play time or date section follows, which
    // makes this an older save; tests append one to these bytes when they need it.
    r.text("BATTLE").number(1).text("ITEMS").number(0).text("STORY").number(0);
    return r;
}

class SaveSlotsTest : public MapAreaFixture {
protected:
    void SetUp() override {
        MapAreaFixture::SetUp();
        // An area is entered so that a game is running: without one, play time does not count and
        // there would be nothing to save.
        enter(40, 30, Records());
    }
};

TEST(SaveSlotPaths, SlotOneIsTheOldSaveAndTheOthersLieBesideIt) {
    EXPECT_STREQ("./data/tally_old.dat", saveSlotPath(1));
    EXPECT_STREQ("./data/tally_slot2.dat", saveSlotPath(2));
    EXPECT_STREQ("./data/tally_slot3.dat", saveSlotPath(3));
    EXPECT_STREQ("./data/tally_old.dat", saveSlotPath(0)) << "out of range: slot 1";
    EXPECT_STREQ("./data/tally_old.dat", saveSlotPath(4));
}

TEST(PlayTimeText, HoursAndTwoFiguresOfMinutes) {
    // Seconds are cut off, not rounded: 59 gives 0:00 and 3599 gives 0:59. Hours grow past two
    // figures without wrapping, so 360300 seconds give 100:05, and a negative time reads as 0:00.
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},          {59, "0:00"},          {60, "0:01"},           {3599, "0:59"},
        {3600, "1:00"},       {3600 + 5 * 60, "1:05"}, {99 * 3600 + 59 * 60 + 59, "99:59"},
        {100 * 3600 + 5 * 60, "100:05"}, {12345 * 3600LL, "12345:00"}, {-30, "0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, playTimeText(c.seconds)) << c.seconds;
}

TEST(SavedAtText, LocalDateAndTimeOrNothing) {
    // The text is in local time, so the zone is fixed first; tzset makes the C library take up the
    // change. 1700000000 is then 22:13:20, shown without its seconds.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ("2023-11-14 22:13", savedAtText(1700000000));
    EXPECT_EQ("", savedAtText(0)) << "unknown";
    EXPECT_EQ("", savedAtText(-5));
    EXPECT_EQ("", savedAtText(999999999999999LL)) << "past the year 9999";
}

TEST_F(SaveSlotsTest, AnEmptySlotHasNoFile) {
    // A file left at this path would make the slot Saved or Damaged; only a missing file counts as
    // Empty.
    std::remove(saveSlotPath(2));
    EXPECT_EQ(SlotSummary::State::Empty, readSlotSummary(2).state);
}

// Cut short, not a save at all, without members, naming a missing area, a
// folder in its place: damaged, whatever the reason.
TEST_F(SaveSlotsTest, AFileThatCannotStartAGameIsDamaged) {
    const std::string whole = olderSave().bytes();
    // The missing area case swaps only the first field: the record naming test.dat is cut from the
    // front of a whole save and one naming none.dat takes its place, so nothing else is wrong with
    // it.
    Records noArea;
    noArea.text("./data/areas/none.dat");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"cut in the last field", whole.substr(0, whole.size() - 1)},
        {"not a saved game", "hello, world"},
        {"missing area", noArea.bytes() + whole.substr(Records().text("./data/areas/test.dat").bytes().size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(saveSlotPath(3), c.bytes);
        EXPECT_EQ(SlotSummary::State::Damaged, readSlotSummary(3).state);
        // Reading a damaged slot must not repair, shorten or delete it.
        EXPECT_EQ(c.bytes, fileBytes(saveSlotPath(3)));
    }
    // The file has to go first, as mkdir fails while something has that name.
    std::remove(saveSlotPath(3));
    ASSERT_EQ(0, mkdir(saveSlotPath(3), 0755));
    EXPECT_EQ(SlotSummary::State::Damaged, readSlotSummary(3).state) << "a folder cannot be read as a save";
    rmdir(saveSlotPath(3));
}

TEST_F(SaveSlotsTest, AFileWithoutReadPermissionIsDamaged) {
    // Permission bits do not stop root, so the file would read as Saved and the test would fail
    // for the wrong reason.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    olderSave().write(saveSlotPath(2));
    chmod(saveSlotPath(2), 0);
    EXPECT_EQ(SlotSummary::State::Damaged, readSlotSummary(2).state);
    chmod(saveSlotPath(2), 0644);
    std::remove(saveSlotPath(2));
}

// A save from before the slots is slot 1 with no play time; its date is the
// file's, as it holds none.
TEST_F(SaveSlotsTest, AnOlderSaveReadsAsSlotOneWithNoPlayTime) {
    olderSave().write(saveSlotPath(1));
    // Both the access and the modification time are set to a known past moment, which the summary
    // must then show as the save date.
    struct utimbuf times = {1600000000, 1600000000};
    ASSERT_EQ(0, utime(saveSlotPath(1), &times));
    const SlotSummary summary = readSlotSummary(1);
    ASSERT_EQ(SlotSummary::State::Saved, summary.state);
    EXPECT_EQ("Joradn's Valley", summary.areaTitle) << "the title's words, without the padding";
    EXPECT_EQ(4, summary.leaderLevel);
    EXPECT_EQ(321, summary.gold);
    EXPECT_EQ(0, summary.playSeconds);
    EXPECT_EQ(1600000000, summary.savedAt);
    EXPECT_EQ(LoadResult::Loaded, loadGame(saveSlotPath(1))) << "and it loads";
    // A file without a play time must set the count to 0.
    EXPECT_EQ(0, game.playSeconds);
}

TEST_F(SaveSlotsTest, ASaveShowsItsLeadersLevelGoldPlayTimeAndDate) {
    // The two levels differ, so a summary that took the first member instead of the leader would
    // show 3 instead of 7.
    game.party->members[0]->stats->level = 3;
    game.party->members[1]->stats->level = 7;
    game.party->setLeaderByIndex(1);
    game.party->addGold(5857);
    // The title follows the saved area index: 0 in olderSave gives the valley, 1 gives the cavern.
    game.areaIndex = 1;
    // This is 360309 seconds; the last 9 are lost in the text 100:05.
    setPlayTime(100 * 3600 + 5 * 60 + 9);
    // The date is passed in and the file written by hand, so the expected value does not depend on
    // the clock.
    writeBytes(saveSlotPath(2), savedGameBytes(1700000000));
    const SlotSummary summary = readSlotSummary(2);
    ASSERT_EQ(SlotSummary::State::Saved, summary.state);
    EXPECT_EQ("Tulkarm's Cavern", summary.areaTitle);
    EXPECT_EQ(7, summary.leaderLevel) << "the leader's, not the first member's";
    EXPECT_EQ(5857, summary.gold);
    EXPECT_EQ("100:05", playTimeText(summary.playSeconds));
    EXPECT_EQ(1700000000, summary.savedAt) << "the record's date, not the file's";
    std::remove(saveSlotPath(2));
}

// The list reads slots while another game may be saving: it takes no lock,
// writes nothing, and leaves the file's bytes and times as they were.
TEST_F(SaveSlotsTest, ReadingASlotNeverChangesIt) {
    olderSave().write(saveSlotPath(1));
    writeBytes(saveSlotPath(2), "damaged");
    // One slot holds a readable save and the other a damaged one, so both ways through the reader
    // are checked.
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        struct stat before;
        ASSERT_EQ(0, stat(saveSlotPath(slot), &before));
        const std::string bytes = fileBytes(saveSlotPath(slot));
        readSlotSummary(slot);
        struct stat after;
        ASSERT_EQ(0, stat(saveSlotPath(slot), &after));
        EXPECT_EQ(bytes, fileBytes(saveSlotPath(slot)));
        EXPECT_EQ(before.st_mtime, after.st_mtime);
        EXPECT_EQ(before.st_mode, after.st_mode);
        // access returns 0 when the file exists, so any other result means that no lock file was
        // made.
        EXPECT_NE(0, access((std::string(saveSlotPath(slot)) + ".lock").c_str(), F_OK)) << "no lock file made";
    }
    std::remove(saveSlotPath(1));
    std::remove(saveSlotPath(2));
}

TEST_F(SaveSlotsTest, NoSaveAtAllOnlyWhenEverySlotIsMissing) {
    for (int slot = 1; slot <= saveSlotCount; ++slot) std::remove(saveSlotPath(slot));
    EXPECT_TRUE(noSaveAtAll());
    for (int slot = 1; slot <= saveSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        // Just one slot is filled at a time and emptied again before the next, so each slot alone
        // must be enough to count as a save.
        writeBytes(saveSlotPath(slot), "damaged");
        EXPECT_FALSE(noSaveAtAll()) << "a damaged file is a save the player may want back";
        std::remove(saveSlotPath(slot));
    }
}

// Saved, the game gone, loaded: the play time is the saved one; New starts at 0.
TEST_F(SaveSlotsTest, PlayTimeComesBackWithTheGame) {
    setPlayTime(3725);
    ASSERT_TRUE(saveGame(saveSlotPath(3)));
    // Play time lives in the global game, so it is cleared here; otherwise the 3725 found after
    // loading could be the old value and not the file's.
    endSession();
    EXPECT_EQ(0, game.playSeconds) << "no game, no play time";
    game.party = std::make_unique<Party>();
    ASSERT_EQ(LoadResult::Loaded, loadGame(saveSlotPath(3)));
    EXPECT_EQ(3725, game.playSeconds);
    // The part second is not carried over: counting starts again at a whole second.
    EXPECT_EQ(0, game.playTicks);
    olderSave().write("./data/tally_new.dat");
    ASSERT_EQ(LoadResult::Loaded, loadGame("./data/tally_new.dat"));
    EXPECT_EQ(0, game.playSeconds) << "a new game";
    std::remove(saveSlotPath(3));
}

// Only while a game runs, a second for every clock_speed ticks (60 without a
// configuration); never on the title screen, its menu or the list to load.
TEST_F(SaveSlotsTest, PlayTimeCountsOnlyWhileAGameRuns) {
    setPlayTime(10);
    const struct {
        int state;
        bool counts;
    } cases[] = {{Walking, true},   {InMenu, true},     {InBattle, true},   {SavePrompt, true},
                 {SaveSlots, true}, {Dialogue, true},   {Title, false},     {TitleMenu, false},
                 {LoadSlots, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        game.state = c.state;
        const long long before = game.playSeconds;
        // Sixty ticks are exactly one second, so a counting state gains 1 and ends with no part
        // second to pass on to the next case.
        for (int i = 0; i < 60; ++i) countPlayTime();
        EXPECT_EQ(before + (c.counts ? 1 : 0), game.playSeconds);
    }
    game.state = Walking;
    for (int i = 0; i < 59; ++i) countPlayTime();
    EXPECT_EQ(59, game.playTicks) << "the part second";
    // The state is still Walking, so only the missing area can stop the count. With the 59 ticks
    // left over, 120 more would otherwise add 2 seconds.
    game.mapArea.reset();
    const long long before = game.playSeconds;
    for (int i = 0; i < 120; ++i) countPlayTime();
    EXPECT_EQ(before, game.playSeconds) << "no game loaded";
}

// Files of every age read: the play time and the date saved are sections
// of their own, absent from older files (0) and skipped by older readers as
// unknown tags; a negative count in a file reads as 0.
TEST(SavedGameRecordSections, PlayTimeAndDateRoundTripAndOlderFilesRead) {
    SavedGameRecord record;
    record.areaFile = "./data/areas/test.dat";
    record.members.resize(1);
    record.playSeconds = 360000 + 59;
    record.savedAt = 1700000000;
    const std::string bytes = savedGameRecordBytes(record);
    // The reader wants an open PACKFILE, so the bytes go through a temporary file. mkstemp writes
    // the final name into the array, which must therefore be writable, and its descriptor is
    // closed at once because only the name is needed. The result is true only if the file opened
    // and the whole record was read.
    const auto read = [](const std::string& data, SavedGameRecord& out) {
        char name[] = "/tmp/fm_record_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return false;
        close(fd);
        writeBytes(name, data);
        PACKFILE* file = pack_fopen(name, "r");
        const bool whole = file && readSavedGameRecord(file, out);
        if (file) pack_fclose(file);
        std::remove(name);
        return whole;
    };
    // Each read gets a new record, so a value from an earlier file cannot pass for one that was
    // read.
    SavedGameRecord back;
    ASSERT_TRUE(read(bytes, back));
    EXPECT_EQ(360059, back.playSeconds);
    EXPECT_EQ(1700000000, back.savedAt);
    EXPECT_EQ(1u, back.members.size());

    const std::string older = olderSave().bytes();
    SavedGameRecord old;
    ASSERT_TRUE(read(older, old));
    EXPECT_EQ(0, old.playSeconds);
    EXPECT_EQ(0, old.savedAt);
    EXPECT_EQ(321, old.gold);

    SavedGameRecord negative;
    // Sections are found by their tags, so PLAYTIME can simply be added after the last section of
    // an older save.
    ASSERT_TRUE(read(older + fieldRecord(Plain, "PLAYTIME") + fieldRecord(Plain, "-500"), negative));
    EXPECT_EQ(0, negative.playSeconds);

    SavedGameRecord cut;
    // A tag without its value makes the read fail, although everything before it was complete.
    EXPECT_FALSE(read(older + fieldRecord(Plain, "PLAYTIME"), cut)) << "a section cut short";
}

}  // namespace

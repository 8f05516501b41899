// The save writer: a save is replaced whole or not at all, whatever goes
// wrong (a full disk, a save in the way, a second game saving at once, a
// kill in the middle), and a save that cannot be read is never replaced.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/SaveFile.h"
#include "support/TempDir.h"
#include "support/CaseNames.h"

namespace {

const std::string oldSave = "the old save, whole";

// A save large enough that writing it takes many system calls.
std::string bigSave(char fill) { return std::string(1 << 16, fill) + "end"; }

// Files in the folder other than the save and its lock file: a temporary
// file left behind.
std::vector<std::string> strayFiles(const TempDir& dir) {
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "save.dat" && name != "save.dat.lock") stray.push_back(name);
    }
    return stray;
}

// Runs the writer in a child process whose files may grow to at most `limit`
// bytes: the disk is full after that many. The child's exit status is the
// writer's answer.
bool replaceWithFileSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
        rlimit size = {limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        _exit(replaceFileWhole(path.c_str(), bytes) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct FailureCase {
    const char* name;
    // Puts the fault in place; the folder already holds save.dat with oldSave.
    std::function<void(const TempDir&)> arrange;
    // Runs the writer; the default writes a big save with no limit.
    std::function<bool(const TempDir&)> write;
};

bool plainWrite(const TempDir& dir) { return replaceFileWhole(dir.file("save.dat").c_str(), bigSave('n')); }

class SaveFileFailure : public ::testing::TestWithParam<FailureCase> {};

// Every failure answers false, leaves the old save byte for byte and no
// temporary file behind.
TEST_P(SaveFileFailure, KeepsTheOldSaveAndLeavesNothingBehind) {
    const FailureCase& c = GetParam();
    TempDir dir;
    dir.write("save.dat", oldSave);
    c.arrange(dir);
    EXPECT_FALSE(c.write ? c.write(dir) : plainWrite(dir));
    struct stat status;
    if (lstat(dir.file("save.dat").c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        chmod(dir.file("save.dat").c_str(), 0644);
        EXPECT_EQ(oldSave, dir.read("save.dat"));
    }
    EXPECT_EQ(std::vector<std::string>{}, strayFiles(dir));
}

void replaceSaveBy(const TempDir& dir, const std::function<void(const std::string&)>& make) {
    const std::string save = dir.file("save.dat");
    std::remove(save.c_str());
    make(save);
}

void PrintTo(const FailureCase& c, std::ostream* out) { *out << casenames::fromText(c.name); }

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFileFailure,
    ::testing::Values(
        FailureCase{"DiskFullBeforeTheFirstByte", [](const TempDir&) {},
                    [](const TempDir& dir) {
                        return replaceWithFileSizeLimit(dir.file("save.dat"), bigSave('n'), 0);
                    }},
        // A save of a real game's size, written in one piece at the close.
        FailureCase{"DiskFullWithASmallSave", [](const TempDir&) {},
                    [](const TempDir& dir) {
                        return replaceWithFileSizeLimit(dir.file("save.dat"), std::string(700, 's'), 100);
                    }},
        FailureCase{"DiskFullHalfWay", [](const TempDir&) {},
                    [](const TempDir& dir) {
                        return replaceWithFileSizeLimit(dir.file("save.dat"), bigSave('n'), 30000);
                    }},
        FailureCase{"DiskFullAtTheLastByte", [](const TempDir&) {},
                    [](const TempDir& dir) {
                        const std::string bytes = bigSave('n');
                        return replaceWithFileSizeLimit(dir.file("save.dat"), bytes, bytes.size() - 1);
                    }},
        FailureCase{"SaveWriteProtected",
                    [](const TempDir& dir) { chmod(dir.file("save.dat").c_str(), 0444); }, nullptr},
        FailureCase{"SaveIsAFolder",
                    [](const TempDir& dir) {
                        replaceSaveBy(dir, [](const std::string& p) { mkdir(p.c_str(), 0755); });
                    },
                    nullptr},
        FailureCase{"SaveIsALinkLeadingNowhere",
                    [](const TempDir& dir) {
                        replaceSaveBy(dir, [](const std::string& p) {
                            EXPECT_EQ(0, symlink("/nowhere/save.dat", p.c_str()));
                        });
                    },
                    nullptr},
        FailureCase{"LockFileCannotBeMade",
                    [](const TempDir& dir) { mkdir(dir.file("save.dat.lock").c_str(), 0755); },
                    [](const TempDir& dir) {
                        const bool written = plainWrite(dir);
                        rmdir(dir.file("save.dat.lock").c_str());
                        return written;
                    }},
        FailureCase{"FolderMissing", [](const TempDir&) {},
                    [](const TempDir& dir) {
                        return replaceFileWhole(dir.file("gone/save.dat").c_str(), bigSave('n'));
                    }}));

TEST(SaveFile, ReplacesTheOldSaveAndKeepsItsPermissions) {
    TempDir dir;
    dir.write("save.dat", oldSave);
    ASSERT_EQ(0, chmod(dir.file("save.dat").c_str(), 0640));
    ASSERT_TRUE(replaceFileWhole(dir.file("save.dat").c_str(), bigSave('n')));
    EXPECT_EQ(bigSave('n'), dir.read("save.dat"));
    struct stat status;
    ASSERT_EQ(0, stat(dir.file("save.dat").c_str(), &status));
    EXPECT_EQ(0640u, status.st_mode & 07777);
    EXPECT_EQ(std::vector<std::string>{}, strayFiles(dir));
}

TEST(SaveFile, AFirstSaveIsAPlainFileOfThePlayers) {
    TempDir dir;
    ASSERT_TRUE(replaceFileWhole(dir.file("save.dat").c_str(), "first"));
    EXPECT_EQ("first", dir.read("save.dat"));
    struct stat status;
    ASSERT_EQ(0, stat(dir.file("save.dat").c_str(), &status));
    EXPECT_EQ(0644u, status.st_mode & 07777);
}

// A save kept elsewhere behind a link is replaced there; the link stays.
TEST(SaveFile, ASaveBehindALinkIsReplacedWhereTheLinkLeads) {
    TempDir dir;
    mkdir(dir.file("elsewhere").c_str(), 0755);
    dir.write("elsewhere/save.dat", oldSave);
    ASSERT_EQ(0, symlink(dir.file("elsewhere/save.dat").c_str(), dir.file("save.dat").c_str()));
    ASSERT_TRUE(replaceFileWhole(dir.file("save.dat").c_str(), "new"));
    struct stat status;
    ASSERT_EQ(0, lstat(dir.file("save.dat").c_str(), &status));
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ("new", dir.read("elsewhere/save.dat"));
}

// What stands at a save's path, and whether it can be read.
TEST(SaveFile, AccessOfWhatStandsAtThePath) {
    TempDir dir;
    dir.write("file.dat", "x");
    mkdir(dir.file("folder.dat").c_str(), 0755);
    ASSERT_EQ(0, symlink("/nowhere/save.dat", dir.file("dead.dat").c_str()));
    ASSERT_EQ(0, symlink(dir.file("file.dat").c_str(), dir.file("link.dat").c_str()));
    struct Case {
        const char* name;
        FileAccess expected;
    } cases[] = {{"file.dat", FileAccess::Readable},     {"link.dat", FileAccess::Readable},
                 {"none.dat", FileAccess::Missing},      {"file.dat/inside", FileAccess::Missing},
                 {"folder.dat", FileAccess::Unreadable}, {"dead.dat", FileAccess::Unreadable}};
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(c.expected), static_cast<int>(fileAccess(dir.file(c.name).c_str())))
            << c.name;
    // Permissions hold back every user but the superuser.
    if (geteuid() != 0) {
        dir.write("locked.dat", "x");
        chmod(dir.file("locked.dat").c_str(), 0);
        EXPECT_EQ(static_cast<int>(FileAccess::Unreadable),
                  static_cast<int>(fileAccess(dir.file("locked.dat").c_str())));
    }
}

// Whatever is read from the path while writers are at work.
bool isWhole(const std::string& bytes, const std::vector<std::string>& versions) {
    for (const std::string& version : versions)
        if (bytes == version) return true;
    return false;
}

// A writer that saves the bytes again and again once the gate opens (its
// other end closed), so that two writers start at the same moment.
pid_t startSaving(const std::string& path, const std::string& bytes, int times, const int* gate = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
        char ignored;
        if (gate) {
            close(gate[1]);
            if (read(gate[0], &ignored, 1) < 0) _exit(2);
        }
        for (int i = 0; i != times; ++i)
            if (!replaceFileWhole(path.c_str(), bytes)) _exit(1);
        _exit(0);
    }
    return child;
}

bool stillRunning(pid_t child) {
    siginfo_t info = {};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

bool endedWell(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two games save to one path again and again: every save succeeds, and at
// every moment the file is one game's whole save.
TEST(SaveFile, TwoGamesSavingAtOnceLeaveOneWholeSave) {
    TempDir dir;
    const std::string path = dir.file("save.dat");
    const std::vector<std::string> versions = {oldSave, bigSave('a'), bigSave('b')};
    dir.write("save.dat", oldSave);
    int gate[2];
    ASSERT_EQ(0, pipe(gate));
    const pid_t first = startSaving(path, versions[1], 150, gate);
    const pid_t second = startSaving(path, versions[2], 150, gate);
    close(gate[0]);
    close(gate[1]);
    int reads = 0, torn = 0;
    while (stillRunning(first) && reads < 100000) {
        ++reads;
        if (!isWhole(dir.read("save.dat"), versions)) ++torn;
    }
    EXPECT_TRUE(endedWell(first));
    EXPECT_TRUE(endedWell(second));
    EXPECT_EQ(0, torn) << "of " << reads << " reads";
    EXPECT_TRUE(isWhole(dir.read("save.dat"), {versions[1], versions[2]}));
    EXPECT_EQ(std::vector<std::string>{}, strayFiles(dir));
}

// A game killed at any moment of its saving leaves the old save or the new
// one; the next save then succeeds.
TEST(SaveFile, AKillDuringASaveLeavesTheOldOrTheNewSave) {
    TempDir dir;
    const std::string path = dir.file("save.dat");
    dir.write("save.dat", oldSave);
    std::vector<std::string> versions = {oldSave, bigSave('a'), bigSave('b')};
    std::mt19937 random(16);
    for (int round = 0; round != 30; ++round) {
        const pid_t child = startSaving(path, versions[1 + round % 2], 1000);
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(isWhole(dir.read("save.dat"), versions)) << "round " << round;
    }
    EXPECT_TRUE(replaceFileWhole(path.c_str(), "after"));
    EXPECT_EQ("after", dir.read("save.dat"));
}

}  // namespace

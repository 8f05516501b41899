#include "common/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Holds the lock file's exclusive lock for as long as it lives, so that two
// games saving at once take turns.
class WriterLock {
public:
    explicit WriterLock(const std::string& path)
        : fd(openRetrying((path + ".lock").c_str(), O_RDWR | O_CREAT, 0644)) {
        if (fd < 0) return;
        int result;
        do result = ::flock(fd, LOCK_EX);
        while (result != 0 && errno == EINTR);
        held = result == 0;
    }
    ~WriterLock() {
        if (fd >= 0) ::close(fd);  // closing lets go of the lock
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    bool isHeld() const { return held; }

private:
    int fd;
    bool held = false;
};

bool writeEvery(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool hasSize(int fd, size_t size) {
    struct stat status;
    return ::fstat(fd, &status) == 0 && static_cast<size_t>(status.st_size) == size;
}

// Every byte on the disk before the file may replace the old one; the close
// is checked too, as some file systems report a full disk only there.
bool writeAndClose(int fd, const std::string& bytes, mode_t mode) {
    const bool written =
        writeEvery(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0 && hasSize(fd, bytes.size());
    return ::close(fd) == 0 && written;
}

// The rename itself reaches the disk only with its folder. A file system
// that cannot sync folders (EINVAL) keeps its renames without it.
bool syncFolder(const std::string& folder) {
    const int fd = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// A player who took away a save's write permission keeps it as it is.
bool isWriteProtected(const char* path) {
    struct stat status;
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0;
}

// The new file gets the old one's permissions; a first save those of a
// plain file of the player's.
mode_t modeFor(const char* path) {
    struct stat status;
    if (::stat(path, &status) == 0) return status.st_mode & 07777;
    return 0644;
}

// A save that is a link (kept on another disk, say) is replaced where the
// link leads, so the link stays the player's.
std::string finalPath(const char* path) {
    char* real = ::realpath(path, nullptr);
    if (!real) return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool writeTemporaryAndRename(const char* path, const std::string& bytes) {
    std::string name = std::string(path) + ".XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const char* temporary = pattern.data();
    if (!writeAndClose(fd, bytes, modeFor(path)) || std::rename(temporary, path) != 0) {
        ::unlink(temporary);
        return false;
    }
    return syncFolder(folderOf(path));
}

}  // namespace

FileAccess fileAccess(const char* path) {
    struct stat link;
    if (::lstat(path, &link) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileAccess::Missing : FileAccess::Unreadable;
    const int fd = openRetrying(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return FileAccess::Unreadable;
    struct stat status;
    const bool isFile = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return isFile ? FileAccess::Readable : FileAccess::Unreadable;
}

bool replaceFileWhole(const char* path, const std::string& bytes) {
    const std::string target = finalPath(path);
    WriterLock lock(target);
    if (!lock.isHeld()) return false;
    if (fileAccess(target.c_str()) == FileAccess::Unreadable || isWriteProtected(target.c_str()))
        return false;
    return writeTemporaryAndRename(target.c_str(), bytes);
}

#pragma once

#include <string>

// Writing the one saved game so that it is always whole: the old file or the
// new one, never a mix of two games or a file cut short by a full disk, a
// crash or a second game saving at the same moment.

enum class FileAccess { Missing, Unreadable, Readable };

// Missing when nothing stands at the path (not even a link); Unreadable when
// something does but cannot be opened and read as a file (no permission, a
// folder, a link leading nowhere); Readable otherwise.
FileAccess fileAccess(const char* path);

// Replaces the file at the path with the bytes, whole or not at all. Other
// writers wait on a lock file beside it (<path>.lock); the bytes go to a
// temporary file of this writer's own in the same folder, which is written,
// flushed to the disk, checked for its size and only then renamed over the
// old file. An old file that cannot be read, or that its owner has made
// read-only, is never replaced. False on any failure: the temporary file is
// gone and the old file is as it was.
bool replaceFileWhole(const char* path, const std::string& bytes);

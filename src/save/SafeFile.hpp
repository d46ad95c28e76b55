// Reading and replacing small files so that a crash or a power cut at any moment leaves either the
// old file or the new one on disk, never a torn mix.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace SafeFile {

// The system calls the writer makes, replaceable by tests to make any one of them fail.
struct Ops {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
};
// Null puts the real system calls back.
void SetOpsForTest(const Ops* ops);
const Ops& RealOps();

// True when anything at all is at the path (even a file we may not open).
bool IsPresent(const std::string& path);
// True when the file can be opened for reading.
bool CanOpen(const std::string& path);

// Reads a whole regular file of minBytes ... maxBytes. FIFOs, devices and folders are refused
// without blocking. On false, `out` is untouched and `error` says why.
bool ReadRegular(const std::string& path, size_t minBytes, size_t maxBytes, std::string& out,
                 std::string& error);

// Writes `text` to path.tmp, flushes it to disk, then puts it in place of path in one rename, so
// that path is a whole old or a whole new file at every instant. With `keepBackup` the file being
// replaced first also becomes path.bak: a hard link to it (a copy where the file system has no
// links), put in place of the old backup by a rename of its own. On false path is as it was,
// path.tmp is gone and `error` gives the failing step and the system's reason.
bool WriteReplacing(const std::string& path, std::string_view text, bool keepBackup, std::string& error);

// Renames a file that is kept only for a look to path + suffix, or path + suffix + ".1", ".2" ...,
// whichever is free first, so that an older one is never overwritten. Returns the new path, or an
// empty string with `error` set when the file could not be moved.
std::string MoveAside(const std::string& path, const std::string& suffix, std::string& error);

inline std::string BackupPath(const std::string& path) {
    return path + ".bak";
}
inline std::string TempPath(const std::string& path) {
    return path + ".tmp";
}

} // namespace SafeFile

#include "SafeFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

int RealOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

const Ops REAL_OPS = {RealOpen, ::write, ::fsync, ::close, ::rename, ::link};

// Room enough for any backup: the copy is only made where hard links are not possible.
constexpr size_t SAFEFILE_MAX_COPY_BYTES = 64u * 1024u * 1024u;
constexpr int SAFEFILE_MAX_ASIDE = 1000;
const Ops* sOps = &REAL_OPS;

std::string Reason(const char* step, const std::string& path, int err) {
    return std::string(step) + " " + path + ": " + std::strerror(err);
}

// Makes the renames in a folder durable. Not every file system can sync a folder; that is no
// reason to call a save that is already in place a failure.
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = sOps->write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a whole file and flushes it to disk; on false errno tells why and nothing is left behind.
bool WriteFlushed(const std::string& path, std::string_view text, const char*& step) {
    int fd = sOps->open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        step = "open";
        return false;
    }
    bool ok = WriteAll(fd, text);
    step = "write";
    if (ok) {
        ok = sOps->fsync(fd) == 0;
        step = "fsync";
    }
    if (!ok) {
        int err = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = err;
        return false;
    }
    if (sOps->close(fd) != 0) {
        int err = errno;
        step = "close";
        ::unlink(path.c_str());
        errno = err;
        return false;
    }
    return true;
}

// Makes `bak` the same file as `path` without a moment in which `path` is gone: a hard link (or a
// copy) under a staging name, renamed over the old backup.
bool KeepBackup(const std::string& path, const std::string& bak, std::string& error) {
    const std::string staged = TempPath(bak);
    ::unlink(staged.c_str()); // left by a write that was cut off
    if (sOps->link(path.c_str(), staged.c_str()) != 0) {
        const int linkErr = errno;
        std::string text;
        std::string readError;
        if (!ReadRegular(path, 0, SAFEFILE_MAX_COPY_BYTES, text, readError)) {
            error = Reason("link", staged, linkErr) + "; copy: " + readError;
            return false;
        }
        const char* step = "";
        if (!WriteFlushed(staged, text, step)) {
            error = Reason(step, staged, errno);
            return false;
        }
    }
    if (sOps->rename(staged.c_str(), bak.c_str()) != 0) {
        error = Reason("rename to backup", bak, errno);
        ::unlink(staged.c_str());
        return false;
    }
    // When a cut-off write had already made the backup this very file, the rename above leaves both
    // names in place (they are one file); the staging name must not stay behind.
    ::unlink(staged.c_str());
    return true;
}

} // namespace

void SetOpsForTest(const Ops* ops) {
    sOps = ops ? ops : &REAL_OPS;
}

const Ops& RealOps() {
    return REAL_OPS;
}

bool IsPresent(const std::string& path) {
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

bool CanOpen(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

bool ReadRegular(const std::string& path, size_t minBytes, size_t maxBytes, std::string& out,
                 std::string& error) {
    if (path.empty()) {
        error = "no path";
        return false;
    }
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("open", path, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error = Reason("stat", path, errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": not a regular file";
        ::close(fd);
        return false;
    }
    const auto size = static_cast<unsigned long long>(st.st_size);
    if (size < minBytes || size > maxBytes) {
        error = path + ": size " + std::to_string(size) + " bytes outside " + std::to_string(minBytes) +
                " ... " + std::to_string(maxBytes);
        ::close(fd);
        return false;
    }
    std::string text;
    text.resize(size);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = Reason("read", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break; // shrank while reading: take what is there
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    if (text.size() < minBytes) {
        error = path + ": shorter than " + std::to_string(minBytes) + " bytes";
        return false;
    }
    out = std::move(text);
    return true;
}

bool WriteReplacing(const std::string& path, std::string_view text, bool keepBackup, std::string& error) {
    if (path.empty()) {
        error = "no path";
        return false;
    }
    const std::string tmp = TempPath(path);
    const char* step = "";
    if (!WriteFlushed(tmp, text, step)) {
        error = Reason(step, tmp, errno);
        return false;
    }
    if (keepBackup && IsPresent(path) && !KeepBackup(path, BackupPath(path), error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (sOps->rename(tmp.c_str(), path.c_str()) != 0) {
        error = Reason("rename", tmp, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::string MoveAside(const std::string& path, const std::string& suffix, std::string& error) {
    for (int n = 0; n < SAFEFILE_MAX_ASIDE; ++n) {
        const std::string aside = path + suffix + (n == 0 ? "" : "." + std::to_string(n));
        if (IsPresent(aside)) {
            continue;
        }
        if (sOps->rename(path.c_str(), aside.c_str()) != 0) {
            error = Reason("rename", path, errno) + " to " + aside;
            return "";
        }
        SyncFolderOf(path);
        return aside;
    }
    error = path + ": no free name to move it aside";
    return "";
}

} // namespace SafeFile

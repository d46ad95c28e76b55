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

const Ops REAL_OPS = {RealOpen, ::write, ::fsync, ::close, ::rename};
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
    int fd = sOps->open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("open", tmp, errno);
        return false;
    }
    auto failWithTmp = [&](const char* step, int err) {
        error = Reason(step, tmp, err);
        ::unlink(tmp.c_str());
        return false;
    };
    if (!WriteAll(fd, text)) {
        int err = errno;
        ::close(fd);
        return failWithTmp("write", err);
    }
    if (sOps->fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return failWithTmp("fsync", err);
    }
    if (sOps->close(fd) != 0) {
        return failWithTmp("close", errno);
    }

    const std::string bak = BackupPath(path);
    bool movedToBackup = false;
    if (keepBackup && IsPresent(path)) {
        if (sOps->rename(path.c_str(), bak.c_str()) != 0) {
            return failWithTmp("rename to backup", errno);
        }
        movedToBackup = true;
    }
    if (sOps->rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        if (movedToBackup) {
            ::rename(bak.c_str(), path.c_str());
        }
        return failWithTmp("rename", err);
    }
    SyncFolderOf(path);
    return true;
}

} // namespace SafeFile

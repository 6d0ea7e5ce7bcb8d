#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace roomie {

namespace {
constexpr mode_t kLockMode = 0644;
}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    Release();
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | kFlags, kLockMode);
    // A lock file left by another user can still be locked through a read-only descriptor.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0) {
        error = "'" + path + "': " + (errno == ELOOP ? "a symbolic link" : std::strerror(errno));
        return Result::Failed;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "'" + path + "' is not a regular file";
        close(fd);
        return Result::Failed;
    }
    // flock locks belong to the open file: a second store in this very process is refused too.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        error = busy ? "another copy of the game is using this data folder" : "'" + path + "': " + std::strerror(errno);
        close(fd);
        return busy ? Result::Busy : Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    close(fd_);   // closing drops the lock
    fd_ = -1;
}

}  // namespace roomie

/*
 * Opens, reads and writes whole files by POSIX descriptors, refusing anything that is not a
 * regular file. Read and Write get their descriptor from the two Open functions, which share one
 * checked open; its type test runs on the opened descriptor, so it judges the very file that will
 * be used. Failures come back as false or -1 with a message in `error`, and a descriptor returned
 * by an Open function is the caller's to close.
 */
#include "engine/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace roomie {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string systemError(const std::filesystem::path& path) { return quoted(path) + ": " + std::strerror(errno); }

// Whether an opened descriptor is a regular file; closes it and says why when it is not.
bool keepRegular(int fd, const std::filesystem::path& path, std::string& error) {
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return true;
    error = quoted(path) + " is " + DataFile::Describe(DataFile::Kind::Special);
    close(fd);
    return false;
}

// Opened non-blocking so a FIFO cannot hold the start; regular files then block as usual.
int openChecked(const std::filesystem::path& path, int flags, std::string& error, bool* missing = nullptr) {
    const int fd = open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, kFileMode);
    // Only ENOENT counts as missing; a refused link or a permission error leaves the flag false.
    if (missing) *missing = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        // With O_NOFOLLOW, open fails with ELOOP when the last step is a link, so that errno gets
        // the link message.
        error = errno == ELOOP ? quoted(path) + " is " + DataFile::Describe(DataFile::Kind::Link) : systemError(path);
        return -1;
    }
    if (!keepRegular(fd, path, error)) return -1;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

DataFile::Kind DataFile::KindOf(const std::filesystem::path& path) {
    struct stat st {};
    // Any lstat failure reads as Missing, not just an absent file; PlainFolder then gets the
    // actual reason from mkdir.
    if (lstat(path.c_str(), &st) != 0) return Kind::Missing;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISREG(st.st_mode)) return Kind::Regular;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Special;
}

const char* DataFile::Describe(Kind kind) {
    switch (kind) {
        case Kind::Missing: return "missing";
        case Kind::Regular: return "a regular file";
        case Kind::Folder: return "a folder";
        case Kind::Link: return "a symbolic link";
        case Kind::Special: return "not a regular file";
    }
    return "unknown";
}

int DataFile::OpenForReading(const std::filesystem::path& path, std::string& error, bool* missing) {
    return openChecked(path, O_RDONLY, error, missing);
}

int DataFile::OpenForWriting(const std::filesystem::path& path, std::string& error) {
    // Not O_TRUNC at open: a FIFO or device must be refused before anything is done to it.
    const int fd = openChecked(path, O_WRONLY | O_CREAT, error);
    if (fd >= 0 && ftruncate(fd, 0) != 0) {
        // The message is built before close, which may overwrite errno.
        error = systemError(path);
        close(fd);
        return -1;
    }
    return fd;
}

bool DataFile::Read(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error,
                    bool* missing) {
    const int fd = OpenForReading(path, error, missing);
    if (fd < 0) return false;
    // Cleared only once the file is open, so a failed open leaves the caller's `bytes` as they
    // were, while a later failure leaves the part read so far.
    bytes.clear();
    char buffer[1 << 14];
    bool ok = true;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = systemError(path);
            ok = false;
        } else if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            error = quoted(path) + " is longer than " + std::to_string(maxBytes) + " bytes";
            ok = false;
        } else if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        break;
    }
    close(fd);
    return ok;
}

bool DataFile::Write(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    const int fd = OpenForWriting(path, error);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One write may take only part of the data, so each pass resumes at `done`; a result of 0
        // counts as failure, which keeps the loop from spinning.
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            error = systemError(path);
            close(fd);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    const bool synced = fsync(fd) == 0;
    if (!synced) error = systemError(path);
    const bool closed = close(fd) == 0;
    // A close error is reported only after a good fsync, so the first failure's message is kept.
    if (synced && !closed) error = systemError(path);
    return synced && closed;
}

bool DataFile::PlainFolder(const std::filesystem::path& path, std::string& error) {
    // EEXIST is tolerated because something may appear between the look and mkdir; the second
    // KindOf decides whether it is a folder.
    if (KindOf(path) == Kind::Missing && mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        error = systemError(path);
        return false;
    }
    const Kind kind = KindOf(path);
    if (kind == Kind::Folder) return true;
    error = quoted(path) + " is " + (kind == Kind::Link ? Describe(kind) : "not a folder");
    return false;
}

}  // namespace roomie

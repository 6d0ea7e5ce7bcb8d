/*
 * Maps a regular file whole and read-only and hands the mapping to an object that unmaps it on
 * destruction, so a span from bytes() must not outlive that object.
 */
#include "engine/data/MappedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace roomie {

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    // Stays MAP_FAILED on each failing branch, so one test after the close covers them.
    void* p = MAP_FAILED;
    if (fstat(fd, &st) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode) || st.st_size <= 0) {
        error = "not a file with anything in it";
    } else {
        // The size test above comes first because mmap refuses a length of zero.
        p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) error = std::strerror(errno);
    }
    ::close(fd);  // the mapping holds the file
    if (p == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(p), static_cast<std::size_t>(st.st_size)));
}

MappedFile::~MappedFile() { munmap(const_cast<std::uint8_t*>(data_), size_); }

}  // namespace roomie

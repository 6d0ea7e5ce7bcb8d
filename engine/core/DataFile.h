#pragma once
// Files of the game's data folder, reached without following links: a symbolic link or a special
// file (a FIFO, a device, a socket) planted in the folder is refused, never read, written or waited
// on through. The folder itself may be reached through links; what lies in it may not.
#include <cstddef>
#include <filesystem>
#include <string>

namespace roomie {

class DataFile {
public:
    DataFile() = delete;

    enum class Kind { Missing, Regular, Folder, Link, Special };

    // What is at `path`, the last step not followed.
    static Kind KindOf(const std::filesystem::path& path);
    // "a symbolic link", "not a regular file", ... for messages.
    static const char* Describe(Kind kind);

    // Opens a regular file for reading (O_NOFOLLOW, no wait on a FIFO). -1 with `error` otherwise;
    // `missing` tells a file that is not there from one that is refused.
    static int OpenForReading(const std::filesystem::path& path, std::string& error, bool* missing = nullptr);
    // Creates or empties a regular file for writing; a link or special file in its place is refused.
    static int OpenForWriting(const std::filesystem::path& path, std::string& error);

    // The whole file, at most `maxBytes`; false with `error` when it cannot be had or is longer.
    static bool Read(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error,
                     bool* missing = nullptr);
    // Writes `bytes` as the whole file and flushes it to the disk. A short write (a full disk, a
    // file-size limit) is an error.
    static bool Write(const std::filesystem::path& path, const std::string& bytes, std::string& error);
    // Makes `path` a folder if nothing is there; true when it is a folder and not a link.
    static bool PlainFolder(const std::filesystem::path& path, std::string& error);
};

}  // namespace roomie

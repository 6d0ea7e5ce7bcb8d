#pragma once
// One writer per data folder. Two copies of the game on one folder would each write their own
// changes over the other's (coins spent in one, a reward credited in the other), so the store is
// written only by the process that holds an exclusive lock on a file in the folder. The lock goes
// with the process (flock): a killed game never locks out the next start.
#include <string>

namespace roomie {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "roomie.lock";

    enum class Result { Held, Busy, Failed };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder` without waiting. Busy: another process (or store) holds it;
    // Failed: no lock file could be had (`error` says why), e.g. in a read-only folder.
    Result Acquire(const std::string& folder, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace roomie

#pragma once
// Linked programs kept as the driver's own binaries in a folder (the game's data folder), so a
// later start loads them instead of compiling and linking. A file is used only when it was written
// for the same shader sources by the same driver and is whole (its checksum holds); anything else,
// or a driver that offers no binary formats, compiles as usual. Needs a current GL context.
#include <cstdint>
#include <filesystem>
#include <string>

namespace roomie {

class ProgramCache {
public:
    // An empty folder keeps nothing.
    explicit ProgramCache(std::filesystem::path folder);

    // Whether it keeps anything: a folder was given and the driver offers a binary format (WebGL
    // offers none, and has no retrievable hint either).
    bool usable() const { return usable_; }

    // Names the sources on this driver: a driver update or a changed shader misses.
    static std::uint64_t Key(const char* vertex, const char* fragment);

    // A linked program made from the file `label`, or 0 when there is none for `key`.
    unsigned Load(const std::string& label, std::uint64_t key) const;
    // Writes the linked `program` (built with the retrievable hint) for later starts; failures
    // are not errors, the cache is an aid only.
    void Store(const std::string& label, std::uint64_t key, unsigned program) const;

private:
    std::filesystem::path file(const std::string& label) const;

    std::filesystem::path folder_;
    bool usable_ = false;  // the driver offers at least one binary format
};

}  // namespace roomie

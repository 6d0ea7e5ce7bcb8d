#pragma once
// A file's bytes mapped read-only into memory instead of read into the heap: only the pages that are
// read take memory, and those belong to the system's file cache, which can drop them and read them
// again. For big files read here and there (a font's tables and the outlines of the glyphs shown).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace roomie {

class MappedFile {
public:
    // Null, with the reason, when the file cannot be opened, is empty or cannot be mapped.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& file, std::string& error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace roomie

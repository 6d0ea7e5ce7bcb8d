// Files mapped read-only: the bytes as they are on disk, and a clear reason for what cannot be mapped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/data/MappedFile.h"

namespace roomie {
namespace {

TEST(MappedFileTest, GivesTheFilesBytesOrSaysWhyNot) {
    const auto dir = std::filesystem::temp_directory_path() / ("roomie-mapped-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "three", std::ios::binary) << "abc";
    std::ofstream(dir / "empty", std::ios::binary);
    std::string error;
    auto three = MappedFile::Open(dir / "three", error);
    ASSERT_TRUE(three) << error;
    ASSERT_EQ(three->bytes().size(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(three->bytes().data()), 3), "abc");
    for (const char* name : {"empty", "missing", "."}) {
        SCOPED_TRACE(name);
        error.clear();
        EXPECT_FALSE(MappedFile::Open(dir / name, error));
        EXPECT_FALSE(error.empty());
    }
    three.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace roomie

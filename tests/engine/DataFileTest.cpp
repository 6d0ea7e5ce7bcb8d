/*
 * Checks that reading, writing and folder preparation accept only plain files and real folders.
 * Each test gets a temporary root with a data folder and, next to it, a file named outside that
 * must stay untouched. The parameterised test plants links, a pipe or a folder where a file is
 * expected, then tries to read and write there. The other tests cover ordinary files, the size
 * limit and folders reached through links.
 */
#include "engine/core/DataFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace roomie {
namespace {

namespace fs = std::filesystem;

// Reads without DataFile, so the checks do not lean on the code under test. A file that cannot be
// opened gives an empty string.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // has chosen.
        char pattern[] = "/tmp/datafile-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "data");
        std::ofstream(root_ / "outside") << "outside";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

// What may stand where the game expects one of its files; none but a plain file is read or written.
struct Planted {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& outside)> make;
};

const Planted kPlanted[] = {
    {"LinkToAFile", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
    {"LinkToNothing", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside.string() + "-new", at); }},
    {"Fifo", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
    {"Folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
};

class DataFilePlantedTest : public DataFileTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(DataFilePlantedTest, IsRefusedForReadingAndWritingWithoutHanging) {
    const fs::path at = root_ / "data" / "quad.program";
    GetParam().make(at, root_ / "outside");
    std::string bytes, error;
    // Starts as true so that Read has to clear it: something unusable at the path is not the same
    // as nothing there.
    bool missing = true;
    EXPECT_FALSE(DataFile::Read(at, 1 << 20, bytes, error, &missing));
    EXPECT_FALSE(missing);
    EXPECT_NE(error.find("quad.program"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(DataFile::Write(at, "written", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents(root_ / "outside"), "outside");
    // The dangling link points to this name, so a write that followed the link would have created
    // the file.
    EXPECT_FALSE(fs::exists(root_ / "outside-new"));
    // A folder is the one planted thing that PlainFolder may accept.
    if (GetParam().name != std::string("Folder")) {
        EXPECT_FALSE(DataFile::PlainFolder(at, error)) << "not a folder";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DataFilePlantedTest, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFileTest, PlainFilesReadAndWriteAndAMissingOneSaysSo) {
    const fs::path at = root_ / "data" / "quad.program";
    std::string bytes, error;
    bool missing = false;
    EXPECT_FALSE(DataFile::Read(at, 100, bytes, error, &missing));
    EXPECT_TRUE(missing);
    ASSERT_TRUE(DataFile::Write(at, "longer text", error)) << error;
    ASSERT_TRUE(DataFile::Write(at, "short", error)) << error;   // the old bytes go
    ASSERT_TRUE(DataFile::Read(at, 100, bytes, error)) << error;
    EXPECT_EQ(bytes, "short");
    // "short" has 5 bytes, one over the limit of 4, and is refused, not cut off.
    EXPECT_FALSE(DataFile::Read(at, 4, bytes, error)) << "longer than allowed";
}

TEST_F(DataFileTest, AFolderReachedThroughALinkIsRefusedButOneInsideALinkedPathIsNot) {
    std::string error;
    fs::create_symlink(root_ / "data", root_ / "linked");
    EXPECT_FALSE(DataFile::PlainFolder(root_ / "linked", error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    // Only the last part of the path must not be a link. The missing folder is created, and
    // through the link it appears inside data.
    EXPECT_TRUE(DataFile::PlainFolder(root_ / "linked" / "programs", error)) << error;
    EXPECT_TRUE(fs::is_directory(root_ / "data" / "programs"));
}

}  // namespace
}  // namespace roomie

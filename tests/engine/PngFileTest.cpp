// Images are written whole or not at all.
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace roomie {
namespace {

namespace fs = std::filesystem;

// Four bytes a pixel from a fixed seed, so each run gets the same image. Noise hardly compresses,
// which keeps the PNG near its raw size: 512 x 512 x 4 is 1,048,576 bytes against a limit of
// 16,384.
std::vector<std::uint8_t> noise(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    unsigned state = 7;
    for (auto& b : px) b = static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 16);
    return px;
}

std::string fileContents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The process id keeps parallel runs apart. SetUp() computes the path before a test forks, so
// parent and child use the same folder.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("roomie-png-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(PngFileTest, AWriteThatRunsOutOfSpaceFailsAndLeavesTheOldFile) {
    const fs::path target = folder / "shot.png";
    std::string error;
    const auto small = noise(8, 8);
    ASSERT_TRUE(PngFile::Write(target.string(), 8, 8, small.data(), error)) << error;
    const std::string before = fileContents(target);
    // The file-size limit fails the write the way a full disk would; in a child, so it cannot leak.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ kills the process; ignored, the oversized write returns an error that
        // PngFile::Write can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit tight{16 * 1024, 16 * 1024};  // bytes; the noisy image needs about a megabyte
        setrlimit(RLIMIT_FSIZE, &tight);
        const auto big = noise(512, 512);
        std::string why;
        // Status 0 means the write failed as wanted. _exit() also keeps the child out of
        // TearDown(), which would delete the folder the parent is about to inspect.
        _exit(PngFile::Write(target.string(), 512, 512, big.data(), why) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write reported success";
    EXPECT_EQ(fileContents(target), before);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1) << "no partial file is left behind";
}

TEST_F(PngFileTest, ATargetThatIsNotARegularFileIsRefused) {
    const auto px = noise(4, 4);
    // Both paths exist, so the refusal has to come from the kind of file and not from a missing
    // target.
    for (const std::string path : {folder.string(), std::string("/dev/null")}) {
        std::string error;
        EXPECT_FALSE(PngFile::Write(path, 4, 4, px.data(), error)) << path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace roomie

// The texture export writes under the data folder's RenderOutput, and only there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture.h"
#include "game/extras/SaveTexture.h"

namespace roomie {
namespace {

namespace fs = std::filesystem;

// Runs the texture export against a temporary folder and judges it by the log line it writes and
// the files it leaves. The preferences store is opened in the "data" subfolder, and the export's
// output is expected beneath that; a sibling folder, "elsewhere", must stay empty. Each case
// prepares the output path differently before a new export object is activated and one frame runs.
class SaveTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        // The process id keeps parallel runs apart; the removal below clears what an earlier
        // process with the same id may have left.
        root = fs::temp_directory_path() / ("roomie-export-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "elsewhere");
        ASSERT_TRUE(store.open((root / "data").string()));
        Prefs::Install(&store);
        world = std::make_unique<World>();
        AddEngineSystems(*world);
    }
    void TearDown() override {
        // The world goes first, while the store is still installed; the store is uninstalled
        // before it closes, and its folder is deleted last.
        world.reset();
        Prefs::Install(nullptr);
        store.close();
        fs::remove_all(root);
    }
    // Runs one export and returns the log lines it wrote.
    std::vector<LogLine> Export() {
        // Discards earlier lines, so that the second drain returns only those of this export.
        Log::Drain();
        SceneObject* o = SceneObject::Create("Export");
        // Kept inactive until the texture is set, so the component does not start without one.
        o->SetActive(false);
        o->AddComponent<SaveTexture>()->texture = std::make_shared<Texture>(4, 4);
        o->SetActive(true);
        world->Frame(1.0f / 60);
        return Log::Drain();
    }
    int FilesIn(const fs::path& folder) const {
        int n = 0;
        // With an error code, a missing folder or a plain file counts as 0 instead of throwing.
        std::error_code ec;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it) ++n;
        return n;
    }
    fs::path root;
    PrefsStore store;
    std::unique_ptr<World> world;
};

TEST_F(SaveTextureTest, ExportsIntoRenderOutputAndNowhereElse) {
    const fs::path output = root / "data" / "RenderOutput";
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& output, const fs::path& elsewhere);
        bool written;
    };
    const Case cases[] = {
        {"a fresh folder", [](const fs::path&, const fs::path&) {}, true},
        {"a file in its place", [](const fs::path& out, const fs::path&) { std::ofstream(out) << "x"; }, false},
        {"a link out of the data folder",
         [](const fs::path& out, const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere, out); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a symbolic link deletes the link and not its target, so "elsewhere" survives
        // for the next check.
        fs::remove_all(output);
        c.prepare(output, root / "elsewhere");
        const auto lines = Export();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, c.written ? LogLevel::Info : LogLevel::Error) << lines[0].text;
        EXPECT_EQ(FilesIn(root / "elsewhere"), 0);
        if (c.written) {
            EXPECT_EQ(FilesIn(output), 1);
        }
    }
}

}  // namespace
}  // namespace roomie

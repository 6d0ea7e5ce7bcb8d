// Render assets from files: PNG pictures (rows bottom-up), materials and sprites from JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace roomie::testing {
namespace {

class RenderAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Of<Texture>();
        TypeRegistry::Of<Sprite>();
        TypeRegistry::Of<Material>();
        // CTest runs the cases side by side: a folder per process.
        dir = std::filesystem::temp_directory_path() / ("roomie-render-assets-" + std::to_string(getpid()));
        // Process ids are reused, so a run that ended early may have left a folder of the same
        // name with old files in it.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "materials");
        // The roots are shared by the whole process. While they point here, loads find only what
        // the test wrote; TearDown puts the usual ones back for the tests that follow.
        Assets::SetRoots({dir});
    }
    void TearDown() override {
        Assets::SetRoots({ROOMIE_SOURCE_ASSETS, ROOMIE_GENERATED_ASSETS});
        std::filesystem::remove_all(dir);
    }
    // The stream is closed when the statement ends, so the file can be loaded right after.
    // Subfolders must exist already; SetUp creates "materials".
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::filesystem::path dir;
};

TEST_F(RenderAssetsTest, PngRoundTripKeepsRowsBottomUp) {
    Texture t(2, 3, {0, 0, 1, 1});
    t.SetPixel(0, 0, {1, 0, 0, 1});  // bottom-left
    t.SetPixel(1, 2, {0, 1, 0, 0.5f});  // top-right
    std::string error;
    ASSERT_TRUE(t.SavePng((dir / "pic.png").string(), error)) << error;
    auto back = Assets::Load<Texture>("pic", error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), 2);
    ASSERT_EQ(back->height(), 3);
    EXPECT_EQ(back->GetPixel(0, 0), Color(1, 0, 0, 1));
    // Alpha is stored in 8 bits, where 0.5 becomes 127 or 128 out of 255, about 0.498 or 0.502,
    // hence the tolerance. The full red of the other pixel is exact.
    EXPECT_NEAR(back->GetPixel(1, 2).a, 0.5f, 0.01f);
    // The same path as a sprite shares the texture asset.
    auto sprite = Assets::Load<Sprite>("pic", error);
    ASSERT_TRUE(sprite) << error;
    // This compares pointers: the sprite must hold the very texture loaded above and not an equal
    // copy.
    EXPECT_EQ(sprite->texture, back);
    EXPECT_EQ(sprite->size(), Vector2(2, 3));
}

TEST_F(RenderAssetsTest, APictureFromAFileDecodesOnUseAndDropsOnlyWhatTheFileGivesBack) {
    Texture t(2, 2, {0, 0, 1, 1});
    t.SetPixel(1, 1, {1, 0, 0, 1});
    std::string error;
    ASSERT_TRUE(t.SavePng((dir / "pic.png").string(), error)) << error;
    // Pixels may be dropped only if a file can give them back. Saving a copy does not tie this
    // texture to that file, so the release is refused.
    EXPECT_FALSE(t.ReleasePixels()) << "painted in memory: nothing to read them back from";

    auto back = Assets::Load<Texture>("pic", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 2);
    EXPECT_FALSE(back->pixelsInMemory()) << "loading reads the size only";
    EXPECT_EQ(back->GetPixel(1, 1), Color(1, 0, 0, 1));
    // True means that the pixels were dropped; the file still matches them, so the next read
    // decodes it again.
    EXPECT_TRUE(back->ReleasePixels());
    EXPECT_FALSE(back->pixelsInMemory());
    // Compares the raw bytes with those of the painted original, which checks the second decode
    // over the whole picture.
    EXPECT_EQ(back->pixels(), t.pixels()) << "read again from the file";

    // Changed in memory, the picture is no longer its file's and keeps its pixels.
    back->SetPixel(0, 0, {0, 1, 0, 1});
    EXPECT_FALSE(back->ReleasePixels());
    EXPECT_EQ(back->GetPixel(0, 0), Color(0, 1, 0, 1));
}

TEST_F(RenderAssetsTest, AFileThatIsNoPictureFailsAtLoadAndOneBrokenLaterShowsTransparent) {
    Write("junk.png", "not a picture at all");
    std::string error;
    EXPECT_FALSE(Assets::Load<Texture>("junk", error));
    EXPECT_NE(error.find("junk"), std::string::npos) << error;

    Texture(4, 4, {1, 1, 1, 1}).SavePng((dir / "pic.png").string(), error);
    auto t = Assets::Load<Texture>("pic", error);
    ASSERT_TRUE(t) << error;
    // The file loses its pixel data between the load and the first use.
    std::filesystem::resize_file(dir / "pic.png", 40);
    // Empties the log first, so a line found afterwards must come from the decode that GetPixel
    // sets off.
    Log::Drain();
    EXPECT_EQ(t->GetPixel(2, 2), Color(0, 0, 0, 0));
    bool logged = false;
    for (const auto& line : Log::Drain()) logged = logged || line.text.find("pic.png") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(t->ReleasePixels()) << "a broken file is not read again";
}

// Pictures decoded ahead on the workers give what a decode on first use gives, whatever happens to
// them in between.
TEST_F(RenderAssetsTest, APrefetchedPictureGivesWhatItsFileHoldsWhateverComesBetween) {
    // A picture wider than it is high with a red diagonal, so swapped sides or flipped rows would
    // change the bytes.
    Texture painted(64, 48, {0, 0, 1, 1});
    for (int i = 0; i < 48; ++i) painted.SetPixel(i, i, {1, 0, 0, 1});
    std::string error;
    ASSERT_TRUE(painted.SavePng((dir / "pic.png").string(), error)) << error;
    const std::vector<std::uint8_t> expected = painted.pixels();

    enum class Between { Nothing, Dropped, DroppedTwice, Released, Painted, FileBroken };
    for (Between between : {Between::Nothing, Between::Dropped, Between::DroppedTwice, Between::Released, Between::Painted,
                            Between::FileBroken}) {
        // A failure shows the case as its number in the enum, from 0 for Nothing to 5 for
        // FileBroken.
        SCOPED_TRACE(static_cast<int>(between));
        // Written anew in each round, because the FileBroken case cuts the file short.
        ASSERT_TRUE(painted.SavePng((dir / "pic.png").string(), error)) << error;
        auto t = Texture::FromFile(dir / "pic.png", error);
        ASSERT_TRUE(t) << error;
        t->Prefetch();
        t->Prefetch();  // a second ask changes nothing
        EXPECT_TRUE(t->prefetching());
        Log::Drain();
        switch (between) {
            case Between::Nothing: break;
            case Between::Dropped: t->DropPrefetch(); break;
            case Between::DroppedTwice:
                t->DropPrefetch();
                // Asks again after a drop, so a cancelled decode and a newer one for the same
                // texture may overlap.
                t->Prefetch();
                t->DropPrefetch();
                break;
            case Between::Released: EXPECT_FALSE(t->ReleasePixels()) << "nothing in memory yet"; break;
            // 16 bytes are 2 x 2 pixels of four bytes. The new size differs from 64 x 48, so an
            // old decode landing late would show in the length alone.
            case Between::Painted: t->SetPixels(2, 2, std::vector<std::uint8_t>(16, 7)); break;
            // The PNG signature (8 bytes) and the header chunk (25) take 33 bytes, so at 40 the
            // size can still be read but the pixel data is gone.
            case Between::FileBroken: std::filesystem::resize_file(dir / "pic.png", 40); break;
        }
        if (between == Between::Painted) {
            EXPECT_EQ(t->pixels(), std::vector<std::uint8_t>(16, 7)) << "the decode does not land over new pixels";
        } else if (between == Between::FileBroken) {
            // The worker may have read the file before it broke; either way the picture is whole or transparent.
            const auto& px = t->pixels();
            // The transparent result keeps the picture's size, 64 x 48 x 4 = 12,288 zero bytes. A
            // partly decoded picture matches neither side and fails.
            EXPECT_TRUE(px == expected || px == std::vector<std::uint8_t>(expected.size(), 0));
        } else {
            EXPECT_EQ(t->pixels(), expected);
        }
        // Reading or replacing the pixels settles the prefetch in all six cases, including those
        // where it was dropped.
        EXPECT_FALSE(t->prefetching());
    }
}

TEST_F(RenderAssetsTest, PicturesPrefetchedAndDroppedOrDestroyedUnusedLeaveNothingBehind) {
    std::string error;
    ASSERT_TRUE(Texture(256, 256, {0, 1, 0, 1}).SavePng((dir / "big.png").string(), error)) << error;
    // Several rounds of 40 decodes give the workers a backlog, so textures are dropped and
    // destroyed at different stages of their decodes.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::shared_ptr<Texture>> many;
        for (int i = 0; i < 40; ++i) {
            many.push_back(Texture::FromFile(dir / "big.png", error));
            ASSERT_TRUE(many.back()) << error;
            many.back()->Prefetch();
        }
        // Drops indices 0, 3, 6 and so on up to 39, which is 14 of the 40.
        for (int i = 0; i < 40; i += 3) many[i]->DropPrefetch();
        // Index 1 is not among the dropped ones, so its own prefetch must still deliver while its
        // neighbours are cancelled.
        EXPECT_EQ(many[1]->GetPixel(10, 10), Color(0, 1, 0, 1));
    }  // the rest go while their decodes may still be under way
}

TEST_F(RenderAssetsTest, MaterialFilesSetFieldsAndNameBadOnes) {
    std::string ignored;
    Texture(4, 4).SavePng((dir / "eyes.png").string(), ignored);
    Write("materials/Eyes.json",
          R"({"texture": "eyes", "mainTextureScale": [1, 0.25], "mainTextureOffset": [0, -0.1], "transparent": true})");
    // An unknown field must fail the whole load, so that a misspelt setting is noticed and not
    // skipped.
    Write("materials/Bad.json", R"({"colour": "#FF0000"})");
    Write("materials/Missing.json", R"({"texture": "nowhere"})");
    std::string error;
    auto m = Assets::Load<Material>("materials/Eyes", error);
    ASSERT_TRUE(m) << error;
    // The name comes from the file alone, without its folder or extension.
    EXPECT_EQ(m->name, "Eyes");
    EXPECT_TRUE(m->transparent);
    EXPECT_EQ(m->mainTextureScale, Vector2(1, 0.25f));
    // Pointer equality again: the material and a direct load share one texture asset.
    EXPECT_EQ(m->texture, Assets::Load<Texture>("eyes", error));
    EXPECT_EQ(Assets::Load<Material>("materials/Eyes", error), m);  // shared by path
    // A clone is a separate object, so changing it leaves the shared material as it was.
    EXPECT_NE(m->Clone(), m);

    EXPECT_FALSE(Assets::Load<Material>("materials/Bad", error));
    EXPECT_NE(error.find("colour"), std::string::npos) << error;
    EXPECT_FALSE(Assets::Load<Material>("materials/Missing", error));
    // The message must name the texture that could not be found, although the load asked for the
    // material.
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

}  // namespace
}  // namespace roomie::testing

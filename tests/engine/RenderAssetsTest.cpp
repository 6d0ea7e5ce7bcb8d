// Render assets from files: PNG pictures (rows bottom-up), materials and sprites from JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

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
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "materials");
        Assets::SetRoots({dir});
    }
    void TearDown() override {
        Assets::SetRoots({ROOMIE_SOURCE_ASSETS, ROOMIE_GENERATED_ASSETS});
        std::filesystem::remove_all(dir);
    }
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
    EXPECT_NEAR(back->GetPixel(1, 2).a, 0.5f, 0.01f);
    // The same path as a sprite shares the texture asset.
    auto sprite = Assets::Load<Sprite>("pic", error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_EQ(sprite->texture, back);
    EXPECT_EQ(sprite->size(), Vector2(2, 3));
}

TEST_F(RenderAssetsTest, MaterialFilesSetFieldsAndNameBadOnes) {
    std::string ignored;
    Texture(4, 4).SavePng((dir / "eyes.png").string(), ignored);
    Write("materials/Eyes.json",
          R"({"texture": "eyes", "mainTextureScale": [1, 0.25], "mainTextureOffset": [0, -0.1], "transparent": true})");
    Write("materials/Bad.json", R"({"colour": "#FF0000"})");
    Write("materials/Missing.json", R"({"texture": "nowhere"})");
    std::string error;
    auto m = Assets::Load<Material>("materials/Eyes", error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name, "Eyes");
    EXPECT_TRUE(m->transparent);
    EXPECT_EQ(m->mainTextureScale, Vector2(1, 0.25f));
    EXPECT_EQ(m->texture, Assets::Load<Texture>("eyes", error));
    EXPECT_EQ(Assets::Load<Material>("materials/Eyes", error), m);  // shared by path
    EXPECT_NE(m->Clone(), m);

    EXPECT_FALSE(Assets::Load<Material>("materials/Bad", error));
    EXPECT_NE(error.find("colour"), std::string::npos) << error;
    EXPECT_FALSE(Assets::Load<Material>("materials/Missing", error));
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

}  // namespace
}  // namespace roomie::testing

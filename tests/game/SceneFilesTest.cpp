// Every scene the game ships loads cleanly with every type registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineSystems.h"

namespace roomie {
namespace {

// Loads the scenes in the source assets folder one by one, each under its file stem in a World of
// its own, then steps ten frames at 60 per second. A failed load is reported with its name, and
// the loop goes on to the next scene.
TEST(SceneFiles, EverySceneLoadsAndRunsAFewFrames) {
    RegisterAllTypes();
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ROOMIE_SOURCE_ASSETS) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        auto world = std::make_unique<World>();
        AddEngineSystems(*world);
        world->SetSceneLoader([](const std::string& n, SceneObject& staging, std::string& error) {
            return SceneLoader::Load(n, staging, error);
        });
        std::string error;
        EXPECT_TRUE(world->LoadSceneNow(name, error)) << name << ": " << error;
        for (int i = 0; i < 10; ++i) world->Frame(1.0f / 60);
        ++scenes;
    }
    // Without this check, a folder holding no .json files would pass.
    EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace roomie

// A scene file as the game loads it: every behaviour type of the game registered, prefabs and
// assets found in the real asset folders. A load either builds the scene or fails with an error
// and leaves nothing behind.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneLoader.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    RegisterAllTypes();
    // The scratch folder first, so the input is scenes/Case.json and prefabs come from the game.
    std::vector<std::filesystem::path> roots{fuzz::ScratchDir()};
    for (const auto& r : Assets::Roots()) roots.push_back(r);
    Assets::SetRoots(roots);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratch("scenes/Case.json", data, size);
    World world;
    SceneObject* staging = world.CreateObject("#staging");
    staging->SetActive(false);
    std::string error;
    const bool loaded = SceneLoader::Load("Case", *staging, error);
    if (!loaded && (error.empty() || staging->childCount() != 0)) std::abort();
    Log::Drain();
    return 0;
}

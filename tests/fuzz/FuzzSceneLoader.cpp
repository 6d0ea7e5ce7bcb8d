// A scene file as the game loads it, with the engine's parts (cameras, lights, renderers, colliders,
// UI, sound, animators) registered and prefabs and assets found in the real asset folders. A load
// either builds the scene or fails with one error and leaves nothing behind.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineTypes.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    RegisterEngineTypes();
    // The scratch folder first: the input is its scenes/Case.json; prefabs come from the game's.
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

#include "engine/data/SceneLoader.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoadError.h"

namespace roomie {
namespace {

// The template roots of the scene loaded last. Templates belong to their scene: when the next scene
// has loaded, the previous one's go at the end of the following frame, which is after the old scene
// has run its last frame even when the new one was loaded asynchronously.
std::vector<Ref<SceneObject>>& sceneTemplates() {
    static std::vector<Ref<SceneObject>> roots;
    return roots;
}

void retireTemplates(const std::vector<SceneObject*>& fresh) {
    for (const auto& old : sceneTemplates())
        if (SceneObject* o = old.get()) World::Destroy(o);
    sceneTemplates().assign(fresh.begin(), fresh.end());
}

bool loadResolved(const std::filesystem::path& file, const std::string& name, SceneObject& staging,
                  std::string& error) {
    try {
        SceneBuilder builder(staging);
        builder.Build(file, name);
        retireTemplates(builder.Commit());
        return true;
    } catch (const SceneLoadError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = name + ": " + e.what();
    }
    return false;
}

}  // namespace

bool SceneLoader::Load(const std::string& name, SceneObject& staging, std::string& error) {
    const std::string written = "scenes/" + name;
    const auto file = Assets::Resolve(written, {".json"});
    if (file.empty()) {
        error = "no scene '" + name + "': " + written + ".json is in none of the asset folders";
        return false;
    }
    const bool hasExtension = std::filesystem::path(written).filename() == file.filename();
    return loadResolved(file, hasExtension ? written : written + file.extension().string(), staging, error);
}

bool SceneLoader::LoadFile(const std::string& file, SceneObject& staging, std::string& error) {
    return loadResolved(file, file, staging, error);
}

}  // namespace roomie

#pragma once
// Resolves references written in scene data while a scene loads. A path string is read from the roots
// of the place it is written in: a scene's objects from the scene's roots, a template from the roots
// of the templates, a prefab from the prefab file's own root. Besides a path ("Room/Lamp[1]",
// "Room/Lamp:Light", {"path": ..., "type": ...}) a value may name {"template": "Coin"} (the root of
// a template of this load) or {"scene": "Room/Controller"} (a path from the scene's roots, for
// templates and prefabs that point out of themselves).
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace roomie {

class SceneRefResolver : public RefResolver {
public:
    enum class Scope { Scene, Templates, Prefab };

    // `sceneHolder` and `templateHolder` hold the objects of the load.
    SceneRefResolver(Scope scope, const SceneObject& sceneHolder, const SceneObject& templateHolder);
    // A prefab scope's root, once built; its name now is the name the prefab file's paths start with.
    void prefabRoot(const SceneObject& root);

    SceneObject* ResolveObject(const Json& value, std::string& error) const override;

    // "Name" or "Name[k]" (the k-th, from 0, of the children sharing the name).
    static SceneObject* FindChild(const SceneObject& parent, std::string_view segment);
    // A '/'-joined path among the children of `holder`; on a miss, says which step failed.
    static SceneObject* FindPath(const SceneObject& holder, std::string_view path, std::string& error);

    // Walks `path` down from `from`'s children; `fromName` is how a failure names `from` (empty: a holder).
    static SceneObject* Walk(const SceneObject& from, std::string_view path, const std::string& fromName,
                             std::string& why);

private:
    SceneObject* inScope(const std::string& path, std::string& error) const;
    SceneObject* inPrefab(const std::string& path, std::string& error) const;

    Scope scope_;
    const SceneObject* sceneHolder_;
    const SceneObject* templateHolder_;
    std::string prefabRootName_;
    const SceneObject* prefabRoot_ = nullptr;
};

}  // namespace roomie

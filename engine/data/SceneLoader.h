#pragma once
// Reads a scene file (assets/scenes/NAME.json) and builds its objects under an inactive staging
// holder. Nothing runs while it builds; on any error the staging holder is left empty and the error
// names the file, the object path and the field. See docs/scene-format.md.
// The scene's templates move into World::templates() once the whole file has loaded; the templates of
// the scene loaded before are destroyed at the end of the following frame.
#include <string>

namespace roomie {

class SceneObject;

class SceneLoader {
public:
    // Scene `name` from the asset folders' "scenes/" folder.
    static bool Load(const std::string& name, SceneObject& staging, std::string& error);
    // A scene file at an explicit path (tests).
    static bool LoadFile(const std::string& file, SceneObject& staging, std::string& error);
};

}  // namespace roomie

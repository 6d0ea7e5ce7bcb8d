#pragma once
// Copies of a template's subtree (World::Instantiate): objects, poses, and every registered
// behaviour with its fields, then every reference that pointed inside the template is remapped to
// the copy. The copy is built under an inactive holder, so no hook runs before the remap is done.
#include <unordered_map>

#include "engine/core/Math.h"

namespace roomie {

class Handled;
class SceneObject;
class Transform;
class World;

class TemplateCopy {
public:
    static SceneObject* Make(SceneObject* original, Transform* parent, bool setWorldPose, Vector3 position,
                             Quaternion rotation);

private:
    using CopyMap = std::unordered_map<const Handled*, Handled*>;
    static SceneObject* cloneTree(World& world, const SceneObject& src, SceneObject& parent, CopyMap& map);
    static void remapReferences(SceneObject& copy, const CopyMap& map);
};

}  // namespace roomie

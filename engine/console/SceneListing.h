#pragma once
// How the console shows loaded objects: `find` entries and `tree` nodes.
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace roomie {

class SceneListing {
public:
    // Type names of the object's behaviours, in order.
    static Json Types(const SceneObject& o);
    // {path, activeSelf, activeInHierarchy, types}
    static Json FindEntry(const SceneObject& o);
    // {name, path, activeSelf, types, children: [...]}
    static Json TreeNode(const SceneObject& o);
};

}  // namespace roomie

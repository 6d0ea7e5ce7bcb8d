#pragma once
// Objects by path: names from a root joined by '/', where "Name[k]" picks the k-th (from 0) of the
// siblings that share the name.
#include <string>
#include <vector>

namespace roomie {

class SceneObject;

class ObjectPath {
public:
    static SceneObject* Find(const std::vector<SceneObject*>& roots, const std::string& path);
    // Among the world's roots.
    static SceneObject* FindInWorld(const std::string& path);
    // Among the children of `holder` (a staging or template holder).
    static SceneObject* FindUnder(const SceneObject& holder, const std::string& path);
};

}  // namespace roomie

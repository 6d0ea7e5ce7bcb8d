/*
 * Turns scene objects into JSON, flat or as a nested tree, with one shared routine naming the
 * behaviours in both.
 */
#include "engine/console/SceneListing.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldCodec.h"

namespace roomie {

Json SceneListing::Types(const SceneObject& o) {
    Json types = Json::array();
    // A behaviour marked destroyed is skipped, so positions in the result can differ from
    // behaviour indices.
    for (int i = 0; i < o.behaviourCount(); ++i)
        if (const Behaviour* b = o.behaviour(i); !b->destroyed()) types.push_back(DisplayTypeName(typeid(*b)));
    return types;
}

Json SceneListing::FindEntry(const SceneObject& o) {
    return {{"path", o.path()},
            {"activeSelf", o.activeSelf()},
            {"activeInHierarchy", o.activeInHierarchy()},
            {"types", Types(o)}};
}

// Recurses depth first; a leaf gets an empty children array.
Json SceneListing::TreeNode(const SceneObject& o) {
    Json children = Json::array();
    for (int i = 0; i < o.childCount(); ++i) children.push_back(TreeNode(*o.child(i)));
    return {{"name", o.name()},
            {"path", o.path()},
            {"activeSelf", o.activeSelf()},
            {"types", Types(o)},
            {"children", std::move(children)}};
}

}  // namespace roomie

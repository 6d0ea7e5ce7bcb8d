#pragma once
// Small helpers on scene objects and collections.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace roomie {

class ExtensionMethods {
public:
    // First descendant (depth first, each object before its children) named exactly `childName`;
    // the root itself is never a candidate.
    static SceneObject* ChildObjectWitName(SceneObject& root, const std::string& childName);
    // Every descendant of root, depth first, root excluded.
    static std::vector<SceneObject*> allChildren(SceneObject& root);
    // Appends `object`, then each of its descendants in order.
    static void Searcher(std::vector<SceneObject*>& list, SceneObject& object);

    template <class T, std::size_t N>
    static const T& Random(const T (&array)[N]) {
        return array[::roomie::Random::Range(0, static_cast<int>(N))];
    }
    template <class T>
    static const T& RandomElement(const std::vector<T>& list) {
        return list[::roomie::Random::Range(0, static_cast<int>(list.size()))];
    }

    // Copies every reflected field of `source` into `destination` when both are of the same run-time
    // type; returns the destination, or null (changing nothing) when the types differ.
    static Behaviour* GetCopyOf(Behaviour& destination, const Behaviour& source);
    // Adds a behaviour of source's type to `object` and copies source's values into it.
    static Behaviour* AddComponent(SceneObject& object, const Behaviour& source);
};

}  // namespace roomie

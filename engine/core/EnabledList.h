#pragma once
// Every active and enabled behaviour of one type, kept by the type itself: it joins in OnEnable
// and leaves in OnDisable. Finding "the main camera" or "the canvases" then walks no tree and, once
// the list has grown to its size, allocates nothing. All() is in enabling order; InHierarchyOrder()
// is the same list as a walk of the tree would meet it, sorted again only after the list or the
// tree changed.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace roomie {

template <class T>
class EnabledList {
public:
    static void Add(T* item) {
        state().items.push_back(item);
        ++state().version;
    }
    static void Remove(T* item) {
        std::erase(state().items, item);
        ++state().version;
    }
    static const std::vector<T*>& All() { return state().items; }
    static const std::vector<T*>& InHierarchyOrder();
    // The first in hierarchy order that `accept` takes, or null.
    template <class F>
    static T* First(F&& accept);

private:
    struct State {
        std::vector<T*> items;
        std::uint64_t version = 0;
        std::vector<T*> ordered;
        std::uint64_t orderedVersion = ~0ull;
        std::uint64_t orderedTree = ~0ull;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace roomie

#include "engine/core/SceneObject.h"

namespace roomie {

template <class T>
const std::vector<T*>& EnabledList<T>::InHierarchyOrder() {
    State& s = state();
    if (s.orderedVersion == s.version && s.orderedTree == SceneObject::treeVersion()) return s.ordered;
    s.ordered = s.items;
    std::sort(s.ordered.begin(), s.ordered.end(), [](const T* a, const T* b) {
        if (&a->object() != &b->object()) return a->object().hierarchyIndex() < b->object().hierarchyIndex();
        return SceneObject::BehaviourBefore(*a, *b);
    });
    s.orderedVersion = s.version;
    s.orderedTree = SceneObject::treeVersion();
    return s.ordered;
}

template <class T>
template <class F>
T* EnabledList<T>::First(F&& accept) {
    T* best = nullptr;
    for (T* item : All())
        if (accept(*item) && (!best || SceneObject::HierarchyBefore(item->object(), best->object()))) best = item;
    return best;
}

}  // namespace roomie

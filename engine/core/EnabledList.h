#pragma once
// Every active and enabled behaviour of one type, kept by the type itself: it joins in OnEnable
// and leaves in OnDisable. Finding "the main camera" or "the canvases" then walks no tree and, once
// the list has grown to its size, allocates nothing. The list is in enabling order; callers that
// want hierarchy order pick with SceneObject::HierarchyBefore.
#include <algorithm>
#include <vector>

namespace roomie {

template <class T>
class EnabledList {
public:
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) { std::erase(items(), item); }
    static const std::vector<T*>& All() { return items(); }
    // The first in hierarchy order that `accept` takes, or null.
    template <class F>
    static T* First(F&& accept);

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace roomie

#include "engine/core/SceneObject.h"

namespace roomie {

template <class T>
template <class F>
T* EnabledList<T>::First(F&& accept) {
    T* best = nullptr;
    for (T* item : items())
        if (accept(*item) && (!best || SceneObject::HierarchyBefore(item->object(), best->object()))) best = item;
    return best;
}

}  // namespace roomie

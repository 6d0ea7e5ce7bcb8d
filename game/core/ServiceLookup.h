#pragma once
// What both kinds of service singleton share: the lookup (the recorded instance, else the first
// active one in the loaded scenes, else a new object named after the type, which records itself on
// creation) and the creation step that records it.
#include "engine/core/World.h"

namespace roomie {

template <class T>
T* FindOrCreateService(Ref<T>& slot) {
    if (T* t = slot.get()) return t;
    slot = World::FindObjectOfType<T>(false);
    if (T* t = slot.get()) return t;
    // Created on first use: only its default values, nothing from scene data.
    SceneObject* o = SceneObject::Create(T::ReflectName());
    o->template AddComponent<T>();
    return slot.get();
}

// The creation step: `self` becomes the service, or, when one is recorded already, destroys its whole
// object at once. False in that case: the caller's creation work must stop there.
template <class T>
bool ClaimService(Ref<T>& slot, T& self) {
    if (slot) {
        World::DestroyImmediate(&self.object());
        return false;
    }
    slot = &self;
    return true;
}

}  // namespace roomie

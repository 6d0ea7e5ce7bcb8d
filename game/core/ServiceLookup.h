#pragma once
// The lookup behind both kinds of service singleton: the recorded instance, else the first active one
// in the loaded scenes, else a new object named after the type (which records itself on creation).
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

}  // namespace roomie

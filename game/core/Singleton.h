#pragma once
// A service that exists once and survives scene loads. The first object of type T to be created
// (or the first Instance() call) becomes the service; a later one, such as the copy in a scene that
// is loaded again, destroys its whole object in its creation step.
#include "engine/core/World.h"

namespace roomie {

template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        instance_ = World::FindObjectOfType<T>(false);
        if (T* t = instance_.get()) return t;
        // Created on first use: only its default values, nothing from scene data.
        SceneObject* o = SceneObject::Create(T::ReflectName());
        o->template AddComponent<T>();
        return instance_.get();
    }

protected:
    // The creation step; a subclass that adds creation work calls this first.
    void Awake() override {
        if (instance_) {
            World::DestroyImmediate(&object());
            return;
        }
        instance_ = static_cast<T*>(this);
        World::DontDestroyOnLoad(&object());
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace roomie

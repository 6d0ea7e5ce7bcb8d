#pragma once
// A service that exists once and survives scene loads. The first object of type T to be created
// (or the first Instance() call) becomes the service; a later one, such as the copy in a scene that
// is loaded again, destroys its whole object in its creation step.
#include "engine/core/World.h"
#include "game/core/ServiceLookup.h"

namespace roomie {

template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() { return FindOrCreateService(instance_); }

protected:
    // The creation step; a subclass that adds creation work calls this first.
    void Awake() override {
        if (ClaimService(instance_, static_cast<T&>(*this))) World::DontDestroyOnLoad(&object());
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace roomie

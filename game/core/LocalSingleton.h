#pragma once
// A service that exists once per scene: it ends with its scene, and the next scene's object takes
// its place (a destroyed instance reads as none, so the new one registers itself).
#include "engine/core/World.h"
#include "game/core/ServiceLookup.h"

namespace roomie {

template <class T>
class LocalSingleton : public Behaviour {
public:
    static T* Instance() { return FindOrCreateService(instance_); }

protected:
    // The creation step; a subclass that adds creation work calls this first.
    void Awake() override { ClaimService(instance_, static_cast<T&>(*this)); }

    static inline Ref<T> instance_;
};

}  // namespace roomie
